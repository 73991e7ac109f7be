// The baseline of the start-up benchmark: a C++ program that does nothing but say when its (no) static
// initialisers and main began.

#include "StartupInitProbe.h"

int main() {
    startup::report("main", startup::monotonicNanoseconds());
    return 0;
}
