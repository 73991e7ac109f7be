#include "VLUtilities/Core/VLLogger.h"

#include "Foundation/IO/Bundle.h"
#include "Foundation/IO/Data.h"
#include "Foundation/IO/FileManager.h"
#include "Foundation/IO/UserDefaults.h"
#include "VLUtilities/Core/VLShared.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace {

std::string baseName(const char* file) {
    if (!file) {
        return {};
    }
    std::string_view path(file);
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

const char* orEmpty(const char* text) {
    return text ? text : "";
}

std::string fileStamp(double seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm parts{};
    gmtime_r(&t, &parts);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d--%H-%M-%S", &parts);
    return buffer;
}

std::string logFilePrefix() {
    try {
        const auto name = ns::Bundle::mainBundle()->objectForInfoDictionaryKey(ns::kCFBundleNameKey);
        if (name.isString() && !name.stringValue().empty()) {
            return name.stringValue();
        }
    } catch (...) {
    }
    return "Velbrin";
}

} // namespace

VLLogger::VLLogger() = default;
VLLogger::~VLLogger() = default;

std::shared_ptr<VLLogger> VLLogger::sharedInstance() {
    return vl::shared<VLLogger>();
}
void VLLogger::resetSharedInstanceForTesting() {
    vl::resetShared<VLLogger>();
}

std::string VLLogger::offKeyForLevel(unsigned long level) {
    switch (level) {
    case VLLogDebug:
        return VLLoggerDebugOffKey;
    case VLLogInfo:
        return VLLoggerInfoOffKey;
    case VLLogNetwork:
        return VLLoggerNetworkOffKey;
    case VLLogWarning:
        return VLLoggerWarningOffKey;
    case VLLogError:
        return VLLoggerErrorOffKey;
    case VLLogTracking:
        return VLLoggerTrackingOffKey;
    default:
        return {};
    }
}

bool VLLogger::isLoggingEnabledForLevel(unsigned long level) const noexcept {
    try {
        const auto key = offKeyForLevel(level);
        if (key.empty()) {
            // Mixed or unknown bits: on unless every named bit in it is off.
            bool anyOn = false;
            bool anyNamed = false;
            for (unsigned long bit = VLLogDebug; bit <= VLLogTracking; bit <<= 1) {
                if (level & bit) {
                    anyNamed = true;
                    anyOn = anyOn || isLoggingEnabledForLevel(bit);
                }
            }
            return !anyNamed || anyOn;
        }
        return !ns::UserDefaults::standardUserDefaults()->boolForKey(key);
    } catch (...) {
        return true;
    }
}

std::string VLLogger::lineForLevel(unsigned long level, std::uint32_t line, const char* file, const char* function,
                                   const std::string& message) {
    const std::string name = baseName(file);
    switch (level) {
    case VLLogDebug:
        return ns::format("[[DEBUG]] %s:%u:%s %@", name, line, orEmpty(function), message);
    case VLLogInfo:
        return ns::format("[[INFO]] %@", message);
    case VLLogNetwork:
        return ns::format("\n------[[NETWORK START]]------\n %@ \n------[[NETWORK END]]------\n", message);
    case VLLogWarning:
        return ns::format("[[WARNING]] %s:%u:%s %@", name, line, orEmpty(function), message);
    case VLLogError:
        return ns::format("[[ERROR]] %s:%u:%s %@", name, line, orEmpty(function), message);
    case VLLogTracking:
        return ns::format("[[TRACKING]] %@", message);
    default:
        return message;
    }
}

void VLLogger::logMessage(unsigned long level, std::uint32_t line, const char* file, const char* function,
                          const std::string& message) noexcept {
    if (isLoggingEnabledForLevel(level)) {
        emit(level, line, file, function, message);
    }
}

void VLLogger::emit(unsigned long level, std::uint32_t line, const char* file, const char* function,
                    const std::string& message) noexcept {
    try {
        const std::string text = lineForLevel(level, line, file, function, message);
        std::shared_ptr<VLLogging> delegate;
        std::vector<Sink> sinks;
        bool toStandardError = false;
        {
            std::lock_guard lock(mutex_);
            delegate = delegate_.lock();
            toStandardError = writesToStandardError_;
            sinks.reserve(sinks_.size());
            for (auto& entry : sinks_) {
                sinks.push_back(entry.second);
            }
        }
        if (delegate) {
            delegate->log(level, line, orEmpty(file), orEmpty(function), message);
        } else {
            if (toStandardError) {
                std::fprintf(stderr, "%s\n", text.c_str());
            }
            if (!ns::UserDefaults::standardUserDefaults()->boolForKey(VLLoggerFileOffKey)) {
                writeToFile(text);
            }
        }
        for (auto& sink : sinks) {
            try {
                sink(level, text);
            } catch (...) {
            }
        }
    } catch (...) {
        // The logger never fails its caller.
    }
}

void VLLogger::setDelegate(const std::shared_ptr<VLLogging>& delegate) {
    std::lock_guard lock(mutex_);
    delegate_ = delegate;
}

std::shared_ptr<VLLogging> VLLogger::delegate() const {
    std::lock_guard lock(mutex_);
    return delegate_.lock();
}

void VLLogger::setWritesToStandardError(bool writes) {
    std::lock_guard lock(mutex_);
    writesToStandardError_ = writes;
}

std::uint64_t VLLogger::addSink(Sink sink) {
    std::lock_guard lock(mutex_);
    const auto identifier = nextSinkId_++;
    sinks_.emplace_back(identifier, std::move(sink));
    return identifier;
}

void VLLogger::removeSink(std::uint64_t identifier) {
    std::lock_guard lock(mutex_);
    std::erase_if(sinks_, [identifier](const auto& entry) { return entry.first == identifier; });
}

std::string VLLogger::logsDirectory() {
    // Lines may carry account and order details: only this user may read them.
    const std::string path = ns::FileManager::dataDirectory() + "/Logs";
    ns::FileManager::createPrivateDirectoryAtPath(path);
    return path;
}

std::vector<std::string> VLLogger::logFilePaths() const {
    namespace fs = std::filesystem;
    std::vector<std::string> paths;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(logsDirectory(), error)) {
        if (entry.path().extension() == ".log") {
            paths.push_back(entry.path().string());
        }
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

void VLLogger::writeToFile(const std::string& line) {
    namespace fs = std::filesystem;
    std::lock_guard lock(mutex_);
    const double now = ns::Date::now().timeIntervalSince1970();
    const bool roll = currentFile_.empty() || now - currentFileStart_ >= kRollingFrequency ||
                      currentFileSize_ >= kMaximumFileSize || !fs::exists(currentFile_);
    if (roll) {
        const std::string directory = logsDirectory();
        std::string path = directory + "/" + logFilePrefix() + " " + fileStamp(now) + ".log";
        for (int n = 2; fs::exists(path) && n < 100; ++n) {
            path = directory + "/" + logFilePrefix() + " " + fileStamp(now) + "-" + std::to_string(n) + ".log";
        }
        currentFile_ = path;
        currentFileStart_ = now;
        currentFileSize_ = 0;
        // Keep the newest files only (names sort by their time).
        std::vector<std::string> existing = logFilePaths();
        std::error_code error;
        while (existing.size() + 1 > kMaximumNumberOfLogFiles) {
            fs::remove(existing.front(), error);
            existing.erase(existing.begin());
        }
    }
    const int fd = ::open(currentFile_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) {
        return;
    }
    const std::string text = line + '\n';
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        written += static_cast<std::size_t>(n);
    }
    ::close(fd);
    currentFileSize_ += written;
}
