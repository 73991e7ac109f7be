#pragma once
// Counts the bytes allocated through operator new while a piece of work runs, so that a benchmark can tell
// the peak the work holds on top of what was already held. Both sides of a comparison are measured with
// the same counter; outside the measured work nothing is counted.

#include <cstddef>

namespace vlbench {

void startCounting();
// The most bytes held at once since startCounting(), above what was held then.
std::size_t stopCounting();

// Peak bytes allocated by `work` above what was held when it started.
template <class Work> std::size_t peakAllocationOf(Work&& work) {
    startCounting();
    work();
    return stopCounting();
}

} // namespace vlbench
