// The activation's tracking values.

#include "Source/VLAppDelegate.h"

#include "VLTracking/VLTrackingConstants.h"

#include "VLCore/Managers/VLI18nConfigurationManager.h"

#include "VLUtilities/Core/VLLogger.h"

void VLAppDelegate::trackingForAppBecomeActive() {
    // No wallet payments on this platform; the values are assembled and logged, not sent.
    const auto configuration = VLI18nConfigurationManager::sharedInstance()->deviceConfiguration();
    const ns::Value variables = ns::Value::object({
        {kTrackingProp61, "device not enabled for applepay"},
        {kTrackingProp62, "applepay device check"},
        {kTrackingEVar104, configuration ? configuration->siteID().value_or("") : std::string()},
        {kTrackingEVar112, "velbrinmobileiosprod"},
    });
    VL_LOG_DEBUG("Activation: %@", variables.jsonString());
}
