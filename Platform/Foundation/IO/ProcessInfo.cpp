#include "Foundation/IO/ProcessInfo.h"

#include "Foundation/Core/NeverDestroyed.h"
#include "Foundation/IO/Data.h"

#include <cstdlib>
#include <ctime>
#include <sys/utsname.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace ns {

namespace {

// setenv and getenv are not safe against each other; our own readers and writers take turns.
std::mutex& environmentMutex() {
    static std::mutex mutex;
    return mutex;
}

std::vector<std::string> commandLineOfProcess() {
    std::vector<std::string> out;
    const auto data = Data::contentsOfFile("/proc/self/cmdline");
    if (!data) {
        return out;
    }
    std::string current;
    for (std::size_t i = 0; i < data->length(); ++i) {
        const char c = static_cast<char>((*data)[i]);
        if (c == '\0') {
            out.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) {
        out.push_back(current);
    }
    return out;
}

} // namespace

std::shared_ptr<ProcessInfo> ProcessInfo::processInfo() {
    static NeverDestroyed<std::shared_ptr<ProcessInfo>> info(std::make_shared<ProcessInfo>());
    return *info;
}

std::vector<std::string> ProcessInfo::arguments() const {
    std::lock_guard lock(mutex_);
    if (arguments_) {
        return *arguments_;
    }
    return commandLineOfProcess();
}

void ProcessInfo::setArguments(std::vector<std::string> arguments) {
    std::lock_guard lock(mutex_);
    arguments_ = std::move(arguments);
}

void ProcessInfo::setArguments(int argc, const char* const* argv) {
    std::vector<std::string> arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.emplace_back(argv[i] ? argv[i] : "");
    }
    setArguments(std::move(arguments));
}

std::map<std::string, std::string> ProcessInfo::environment() const {
    std::lock_guard lock(environmentMutex());
    std::map<std::string, std::string> out;
    for (char** entry = environ; entry && *entry; ++entry) {
        const std::string_view text(*entry);
        const auto equals = text.find('=');
        if (equals != std::string_view::npos) {
            out.emplace(std::string(text.substr(0, equals)), std::string(text.substr(equals + 1)));
        }
    }
    return out;
}

std::optional<std::string> ProcessInfo::environmentValue(std::string_view name) const {
    std::lock_guard lock(environmentMutex());
    const char* value = std::getenv(std::string(name).c_str());
    return value ? std::optional<std::string>(value) : std::nullopt;
}

void ProcessInfo::setEnvironmentValue(std::string_view name, const std::optional<std::string>& value) {
    std::lock_guard lock(environmentMutex());
    if (value) {
        ::setenv(std::string(name).c_str(), value->c_str(), 1);
    } else {
        ::unsetenv(std::string(name).c_str());
    }
}

std::string ProcessInfo::processName() const {
    const auto args = arguments();
    if (!args.empty() && !args.front().empty()) {
        const auto slash = args.front().rfind('/');
        return slash == std::string::npos ? args.front() : args.front().substr(slash + 1);
    }
    return program_invocation_short_name;
}

int ProcessInfo::processIdentifier() const {
    return static_cast<int>(::getpid());
}

std::string ProcessInfo::hostName() const {
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0) {
        return "localhost";
    }
    return name;
}

std::string ProcessInfo::operatingSystemVersionString() const {
    const auto v = operatingSystemVersion();
    struct utsname info {};
    ::uname(&info);
    return "Version " + std::to_string(v.majorVersion) + "." + std::to_string(v.minorVersion) + "." +
           std::to_string(v.patchVersion) + " (" + info.sysname + " " + info.release + ")";
}

ProcessInfo::OperatingSystemVersion ProcessInfo::operatingSystemVersion() const {
    struct utsname info {};
    OperatingSystemVersion version;
    if (::uname(&info) == 0) {
        std::sscanf(info.release, "%ld.%ld.%ld", &version.majorVersion, &version.minorVersion, &version.patchVersion);
    }
    return version;
}

unsigned ProcessInfo::processorCount() const {
    const long count = ::sysconf(_SC_NPROCESSORS_CONF);
    return count > 0 ? static_cast<unsigned>(count) : 1;
}

unsigned ProcessInfo::activeProcessorCount() const {
    const unsigned count = std::thread::hardware_concurrency();
    return count ? count : 1;
}

unsigned long long ProcessInfo::physicalMemory() const {
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long size = ::sysconf(_SC_PAGE_SIZE);
    return pages > 0 && size > 0 ? static_cast<unsigned long long>(pages) * static_cast<unsigned long long>(size) : 0;
}

double ProcessInfo::systemUptime() const {
    timespec now{};
    ::clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

} // namespace ns
