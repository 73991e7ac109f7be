#include "Source/Controllers/EventPage2/VLEventPageOverlayController.h"

#include "VLTracking/Models/VLTrackingClient.h"
#include "VLTracking/VLTrackingConstants.h"

#include "VLUtilities/Core/VLString.h"

#include "Foundation/IO/UserDefaults.h"

std::shared_ptr<ui::ViewController> VLEventPageOverlayController::createViewController() {
    viewController_ = std::make_shared<VLEventPageOverlayViewController>();
    viewController_->setServiceDelegate(selfAs<VLEventPageOverlayController>());
    return viewController_;
}

void VLEventPageOverlayController::viewControllerReadyForService(const std::shared_ptr<ui::ViewController>& vc) {
    if (auto overlay = std::dynamic_pointer_cast<VLEventPageOverlayViewController>(vc)) {
        overlay->showTooltip();
    }
}

void VLEventPageOverlayController::setReadyToShowTooltip(bool ready) {
    readyToShowTooltip_ = ready;
    auto defaults = ns::UserDefaults::standardUserDefaults();
    if (!ready || defaults->boolForKey(VLEventPageTooltipFirstTime) || !viewController_) {
        return;
    }
    defaults->setBool(true, VLEventPageTooltipFirstTime);
    viewController_->setMessage(VLString::localized("velbrin_event_page_info_body"));
    if (auto container = viewDelegate_.lock()) {
        container->showSubViewController(viewController_, false);
    }
    VLTrackingClient::sharedClient()->queueImpressionByKey(
        "", ns::Value::object({{kTrackingProp61, "Page View: Event Info Tooltip"}, {kTrackingProp62, "Event Header"}}));
}

void VLEventPageOverlayController::tooltipDismissed() {
    if (auto container = viewDelegate_.lock()) {
        container->hideSubViewController(viewController_);
    }
}
