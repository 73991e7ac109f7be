#include "VLUIKit/Controllers/BaseViewController/VLPerformanceProfile.h"

#include "VLCore/Managers/VLI18nConfiguration.h"
#include "VLCore/Managers/VLI18nConfigurationManager.h"

#include "Foundation/Core/Format.h"
#include "Foundation/IO/UserDefaults.h"
#include "VLUtilities/Core/VLDate.h"
#include "VLUtilities/UI/VLColor.h"

ns::Value& VLPerformanceProfile::keysToTrack() {
    if (!keysToTrack_) {
        keysToTrack_ = ns::Value::object();
    }
    return *keysToTrack_;
}

ns::Decimal VLPerformanceProfile::measuredMilliseconds() const {
    if (end) {
        return start ? VLDate::millisecondsToDate(*start, *end) : ns::Decimal();
    }
    return start && sessionStart ? VLDate::millisecondsToDate(*sessionStart, *start) : ns::Decimal();
}

ui::AttributedString VLPerformanceProfile::presentationString() const {
    const std::string label = end ? " duration " : "Time since session start";
    const std::string line =
        ns::format("%@ - %@ - %@ ms \n", key.value_or("(null)"), label, measuredMilliseconds().description());
    ui::TextAttributes attributes;
    attributes.foregroundColor = textColor();
    return ui::AttributedString(line, attributes);
}

ui::Color VLPerformanceProfile::textColor() const {
    switch (type) {
    case VLPerformanceProfileTypeNetwork:
        return VLColor::velbrinPinkColor();
    case VLPerformanceProfileTypeLoad:
        return VLColor::velbrinWhiteColor();
    case VLPerformanceProfileTypeBreadcrumb:
        return VLColor::velbrinChartreuseColor();
    default:
        return VLColor::velbrinGhostColor();
    }
}

std::string VLPerformanceProfile::nameForType() const {
    switch (type) {
    case VLPerformanceProfileTypeNetwork:
        return "Network";
    case VLPerformanceProfileTypeLoad:
        return "Load";
    case VLPerformanceProfileTypeBreadcrumb:
        return "Breadcrumb";
    default:
        return "None";
    }
}

ns::Value& VLPerformanceProfile::trackingDictionary() {
    ns::Decimal duration = measuredMilliseconds();
    if (overallDuration) {
        duration = duration + *overallDuration;
    }
    auto& keys = keysToTrack();
    keys.set(kVLMobilePerformanceKey, key ? ns::Value(*key) : ns::Value());
    keys.set(kVLMobilePerformanceDuration, duration.doubleValue());
    keys.set(kVLMobileSessionName, sessionToken ? ns::Value(*sessionToken) : ns::Value());
    keys.set(kVLMobileProfilingType, nameForType());
    return keys;
}

namespace VLPerformanceProfilingManager {

bool isPerformanceProfilingEnabled() {
    if (isPerformanceProfilingVisuallyEnabled()) {
        return true;
    }
    auto configuration = VLI18nConfigurationManager::sharedInstance()->deviceConfiguration();
    return configuration && configuration->isPerformanceTrackingEnabled();
}

bool isPerformanceProfilingVisuallyEnabled() {
    return ns::UserDefaults::standardUserDefaults()->boolForKey(kVLDebugPerformanceProfilerEnabled);
}

} // namespace VLPerformanceProfilingManager
