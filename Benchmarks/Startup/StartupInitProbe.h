#pragma once
// Included once by each started program (never by the benchmark): reports "init" from the program's first
// static initialiser by priority, which runs once the loader has mapped and relocated every library and
// run their initialisers.

#include "StartupProbe.h"

namespace {
__attribute__((constructor(101))) void reportStaticInitialisation() {
    startup::report("init", startup::monotonicNanoseconds());
}
} // namespace
