#pragma once
// Receiver of every handled error that diagnostics loggers report externally (the monitoring agent's
// client conforms).

#include "Foundation/Core/Error.h"
#include "Foundation/Core/Value.h"

#include <optional>

namespace diag {

class ErrorReporter {
public:
    virtual ~ErrorReporter() = default;
    virtual void logHandledError(const ns::ErrorPtr& error, const std::optional<ns::Value>& attributes) = 0;
};

} // namespace diag
