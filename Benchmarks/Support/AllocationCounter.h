#pragma once
// Counts the bytes held through operator new in the whole program, so that a benchmark can tell the peak
// a piece of work allocates on top of what was already held. Both sides of a comparison are measured
// with the same counter.

#include <cstddef>

namespace vlbench {

// Bytes held now, and the most held since the last resetPeak().
std::size_t bytesHeld();
std::size_t peakBytesHeld();
void resetPeak();

// Peak bytes allocated by `work` above what was held when it started.
template <class Work> std::size_t peakAllocationOf(Work&& work) {
    resetPeak();
    const std::size_t before = bytesHeld();
    work();
    return peakBytesHeld() - before;
}

} // namespace vlbench
