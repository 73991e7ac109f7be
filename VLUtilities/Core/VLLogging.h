#pragma once
// What the logger hands every line to when a logging backend is installed as its delegate.

#include <cstdint>
#include <string>

// The level bits of a log line; a level that is none of them (or several) is written without a prefix.
enum VLLoggingEnabledFlag : unsigned long {
    VLLogDebug = 1,
    VLLogInfo = 2,
    VLLogNetwork = 4,
    VLLogWarning = 8,
    VLLogError = 16,
    VLLogTracking = 32,
};

class VLLogging {
public:
    virtual ~VLLogging() = default;
    // One call per enabled line: the level, the caller's line, full file path and function, and the message
    // already formatted (a "%" in it is literal).
    virtual void log(unsigned long level, std::uint32_t line, const char* file, const char* function,
                     const std::string& message) = 0;
};
