#pragma once
// Collects the records of every diagnostics logger while it lives; for tests.

#include "Diagnostics/Logger.h"

#include <mutex>
#include <string_view>
#include <vector>

namespace diag {

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] std::vector<LogRecord> records() const;
    // Records of one logger.
    [[nodiscard]] std::vector<LogRecord> records(std::string_view logger) const;

private:
    mutable std::mutex mutex_;
    std::vector<LogRecord> records_;
    std::uint64_t sink_ = 0;
};

} // namespace diag
