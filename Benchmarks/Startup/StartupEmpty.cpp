// The baseline of the start-up benchmark: a C++ program that does nothing but say when main began (and,
// like the test app, when its static initialisers began, of which it has none).

#include "StartupProbe.h"

namespace {
__attribute__((constructor(101))) void reportStaticInitialisation() {
    startup::report("init", startup::monotonicNanoseconds());
}
} // namespace

int main() {
    startup::report("main", startup::monotonicNanoseconds());
    return 0;
}
