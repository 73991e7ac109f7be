// The roads in from outside besides notifications: opened URLs, user activities and home-screen shortcuts.

#include "Source/VLAppDelegate.h"

#include "Source/Controllers/VLHandleLaunchURL.h"
#include "Source/Controllers/VLVersionedDeepLink.h"
#include "Source/Services/VLBrainTreeManager.h"
#include "Source/Services/VLFacebookManager.h"
#include "Source/VLAppSettings.h"
#include "Source/VLSpotlightSearchManager.h"
#include "Source/VLUserActivityManager.h"

#include "CoreSpotlight/SearchableItem.h"
#include "CoreSpotlight/UserActivity.h"

#include "OutsideSDKs/Recorder.h"

#include "VLTracking/Models/VLTrackingClient.h"
#include "VLTracking/VLTrackingConstants.h"

#include "VLUtilities/Core/VLLogger.h"
#include "VLUtilities/Core/VLString.h"

#include "UIKit/Controllers/Application.h"

#include "Foundation/IO/URLComponents.h"

namespace {

// The end of a cloud-services dynamic link's callback when the match is only a guess.
const std::string kDynamicLinkWeakMatchMarker = "&match_type=weak";

const std::string& kSpotlightActivityType = cs::CSSearchableItemActionType;
const std::string& kSpotlightIdentifierKey = cs::CSSearchableItemActivityIdentifier;

// The platform's activity as the activity managers take it.
std::shared_ptr<cs::UserActivity> userActivityFrom(const ns::Value& activity) {
    auto made = std::make_shared<cs::UserActivity>(activity["activityType"].asString().value_or(""));
    made->setUserInfo(activity["userInfo"]);
    if (const auto page = activity["webpageURL"].asString()) {
        made->setWebpageURL(ns::URL::URLWithString(*page));
    }
    return made;
}

std::optional<long> pageTypeForShortcut(const std::string& type) {
    if (type == ".Search") {
        return VLLaunchURLTypeSearch;
    }
    if (type == ".HappeningToday") {
        return VLLaunchURLTypeHappeningToday;
    }
    if (type == ".Tickets") {
        return VLLaunchURLTypeMyTickets;
    }
    if (type == ".Favorites") {
        return VLLaunchURLTypeFavorites;
    }
    return std::nullopt;
}

} // namespace

std::optional<bool> VLAppDelegate::applicationOpenURL(ui::Application& /*application*/, const ns::URL& url,
                                                      const ns::Value& options) {
    const std::string& text = url.absoluteString();
    if (text.ends_with(kDynamicLinkWeakMatchMarker)) {
        return false;
    }
    VLTrackingClient::sharedClient()->queueImpressionByKey(std::nullopt, ns::Value::object({{"referrer", text}}));
    const auto sourceApplication = options["sourceApplication"].asString();
    const ns::Value annotation = options["annotation"];
    VL_LOG_INFO("application:openURL: %@", ns::redactedURLString(url.absoluteString()));
    if (VLVersionedDeepLink::launchURL(url)) {
        return true;
    }
    const std::string videosMarker = "velbrin://" + VLAppSettings::current().serviceDomain + "/?videos";
    if (text.find(videosMarker) != std::string::npos) {
        const auto at = text.rfind("gcid=");
        handleNotificationWithVideoDeeplink(at == std::string::npos ? text : text.substr(at + 5));
        return true;
    }
    if (sdks::attribution().handleDeepLink(url)) {
        return true;
    }
    const std::string scheme = url.scheme().value_or("");
    const std::string& returnScheme = VLAppSettings::current().paymentReturnScheme;
    if (scheme == returnScheme && VLBrainTreeManager::handleOpenURL(url, sourceApplication)) {
        return true;
    }
    if (scheme != returnScheme && VLString::isEqualToCaselessString(scheme, returnScheme)) {
        return VLBrainTreeManager::handleAppSwitchURL(url);
    }
    const bool social = VLFacebookManager::sharedInstance()->openFacebookURL(url, sourceApplication, annotation);
    if (social && scheme.starts_with("fb") && url.host() == "authorize") {
        return true;
    }
    return launchURL(url);
}

bool VLAppDelegate::launchURL(const ns::URL& url) {
    auto router = VLHandleLaunchURL::currentVLHandleLaunchURL();
    router->initWithParseLaunchURL(url);
    router->setDelegate(std::dynamic_pointer_cast<VLHandleLaunchURLDelegate>(shared_from_this()));
    router->gotoPage(VLLaunchURLTypeNone);
    return VLHandleLaunchURL::isURLSchemeValid(url.scheme());
}

std::optional<bool> VLAppDelegate::applicationContinueUserActivity(ui::Application& /*application*/,
                                                                   const ns::Value& activity) {
    dismissOnboarding();
    const auto type = activity["activityType"].asString().value_or("");
    if (type == kSpotlightActivityType) {
        ns::Value userInfo = activity["userInfo"];
        if (const auto identifier = userInfo[kSpotlightIdentifierKey].asString()) {
            if (auto components = ns::URLComponents::componentsWithString(*identifier)) {
                auto items = components->queryItems().value_or(std::vector<ns::URLQueryItem>{});
                bool hasCampaign = false;
                for (const auto& item : items) {
                    hasCampaign = hasCampaign || item.name == "gcid";
                }
                if (!hasCampaign) {
                    items.push_back({"gcid", std::string("SEO_spotlight")});
                }
                components->setQueryItems(items);
                userInfo.set(kSpotlightIdentifierKey, components->string().value_or(*identifier));
            } else {
                userInfo.remove(kSpotlightIdentifierKey);
            }
        }
        VLTrackingClient::sharedClient()->queueImpressionByKey(
            "", ns::Value::object({{kTrackingCampaign, "chSearchSpotlight"}}));
        ns::Value continued = activity;
        continued.set("userInfo", userInfo);
        return VLSpotlightSearchManager::sharedManager()->continueUserActivity(*userActivityFrom(continued));
    }
    if (VLUserActivityManager::sharedManager()->continueUserActivity(*userActivityFrom(activity))) {
        return true;
    }
    return sdks::attribution().continueUserActivity(activity);
}

void VLAppDelegate::applicationPerformActionForShortcutItem(ui::Application& /*application*/,
                                                            const ui::ApplicationShortcutItem& item,
                                                            std::function<void(bool succeeded)> completion) {
    const bool handled = handleShortcutItem(item);
    if (completion) {
        completion(handled);
    }
}

bool VLAppDelegate::handleShortcutItem(const std::optional<ui::ApplicationShortcutItem>& item) {
    if (!item) {
        return false;
    }
    VL_LOG_INFO("Shortcut Item: %@", item->type);
    const auto page = pageTypeForShortcut(item->type);
    if (!page) {
        return false;
    }
    VLHandleLaunchURL::currentVLHandleLaunchURL()->gotoPage(*page);
    return true;
}

void VLAppDelegate::openURLForPermissions(const ns::URL& url) {
    ui::Application::sharedApplication()->openURL(url, ns::Value::object());
}

void VLAppDelegate::openLinkFromOutside(const std::string& text) {
    auto router = VLHandleLaunchURL::currentVLHandleLaunchURL();
    const auto url = ns::URL::URLWithString(text);
    if (!url || !url->scheme()) {
        VL_LOG_WARNING("Link not opened (not a URL): %@; showing Home", ns::redactedURLString(text));
        router->gotoPage(VLLaunchURLTypeHome);
        return;
    }
    const bool handled = ui::Application::sharedApplication()->handleOpenURL(*url);
    if (!handled || router->launchURLType() == VLLaunchURLTypeNone) {
        VL_LOG_WARNING("Link not opened (%@): %@; showing Home", handled ? "no page in it" : "scheme not accepted",
                       ns::redactedURLString(text));
        router->gotoPage(VLLaunchURLTypeHome);
    }
}
