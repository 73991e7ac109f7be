// The baseline of the start-up benchmark: a C++ program that does nothing but say when its (no) static
// initialisers and main began, and when it had its (empty) first frame: at once, before it exits, as the
// test app reports its frame before its own exit.

#include "StartupInitProbe.h"

int main() {
    startup::report("main", startup::monotonicNanoseconds());
    startup::report("frame", startup::monotonicNanoseconds());
    return 0;
}
