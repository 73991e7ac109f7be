#include "VLNetwork/UseCase/BotProtectionManager.h"

#include "Foundation/Core/Regex.h"
#include "Foundation/Core/SharedState.h"
#include "Foundation/IO/Data.h"

#include <atomic>

namespace BotProtection {

namespace {
std::atomic<bool> gSensorConfigured{false};
const std::string kPlaceholder = "default-mobile";
} // namespace

std::vector<std::shared_ptr<ns::text::Regex>> Rule::regexConstuctor() const {
    std::vector<std::shared_ptr<ns::text::Regex>> compiled;
    compiled.reserve(paths_.size());
    for (const auto& pattern : paths_) {
        auto regex = ns::text::Regex::make(pattern, ns::NSRegularExpressionCaseInsensitive);
        compiled.push_back(regex ? std::make_shared<ns::text::Regex>(std::move(*regex)) : nullptr);
    }
    return compiled;
}

bool Rule::validPattern(std::string_view path) const {
    for (const auto& regex : regexConstuctor()) {
        if (regex && regex->firstMatch(path)) {
            return true;
        }
    }
    return false;
}

void SensorData::configure() {
    ns::enlistSharedState<&SensorData::resetForTesting>("BotProtection::SensorData");
    gSensorConfigured = true;
}

bool SensorData::isConfigured() {
    return gSensorConfigured;
}

std::string SensorData::current() {
    if (!gSensorConfigured) {
        return kPlaceholder;
    }
    // A fresh opaque sample per request, as the collector would give.
    return "2,a," + ns::Data::randomBytes(24).base64EncodedString();
}

void SensorData::resetForTesting() {
    gSensorConfigured = false;
}

static void resetManager() {
    Manager::shared().resetForTesting();
}

Manager& Manager::shared() {
    ns::enlistSharedState<&resetManager>("BotProtection::Manager");
    static Manager manager;
    return manager;
}

void Manager::apply(Rule rule) {
    auto shared = std::make_shared<const Rule>(std::move(rule));
    std::lock_guard lock(mutex_);
    rule_ = std::move(shared);
}

bool Manager::isProtectedUrl(const ns::URL& url) const {
    std::shared_ptr<const Rule> rule;
    {
        std::lock_guard lock(mutex_);
        rule = rule_;
    }
    return rule && rule->has(url.path());
}

void Manager::resetForTesting() {
    std::lock_guard lock(mutex_);
    rule_.reset();
}

} // namespace BotProtection

void VLBotProtection::applyRuleWithPaths(std::vector<std::string> paths) {
    BotProtection::Manager::shared().apply(BotProtection::Rule(std::move(paths)));
}

bool VLBotProtection::isProtectedUrl(const ns::URL& url) {
    return BotProtection::Manager::shared().isProtectedUrl(url);
}

std::string VLBotProtection::botProtectionSensorData() {
    return BotProtection::Manager::shared().sensorData();
}
