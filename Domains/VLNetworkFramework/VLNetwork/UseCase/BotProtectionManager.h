#pragma once
// Which back-end paths sit behind the bot-management service (path patterns from the regional
// configuration) and the sensor data those requests carry.

#include "Foundation/IO/URL.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ns::text {
class Regex;
}

namespace BotProtection {

// Case-insensitive regular expressions searched anywhere in a URL's path.
class Rule {
public:
    explicit Rule(std::vector<std::string> paths) : paths_(std::move(paths)) {}

    [[nodiscard]] const std::vector<std::string>& paths() const { return paths_; }
    // Every pattern compiled anew; one that does not compile leaves an empty slot.
    [[nodiscard]] std::vector<std::shared_ptr<ns::text::Regex>> regexConstuctor() const;
    [[nodiscard]] bool validPattern(std::string_view path) const;
    [[nodiscard]] bool has(std::string_view path) const { return validPattern(path); }

private:
    std::vector<std::string> paths_;
};

// Stand-in of the bot-manager sensor SDK: configured once, then yields the current sensor data.
class SensorData {
public:
    static void configure();
    [[nodiscard]] static bool isConfigured();
    // "default-mobile" until configured or when collection fails.
    [[nodiscard]] static std::string current();
    static void resetForTesting();
};

class Manager {
public:
    [[nodiscard]] static Manager& shared();

    void apply(Rule rule);
    [[nodiscard]] bool isProtectedUrl(const ns::URL& url) const;
    [[nodiscard]] std::string sensorData() const { return SensorData::current(); }
    void resetForTesting();

private:
    mutable std::mutex mutex_;
    std::shared_ptr<const Rule> rule_;
};

} // namespace BotProtection

// The older code's face of the bot protection.
class VLBotProtection {
public:
    static void applyRuleWithPaths(std::vector<std::string> paths);
    [[nodiscard]] static bool isProtectedUrl(const ns::URL& url);
    [[nodiscard]] static std::string botProtectionSensorData();
};
