#pragma once
// One message of a diagnostics logger as sinks and captures receive it.

#include "Diagnostics/Severity.h"

#include "Foundation/Core/Error.h"

#include <cstdint>
#include <string>

namespace diag {

struct LogRecord {
    std::string logger;
    // external() calls also go to the monitoring side (handled errors to the error reporter).
    bool external = false;
    Severity severity = Severity::Progress;
    std::string message;
    ns::ErrorPtr error;
    std::string file;
    std::string function;
    std::uint32_t line = 0;

    // "[<logger>] <severity>: <message> (<file>:<line> <function>)" plus " error: <description>".
    [[nodiscard]] std::string text() const;
};

} // namespace diag
