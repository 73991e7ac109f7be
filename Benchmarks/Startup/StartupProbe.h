#pragma once
// What the start-up programs report to the benchmark that runs them: "<event> <CLOCK_MONOTONIC ns>" lines on
// standard output. The monotonic clock is shared by all processes, so the parent can subtract the instant
// it started the child. Written with write(2) alone, so the probe adds no static initialiser of its own.

#include <ctime>
#include <unistd.h>

namespace startup {

inline long long monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

inline void report(const char* event, long long nanoseconds) {
    char line[64];
    int length = 0;
    while (event[length] != '\0' && length < 32) {
        line[length] = event[length];
        ++length;
    }
    line[length++] = ' ';
    char digits[24];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + nanoseconds % 10);
        nanoseconds /= 10;
    } while (nanoseconds > 0 && count < 23);
    while (count > 0) {
        line[length++] = digits[--count];
    }
    line[length++] = '\n';
    for (int written = 0; written < length;) {
        const ssize_t n = ::write(STDOUT_FILENO, line + written, static_cast<size_t>(length - written));
        if (n <= 0) {
            return;
        }
        written += static_cast<int>(n);
    }
}

} // namespace startup
