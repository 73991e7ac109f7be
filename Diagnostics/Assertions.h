#pragma once
// Assertion helpers of the newer code: a failed assertion writes "Assertion failure <file>:<line> - <msg>"
// to the "Assertions" log and the caller goes on; with fatal assertions switched on (development and
// tests that want it) it also raises ns::AssertionFailure.

#include <concepts>
#include <cstdint>
#include "Diagnostics/SourceLocation.h"
#include <string>
#include <string_view>

namespace diag {

// Off by default: assertions log and continue.
void setAssertionsFatal(bool fatal);
[[nodiscard]] bool assertionsFatal();

void logAssertionFailure(std::string_view message, std::string_view file, std::uint32_t line);
inline void logAssertionFailure(std::string_view message,
                                diag::SourceLocation where = diag::SourceLocation::current()) {
    logAssertionFailure(message, where.file_name(), where.line());
}
// The message is built only when the assertion fails.
template <std::invocable F>
void logAssertionFailureLazy(F&& message, diag::SourceLocation where = diag::SourceLocation::current()) {
    logAssertionFailure(std::string(message()), where.file_name(), where.line());
}
// Both the condition and the message are evaluated lazily.
template <std::invocable C, std::invocable M>
void logAssert(C&& condition, M&& message, diag::SourceLocation where = diag::SourceLocation::current()) {
    if (!condition()) {
        logAssertionFailure(std::string(message()), where.file_name(), where.line());
    }
}

} // namespace diag
