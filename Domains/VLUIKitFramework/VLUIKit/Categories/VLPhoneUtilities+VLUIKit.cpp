#include "VLUIKit/Categories/VLPhoneUtilities+VLUIKit.h"

#include "VLUIKit/Views/VLAlertView.h"

#include "VLCore/Managers/VLI18nConfiguration.h"
#include "VLCore/Managers/VLI18nConfigurationManager.h"
#include "VLUtilities/Core/VLOpenURLHandler.h"
#include "VLUtilities/Core/VLPhoneUtilities.h"
#include "VLUtilities/Core/VLString.h"

#include "Foundation/IO/URL.h"

namespace VLPhoneUtilitiesVLUIKit {

bool isCallingSupported() {
    const auto url = ns::URL::URLWithString("tel://");
    return url && VLOpenURLHandler::sharedInstance()->canOpenURL(*url);
}

void callNumber(std::string_view number) {
    if (!isCallingSupported()) {
        VLAlertView::showSimpleAlert(VLString::localized("velbrin_uikit_device_not_support_this_feature"));
        return;
    }
    // Only the digits (and a leading "+") reach the URL, so no text of the number can change what opens.
    const std::string digits = VLPhoneUtilities::phoneNumberDigits(number);
    VLAlertView::showAlertWithTitle(
        "", std::string(number), VLString::cancelButtonString(), VLString::localized("velbrin_payments_call"), nullptr,
        [digits] {
            if (auto url = ns::URL::URLWithString("tel://" + digits)) {
                VLOpenURLHandler::sharedInstance()->openURL(*url);
            }
        },
        nullptr);
}

void callCustomerServiceForCurrentCountry() {
    const auto configuration = VLI18nConfigurationManager::sharedInstance()->deviceConfiguration();
    callNumber(configuration ? configuration->callCenterPhoneNumber().value_or("") : std::string());
}

} // namespace VLPhoneUtilitiesVLUIKit
