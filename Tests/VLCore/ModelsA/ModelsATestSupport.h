#pragma once
// Shared set-up of the core model tests: library hooks, a pinned locale and time zone, and a capture of
// error log lines.

#include "VLCore/Models/VLMoney.h"
#include "VLCore/VLCoreLibrary.h"

#include "VLUtilities/Core/VLLocale.h"
#include "VLUtilities/Core/VLLogger.h"

#include "Foundation/Core/CurrentLocale.h"

#include <mutex>
#include <string>
#include <vector>

namespace modelsa {

// Pins the user's locale and time zone for the scope (and drops the cached money formatters, which keep
// the locale they were made in).
class PinnedLocale {
public:
    explicit PinnedLocale(const std::string& identifier, const std::string& zone = "America/New_York") {
        VLCore::registerLibraryHooks();
        ns::setCurrentLocaleIdentifierForTesting(identifier);
        ns::setCurrentTimeZoneNameForTesting(zone);
        VLMoney::resetFormatterCachesForTesting();
    }
    ~PinnedLocale() {
        ns::setCurrentLocaleIdentifierForTesting(std::nullopt);
        ns::setCurrentTimeZoneNameForTesting(std::nullopt);
        VLMoney::resetFormatterCachesForTesting();
    }
    PinnedLocale(const PinnedLocale&) = delete;
    PinnedLocale& operator=(const PinnedLocale&) = delete;
};

// Collects the lines logged at the error level while alive.
class ErrorLogCapture {
public:
    ErrorLogCapture() {
        id_ = VLLogger::sharedInstance()->addSink([this](unsigned long level, const std::string& line) {
            if (level == VLLogError) {
                std::lock_guard lock(mutex_);
                lines_.push_back(line);
            }
        });
    }
    ~ErrorLogCapture() { VLLogger::sharedInstance()->removeSink(id_); }
    ErrorLogCapture(const ErrorLogCapture&) = delete;
    ErrorLogCapture& operator=(const ErrorLogCapture&) = delete;

    [[nodiscard]] std::vector<std::string> lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    // Number of lines containing the text.
    [[nodiscard]] int count(const std::string& text) const {
        int n = 0;
        for (const auto& line : lines()) {
            n += line.find(text) != std::string::npos ? 1 : 0;
        }
        return n;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    std::uint64_t id_ = 0;
};

} // namespace modelsa
