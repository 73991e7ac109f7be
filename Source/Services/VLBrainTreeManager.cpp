#include "Source/Services/VLBrainTreeManager.h"

#include "OutsideSDKs/Recorder.h"

#include "VLUtilities/Core/VLString.h"

namespace {
std::string gScheme;
}

void VLBrainTreeManager::setReturnURLScheme(const std::string& scheme) {
    gScheme = scheme;
    sdks::paymentGateway().call("setReturnURLScheme", scheme);
}

std::string VLBrainTreeManager::returnURLScheme() {
    return gScheme;
}

bool VLBrainTreeManager::handleOpenURL(const ns::URL& url, const std::optional<std::string>& /*sourceApplication*/) {
    const bool ours = !gScheme.empty() && url.scheme() == gScheme;
    if (ours) {
        sdks::paymentGateway().call("handleOpenURL", url.absoluteString());
    }
    return ours;
}

bool VLBrainTreeManager::handleAppSwitchURL(const ns::URL& url) {
    sdks::paymentGateway().call("handleAppSwitchURL", url.absoluteString());
    return !gScheme.empty() && VLString::isEqualToCaselessString(url.scheme().value_or(""), gScheme);
}
