#include "Source/Controllers/EventPage2/VLEventPageViewController.h"

#include "Source/Controllers/EventPage2/VLEventPageCoordinator.h"
#include "Source/Controllers/EventPage2/VLEventPageTrackingManager.h"

#include "VLUIKit/Controllers/NavigationController/VLNavigationController.h"
#include "VLUIKit/Controllers/WebViewController/VLWebViewController.h"

#include "VLUtilities/Core/VLString.h"

#include "UIKit/Controllers/NavigationController.h"

#include "Foundation/IO/URL.h"

VLEventPageViewController::VLEventPageViewController(std::shared_ptr<VLEventPageCoordinator> coordinator)
    : coordinator_(std::move(coordinator)) {
    setShouldUseCustomHeader(true);
    setHidesBottomBarWhenPushed(true);
}

void VLEventPageViewController::initWithCoordinator() {
    if (coordinator_) {
        coordinator_->setViewDelegate(selfAs<VLEventPageViewController>());
    }
}

void VLEventPageViewController::viewDidLoad() {
    VLBaseViewController::viewDidLoad();
    coordinator_->start();
    if (coordinator_->shouldEventRedirectToWeb()) {
        const auto address = coordinator_->redirectionURL().value_or("");
        if (!redirectToWeb(address)) {
            std::weak_ptr<VLEventPageViewController> weak = selfAs<VLEventPageViewController>();
            showAlertViewWithTitle(
                "", VLString::localized("velbrin_error_message_problem_loading_data_retry_later"),
                VLString::okButtonString(),
                [weak] {
                    if (auto self = weak.lock()) {
                        self->closePage();
                    }
                },
                "", nullptr);
        }
    }
    VLEventPageTrackingManager::sharedInstance()->trackingForViewDidload();
}

void VLEventPageViewController::viewWillAppear(bool animated) {
    VLBaseViewController::viewWillAppear(animated);
    if (!coordinator_->shouldEventRedirectToWeb()) {
        coordinator_->refreshEventListings();
    }
    coordinator_->startTrackingWithCurrentEventPage();
    if (isMovingFromParentViewController()) {
        VLEventPageTrackingManager::sharedInstance()->trackingForGoBackAction();
    }
}

bool VLEventPageViewController::redirectToWeb(const std::string& address) {
    const auto url = ns::URL::URLWithString(address);
    const auto scheme = url ? url->scheme().value_or("") : "";
    if (!url || (scheme != "http" && scheme != "https")) {
        return false;
    }
    auto browser = std::make_shared<VLWebViewController>();
    browser->setUrl(url);
    present(std::make_shared<VLNavigationController>(browser), true);
    return true;
}

void VLEventPageViewController::closePage() {
    const bool animated = !userDidSelectContinue_;
    auto nav = navigationController();
    if (presentingViewController() || (nav && nav->presentingViewController())) {
        (nav ? std::static_pointer_cast<ui::ViewController>(nav) : selfAs<ui::ViewController>())->dismiss(animated);
    } else if (nav) {
        nav->popViewControllerAnimated(animated);
    }
}
