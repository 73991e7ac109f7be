#pragma once
// Facts about the running process and its machine: launch arguments, environment, names, processor
// count, operating-system version.

#include "Foundation/Core/Object.h"

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ns {

class ProcessInfo : public Object {
public:
    struct OperatingSystemVersion {
        long majorVersion = 0;
        long minorVersion = 0;
        long patchVersion = 0;
    };

    [[nodiscard]] static std::shared_ptr<ProcessInfo> processInfo();

    // What the process entry was started with (argv, program name first). Until the entry sets them,
    // read from /proc/self/cmdline.
    [[nodiscard]] std::vector<std::string> arguments() const;
    void setArguments(std::vector<std::string> arguments);
    void setArguments(int argc, const char* const* argv);

    [[nodiscard]] std::map<std::string, std::string> environment() const;
    [[nodiscard]] std::optional<std::string> environmentValue(std::string_view name) const;
    // Sets (or with nullopt removes) a variable of this process's environment.
    void setEnvironmentValue(std::string_view name, const std::optional<std::string>& value);

    [[nodiscard]] std::string processName() const;
    [[nodiscard]] int processIdentifier() const;
    [[nodiscard]] std::string hostName() const;
    // "Version 6.1.0 (Linux 6.1.0-18-amd64)"-style text of the kernel.
    [[nodiscard]] std::string operatingSystemVersionString() const;
    [[nodiscard]] OperatingSystemVersion operatingSystemVersion() const;
    [[nodiscard]] unsigned processorCount() const;
    [[nodiscard]] unsigned activeProcessorCount() const;
    [[nodiscard]] unsigned long long physicalMemory() const;
    // Seconds since the machine started.
    [[nodiscard]] double systemUptime() const;
    [[nodiscard]] bool isLowPowerModeEnabled() const { return false; }

    [[nodiscard]] std::string className() const override { return "NSProcessInfo"; }

private:
    mutable std::mutex mutex_;
    std::optional<std::vector<std::string>> arguments_;
};

} // namespace ns
