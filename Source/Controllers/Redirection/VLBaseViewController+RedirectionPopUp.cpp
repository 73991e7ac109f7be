#include "Source/Controllers/Redirection/VLBaseViewController+RedirectionPopUp.h"

#include "Source/Controllers/EventPage2/RedirectionViewController/VLEventPageRedirectionViewController.h"

#include "VLLocation/Managers/VLLocationManager.h"
#include "VLUIKit/Views/VLPopupView.h"

#include "VLCore/Managers/VLI18nConfiguration.h"
#include "VLCore/Managers/VLI18nConfigurationManager.h"

#include "VLUtilities/Core/VLString.h"

#include "SafariServices/SafariViewController.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Controllers/TabBarController.h"

#include "Foundation/Core/Text.h"
#include "Foundation/IO/URL.h"

#include <algorithm>

namespace {

const std::string kStateKey = "RedirectionPopUp";

// The pop-up content's and the browser's delegate on the screen's behalf; holds the screen weakly.
class RedirectionState : public ns::Object,
                         public VLEventPageRedirectionViewControllerDelegate,
                         public sf::SafariViewControllerDelegate {
public:
    explicit RedirectionState(std::weak_ptr<VLBaseViewController> screen) : screen_(std::move(screen)) {}
    [[nodiscard]] std::string className() const override { return "RedirectionPopUpState"; }

    void didTapContinueButton() override {
        if (auto screen = screen_.lock()) {
            RedirectionPopUp::didTapContinueButton(*screen);
        }
    }
    void didTapCancelButton() override {
        if (auto screen = screen_.lock()) {
            RedirectionPopUp::didTapCancelButton(*screen);
        }
    }
    void safariViewControllerDidFinish(sf::SafariViewController&) override {
        if (auto screen = screen_.lock()) {
            RedirectionPopUp::safariViewControllerDidFinish(*screen);
        }
    }

    std::weak_ptr<VLBaseViewController> screen_;
    std::shared_ptr<VLPopupView> popUp;
    std::shared_ptr<VLEventPageRedirectionViewController> controller;
    bool userDidSelectContinue = false;
};

std::shared_ptr<RedirectionState> state(VLBaseViewController& screen) {
    if (auto existing = std::dynamic_pointer_cast<RedirectionState>(screen.associatedObject(kStateKey))) {
        return existing;
    }
    auto created = std::make_shared<RedirectionState>(screen.selfAs<VLBaseViewController>());
    screen.setAssociatedObject(kStateKey, created);
    return created;
}

std::shared_ptr<VLI18nConfiguration> configuration() {
    return VLI18nConfigurationManager::sharedInstance()->deviceConfiguration();
}

bool served(const std::vector<std::string>& allowed, const std::shared_ptr<VLLocationModel>& location) {
    return location && location->countryCode() &&
           std::find(allowed.begin(), allowed.end(), *location->countryCode()) != allowed.end();
}

// What the in-app browser can load: web addresses only, so no local file or other scheme is shown.
std::optional<ns::URL> browsableURL(const std::string& text) {
    auto url = ns::URL::URLWithString(text);
    if (!url || !url->host() || url->host()->empty()) {
        return std::nullopt;
    }
    const auto scheme = ns::text::lowercased(url->scheme().value_or(""));
    if (scheme != "http" && scheme != "https") {
        return std::nullopt;
    }
    return url;
}

} // namespace

namespace RedirectionPopUp {

void checkIfRedirectToInternational(VLBaseViewController& screen) {
    const auto config = configuration();
    const auto allowed =
        config ? config->allowedCountryCode().value_or(std::vector<std::string>{}) : std::vector<std::string>{};
    if (allowed.empty()) {
        return; // every country is served
    }
    if (served(allowed, VLLocationManager::chosenLocation())) {
        return;
    }
    for (const auto& recent : VLLocationManager::recentLocations()) {
        if (served(allowed, recent)) {
            VLLocationManager::setChosenLocation(recent);
            break;
        }
    }
    showRedirectToWebAlertWithTitle(screen,
                                    VLString::localized("velbrin_event_redirection_to_international_location_title"),
                                    std::nullopt, config ? config->redirectionURL() : std::nullopt);
}

void showRedirectToWebAlertWithTitle(VLBaseViewController& screen, const std::string& title,
                                     const std::optional<std::string>& message, const std::optional<std::string>& url) {
    auto s = state(screen);
    s->controller = VLEventPageRedirectionViewController::viewControllerWithDelegate(s, title, message, url);
    std::shared_ptr<ui::View> container;
    if (auto tabs = screen.tabBarController()) {
        container = tabs->view();
    } else if (auto navigation = screen.navigationController()) {
        container = navigation->view();
    } else {
        container = screen.view();
    }
    // An earlier pop-up is replaced, not dismissed.
    s->popUp = VLPopupView::popupWithContentView(s->controller->view(), container);
    s->popUp->show();
}

bool redirectToWeb(VLBaseViewController& screen, const std::string& url) {
    const auto address = browsableURL(url);
    if (!address) {
        return false;
    }
    auto browser = std::make_shared<sf::SafariViewController>(
        *address, sf::SafariViewControllerConfiguration{.barCollapsingEnabled = true});
    browser->setDelegate(state(screen));
    screen.present(browser, true);
    return true;
}

void didTapContinueButton(VLBaseViewController& screen) {
    auto s = state(screen);
    s->userDidSelectContinue = true;
    std::string address;
    if (s->controller && s->controller->url()) {
        address = *s->controller->url();
    } else if (const auto config = configuration()) {
        address = config->buyFlowRedirectionToWebURL().value_or("");
    }
    const std::string eventID = s->controller ? s->controller->eventID().value_or(std::string()) : std::string();
    if (!eventID.empty() && address.find("eventId") != std::string::npos) {
        address = ns::text::replacingOccurrences(address, "eventId", eventID);
    }
    (void)redirectToWeb(screen, address); // the pop-up stays under the browser
}

void didTapCancelButton(VLBaseViewController& screen) {
    auto s = state(screen);
    s->userDidSelectContinue = false;
    if (s->popUp) {
        s->popUp->dismiss(true);
    }
}

void safariViewControllerDidFinish(VLBaseViewController& screen) {
    auto s = state(screen);
    const bool animated = !s->userDidSelectContinue;
    auto navigation = screen.navigationController();
    if (s->popUp) {
        s->popUp->dismiss(true);
        screen.dismiss(true);
    } else if (screen.presentingViewController() || (navigation && navigation->presentingViewController())) {
        screen.dismiss(animated);
    } else if (navigation) {
        navigation->popViewControllerAnimated(animated);
    }
}

bool userDidSelectContinue(VLBaseViewController& screen) {
    return state(screen)->userDidSelectContinue;
}

void setUserDidSelectContinue(VLBaseViewController& screen, bool selected) {
    state(screen)->userDidSelectContinue = selected;
}

std::shared_ptr<VLPopupView> eventRedirectionPopUp(VLBaseViewController& screen) {
    return state(screen)->popUp;
}

void setEventRedirectionPopUp(VLBaseViewController& screen, std::shared_ptr<VLPopupView> popUp) {
    state(screen)->popUp = std::move(popUp);
}

std::shared_ptr<VLEventPageRedirectionViewController> eventRedirectionController(VLBaseViewController& screen) {
    return state(screen)->controller;
}

void setEventRedirectionController(VLBaseViewController& screen,
                                   std::shared_ptr<VLEventPageRedirectionViewController> controller) {
    state(screen)->controller = std::move(controller);
}

} // namespace RedirectionPopUp
