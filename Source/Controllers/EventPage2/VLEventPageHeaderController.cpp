#include "Source/Controllers/EventPage2/VLEventPageHeaderController.h"

#include "Source/Controllers/EventPage2/InfoPage/VLEventPageInfoViewController.h"
#include "Source/Controllers/VLNavigationRouter.h"

#include "VLUIKit/Categories/VLEvent+VLUIKit.h"

#include "VLTracking/Models/VLTrackingClient.h"
#include "VLTracking/VLTrackingConstants.h"

#include "VLCore/Models/VLEvent.h"

#include "UIKit/Controls/Label.h"

namespace {

// The info page's actions reach the coordinator through the header service's delegate.
class InfoPageForwarder : public VLEventPageInfoViewControllerDelegate {
public:
    explicit InfoPageForwarder(std::weak_ptr<VLEventPageHeaderControllerDelegate> d) : delegate_(std::move(d)) {}
    void showSellFlow() override {
        if (auto d = delegate_.lock()) {
            d->showSellPage();
        }
    }
    void showPriceAlert() override {
        if (auto d = delegate_.lock()) {
            d->showPriceAlert();
        }
    }

private:
    std::weak_ptr<VLEventPageHeaderControllerDelegate> delegate_;
};

} // namespace

std::shared_ptr<ui::ViewController> VLEventPageHeaderController::createViewController() {
    viewController_ = std::make_shared<VLEventPageHeaderViewController>();
    viewController_->setServiceDelegate(selfAs<VLEventPageHeaderController>());
    return viewController_;
}

void VLEventPageHeaderController::viewControllerReadyForService(const std::shared_ptr<ui::ViewController>& vc) {
    auto header = std::dynamic_pointer_cast<VLEventPageHeaderViewController>(vc);
    if (!header) {
        return;
    }
    if (event_) {
        if (auto title = header->titleLabel()) {
            title->setText(event_->title().value_or(""));
        }
        if (auto date = header->dateLabel()) {
            date->setText(VLEventUIKit::timeAndDateString(*event_));
        }
    }
    header->setUseCloseButton(useCloseButton_);
    header->showInfoButton(showInfoButton_);
}

void VLEventPageHeaderController::eventPageBackButtonPressed(const std::shared_ptr<ui::Button>&) {
    if (!router_) {
        return;
    }
    if (useCloseButton_) {
        router_->dismiss();
    } else {
        router_->pop();
    }
}

void VLEventPageHeaderController::eventPageInfoButtonPressed(const std::shared_ptr<ui::Button>&) {
    showEventInfoPageWithAnimation(true);
    VLTrackingClient::sharedClient()->queueImpressionByKey(
        "", ns::Value::object({{kTrackingProp61, "click: Event Info"}, {kTrackingProp62, "Event Header"}}));
}

void VLEventPageHeaderController::showEventInfoPageWithAnimation(bool animated) {
    // The deep-link form (not animated) differs only in how it is shown.
    infoForwarder_ = std::make_shared<InfoPageForwarder>(delegate_);
    auto page = std::make_shared<VLEventPageInfoViewController>(event_);
    page->setDelegate(infoForwarder_);
    if (auto container = viewDelegate_.lock()) {
        container->showSubViewController(page, animated);
    }
    if (viewController_) {
        viewController_->removeDot();
    }
}

void VLEventPageHeaderController::setShowInfoButton(bool show) {
    showInfoButton_ = show;
    if (viewController_ && viewController_->isViewLoaded()) {
        viewController_->showInfoButton(show);
    }
}
