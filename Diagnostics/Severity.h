#pragma once
// How grave a diagnostics message is, least to most.

namespace diag {

enum class Severity : int {
    Progress = 0, // a step of normal work
    Notice = 1,   // a notable but normal outcome (empty or missing data)
    Failure = 2,  // an operation failed
    Fault = 3,    // a programming error or missing wiring
};

[[nodiscard]] const char* severityName(Severity severity);

} // namespace diag
