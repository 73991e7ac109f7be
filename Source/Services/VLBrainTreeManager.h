#pragma once
// The wrapper of the payment gateway SDK as the application shell uses it: the return scheme and the
// return from the gateway's app-switch.

#include "Foundation/IO/URL.h"

#include <optional>
#include <string>

class VLBrainTreeManager {
public:
    static void setReturnURLScheme(const std::string& scheme);
    [[nodiscard]] static std::string returnURLScheme();
    // Whether the gateway took the return URL (its scheme is the return scheme, exactly).
    static bool handleOpenURL(const ns::URL& url, const std::optional<std::string>& sourceApplication);
    // The SDK's own app-switch handler (the scheme differs only in letter case).
    static bool handleAppSwitchURL(const ns::URL& url);
};
