#include "VLUIKit/Controllers/BaseViewController/VLBaseViewController.h"

#include "VLUIKit/Views/VLAlertView.h"

#include "VLCore/Managers/VLI18nConfiguration.h"
#include "VLCore/Managers/VLI18nConfigurationManager.h"
#include "VLCore/User/VLUser.h"
#include "VLNetwork/VLNetworkError.h"
#include "VLTracking/Models/VLTrackingClient.h"
#include "VLTracking/VLTrackingConstants.h"

#include "Foundation/Core/Assert.h"
#include "Foundation/Core/Format.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Controllers/NavigationItem.h"
#include "UIKit/Controls/BarButtonItem.h"
#include "VLUtilities/Core/VLAppInfo.h"
#include "VLUtilities/UI/VLViewController.h"

namespace {

void setIfPresent(ns::Value& values, const std::string& name, const std::optional<std::string>& value) {
    if (value) {
        values.set(name, *value);
    }
}

void addFacebookUser(ns::Value& values) {
    if (VLUser::currentUser()->isFacebookUser()) {
        values.set(kTrackingEVar25, "fb_user");
    }
}

void addAll(ns::Value& values, const VLBaseViewController::Parameters& additional) {
    if (additional && additional->isObject()) {
        for (const auto& [name, value] : additional->members()) {
            values.set(name, value);
        }
    }
}

} // namespace

VLBaseViewController::VLBaseViewController() = default;

VLBaseViewController::~VLBaseViewController() = default;

void VLBaseViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    // A screen pushed on top shows a back arrow without text.
    navigationItem()->setBackBarButtonItem(std::make_shared<ui::BarButtonItem>("", ui::BarButtonItemStylePlain));
    setNeedsStatusBarAppearanceUpdate();
    auto configuration = VLI18nConfigurationManager::sharedInstance()->deviceConfiguration();
    if (configuration && configuration->allowGoBackGesture()) {
        VLViewController::addGoBackGesture(*this);
    }
}

void VLBaseViewController::viewWillAppear(bool animated) {
    ui::ViewController::viewWillAppear(animated);
    auto navigation = navigationController();
    if (shouldUseCustomHeader() && navigation && !navigation->isNavigationBarHidden()) {
        navigation->setNavigationBarHidden(true, false);
    }
    VLViewController::setAdaptivePresentationControllerDelegate(*this);
}

// MARK: Alerts

void VLBaseViewController::handleGatewayError(const std::shared_ptr<VLNetworkError>& error) {
    if (!error) {
        return;
    }
    VLAlertView::showSimpleAlert(error->localizedMessage());
    std::string tracking = error->trackingString();
    if (tracking.empty()) {
        tracking = "Unknown";
    }
    const std::string page = trackingPageName();
    sendParameters(ns::Value::object({{kTrackingProp61, ns::format("Error Information: %@:%@ Page", page, tracking)},
                                      {kTrackingProp62, tracking},
                                      {kTrackingProp63, page}}),
                   "");
}

void VLBaseViewController::showAlertViewWithTitle(const std::string& title, const std::string& message,
                                                  const std::string& cancelTitle, Block cancelAction,
                                                  const std::string& actionButtonTitle, Block actionCompletion) {
    // Extensions have no key window as the alert's default container.
    std::shared_ptr<ui::View> onView = isExtension() ? view() : nullptr;
    VLAlertView::showAlertWithTitle(title, message, cancelTitle, actionButtonTitle, onView, std::move(actionCompletion),
                                    std::move(cancelAction));
}

// MARK: Navigation

void VLBaseViewController::pushController(const std::shared_ptr<ui::ViewController>& controller, bool animated) {
    if (!allowsNavigation()) {
        return;
    }
    if (auto navigation = navigationController()) {
        navigation->pushViewController(controller, animated);
    }
}

void VLBaseViewController::swapTopViewController(const std::shared_ptr<ui::ViewController>& controller) {
    auto navigation = navigationController();
    if (!allowsNavigation() || !navigation) {
        return;
    }
    auto stack = navigation->viewControllers();
    if (!stack.empty()) {
        stack.pop_back();
    }
    stack.push_back(controller);
    navigation->setViewControllers(std::move(stack), true);
}

void VLBaseViewController::removeTopViewController() {
    auto navigation = navigationController();
    if (!allowsNavigation() || !navigation) {
        return;
    }
    auto stack = navigation->viewControllers();
    if (!stack.empty()) {
        stack.pop_back();
    }
    navigation->setViewControllers(std::move(stack), false);
}

void VLBaseViewController::dismissViewController() {
    dismiss(true);
}

void VLBaseViewController::showViewController(const std::shared_ptr<ui::ViewController>& controller) {
    if (auto navigation = navigationController()) {
        navigation->pushViewController(controller, true);
    }
}

// MARK: Tracking

std::string VLBaseViewController::trackingPageName() {
    if (!trackingPageName_) {
        trackingPageName_ = className();
    }
    return *trackingPageName_;
}

ns::Value VLBaseViewController::trackingParametersForPageLoad() {
    const std::string page = trackingPageName();
    ns::Value values = ns::Value::object();
    values.set(kTrackingPageName, page);
    values.set(kTrackingProp1, trackingParentName().value_or(page));
    values.set(kTrackingProp11, page);
    values.set(kTrackingProp61, ns::format("Page View: %@", page));
    values.set(kTrackingProp62, page);
    values.set(kTrackingProp63, page);
    addFacebookUser(values);
    return values;
}

void VLBaseViewController::trackPageLoad() {
    VLTrackingClient::sharedClient()->queueImpressionByKey("", trackingParametersForPageLoad());
}

void VLBaseViewController::trackPageLoadWithAdditionalParameters(const Parameters& parameters) {
    ns::Value values = trackingParametersForPageLoad();
    addAll(values, parameters);
    VLTrackingClient::sharedClient()->queueImpressionByKey("", values);
}

void VLBaseViewController::trackClick(const std::string& click) {
    trackClick(click, trackingPageName());
}

void VLBaseViewController::trackClick(const std::string& click, const std::optional<std::string>& prop62) {
    trackClick(click, prop62, std::nullopt);
}

void VLBaseViewController::trackClick(const std::string& click, const std::optional<std::string>& prop62,
                                      const Parameters& additional) {
    const std::string page = trackingPageName();
    trackName(page, trackingParentName().value_or(page), page, ns::format("Click: %@", click), prop62, page,
              additional);
}

void VLBaseViewController::trackName(const std::string& name, const std::optional<std::string>& prop61) {
    trackName(name, name, name, prop61, name, name, std::nullopt);
}

void VLBaseViewController::trackName(const std::string& name, const std::optional<std::string>& prop61,
                                     const std::optional<std::string>& prop62) {
    trackName(name, name, name, prop61, prop62, name, std::nullopt);
}

void VLBaseViewController::trackErrorWithDescription(const std::optional<std::string>& description, long code,
                                                     const Parameters& additional) {
    VL_ASSERT(description.has_value(), "errorDescription must not be nil");
    const std::string page = trackingPageName();
    trackName(page, std::string("error"), page, ns::format("%ld", code), description, page, additional);
}

void VLBaseViewController::trackName(const std::string& name, const std::optional<std::string>& prop1,
                                     const std::optional<std::string>& prop11, const std::optional<std::string>& prop61,
                                     const std::optional<std::string>& prop62, const std::optional<std::string>& prop63,
                                     const Parameters& additional) {
    ns::Value values = ns::Value::object({{kTrackingPageName, name}});
    setIfPresent(values, kTrackingProp1, prop1);
    setIfPresent(values, kTrackingProp11, prop11);
    setIfPresent(values, kTrackingProp61, prop61);
    setIfPresent(values, kTrackingProp62, prop62);
    setIfPresent(values, kTrackingProp63, prop63);
    addFacebookUser(values);
    addAll(values, additional);
    sendParameters(values, "");
}

void VLBaseViewController::sendParameters(const ns::Value& parameters, const std::string& key) {
    VLTrackingClient::sharedClient()->queueImpressionByKey(key, parameters);
}
