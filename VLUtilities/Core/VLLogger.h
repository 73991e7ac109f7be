#pragma once
// The process-wide logger: one line per call at a level bit, switched off per level by user-defaults keys,
// written to standard error and to rolling files in <data>/Logs, or handed to a delegate backend. Any
// thread; never throws and never fails the caller.

#include "VLUtilities/Core/VLLogging.h"

#include "Foundation/Core/Format.h"
#include "Foundation/Core/Object.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// User-defaults booleans that switch a level off when true (missing = on).
inline const std::string VLLoggerDebugOffKey = "debugLogOff";
inline const std::string VLLoggerInfoOffKey = "infoLogOff";
inline const std::string VLLoggerNetworkOffKey = "networkLogOff";
inline const std::string VLLoggerWarningOffKey = "warningLogOff";
inline const std::string VLLoggerErrorOffKey = "errorLogOff";
inline const std::string VLLoggerTrackingOffKey = "trackLogOff";
// Switches the rolling log files off when true.
inline const std::string VLLoggerFileOffKey = "fileLogOff";

class VLLogger : public ns::Object {
public:
    using Sink = std::function<void(unsigned long level, const std::string& line)>;

    VLLogger();
    ~VLLogger() override;

    [[nodiscard]] static std::shared_ptr<VLLogger> sharedInstance();
    static void resetSharedInstanceForTesting();

    // Formats with the platform's format rules (%@ for objects) and logs the result.
    template <class... A>
    void log(unsigned long level, std::uint32_t line, const char* file, const char* function, std::string_view format,
             const A&... args) noexcept {
        if (!isLoggingEnabledForLevel(level)) {
            return;
        }
        std::string message;
        try {
            message = ns::format(format, args...);
        } catch (...) {
            message = std::string(format);
        }
        emit(level, line, file, function, message);
    }
    // The message as given; "%" is not a placeholder.
    void logMessage(unsigned long level, std::uint32_t line, const char* file, const char* function,
                    const std::string& message) noexcept;

    // Whether lines of the level are written now (its off key is not true).
    [[nodiscard]] bool isLoggingEnabledForLevel(unsigned long level) const noexcept;
    // The off key of one of the six level bits; empty for other values.
    [[nodiscard]] static std::string offKeyForLevel(unsigned long level);
    // The line as written: "[[DEBUG]] file:line:function message" and the other forms; the file's base name.
    [[nodiscard]] static std::string lineForLevel(unsigned long level, std::uint32_t line, const char* file,
                                                  const char* function, const std::string& message);

    // With a delegate, enabled lines go to it instead of standard error and the files.
    void setDelegate(const std::shared_ptr<VLLogging>& delegate);
    [[nodiscard]] std::shared_ptr<VLLogging> delegate() const;
    void setWritesToStandardError(bool writes);

    // Extra receivers of every written line (tests capture through these). Returns an id for removeSink.
    std::uint64_t addSink(Sink sink);
    void removeSink(std::uint64_t identifier);

    // <data>/Logs and the log files in it, oldest first.
    [[nodiscard]] static std::string logsDirectory();
    [[nodiscard]] std::vector<std::string> logFilePaths() const;
    // A file rolls over after a week or this many bytes; at most maximumNumberOfLogFiles are kept.
    static constexpr double kRollingFrequency = 604800.0;
    static constexpr std::uint64_t kMaximumFileSize = 5 * 1024 * 1024;
    static constexpr std::size_t kMaximumNumberOfLogFiles = 20;

    [[nodiscard]] std::string className() const override { return "VLLogger"; }

private:
    // Writes a line of an enabled level.
    void emit(unsigned long level, std::uint32_t line, const char* file, const char* function,
              const std::string& message) noexcept;
    void writeToFile(const std::string& line);

    mutable std::mutex mutex_;
    std::weak_ptr<VLLogging> delegate_;
    bool writesToStandardError_ = true;
    std::vector<std::pair<std::uint64_t, Sink>> sinks_;
    std::uint64_t nextSinkId_ = 1;
    std::string currentFile_;
    double currentFileStart_ = 0;
    std::uint64_t currentFileSize_ = 0;
};

#define VL_LOG(level, ...) ::VLLogger::sharedInstance()->log((level), __LINE__, __FILE__, __func__, __VA_ARGS__)
#define VL_LOG_DEBUG(...) VL_LOG(VLLogDebug, __VA_ARGS__)
#define VL_LOG_INFO(...) VL_LOG(VLLogInfo, __VA_ARGS__)
#define VL_LOG_NETWORK(...) VL_LOG(VLLogNetwork, __VA_ARGS__)
#define VL_LOG_WARNING(...) VL_LOG(VLLogWarning, __VA_ARGS__)
#define VL_LOG_ERROR(...) VL_LOG(VLLogError, __VA_ARGS__)
#define VL_LOG_TRACKING(...) VL_LOG(VLLogTracking, __VA_ARGS__)
