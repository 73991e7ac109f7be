#pragma once
// The gate for versioned link paths: a link of such a path says in "min_version" which link version the app
// must understand. Understood links open through the ordinary link road, newer ones are swallowed, other
// links are left to the caller.

#include "Foundation/Core/Object.h"
#include "Foundation/IO/URL.h"

#include <functional>
#include <optional>
#include <string>

inline const std::string VLDeepLinkOpenActivityPath = "/my_activity";

class VLVersionedDeepLink : public ns::Object {
public:
    // The application delegate's launchURL: (parse into the router, open the page, answer whether the
    // scheme is accepted); nullopt resets the router and opens nothing.
    using LaunchURLHandler = std::function<bool(const std::optional<ns::URL>& url)>;
    static void setLaunchURLHandler(LaunchURLHandler handler);

    [[nodiscard]] std::string className() const override { return "VLVersionedDeepLink"; }

    // True when the link belongs to this gate (opened, or swallowed as too new).
    static bool launchURL(const ns::URL& url);
};
