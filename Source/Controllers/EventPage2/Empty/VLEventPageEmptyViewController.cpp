#include "Source/Controllers/EventPage2/Empty/VLEventPageEmptyViewController.h"

#include "VLUtilities/UI/VLButton.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"

#include "UIKit/Controls/Bindings.h"
#include "UIKit/Controls/Button.h"

VLZeroInventoryStyle VLEventPageEmptyViewController::style() {
    return {.noTicketFont = ui::Font::boldSystemFontOfSize(20),
            .detailColor = VLColor::velbrinGray70Color(),
            .detailFont = VLFont::mediumVelbrinFontOfSize(15),
            .notifyButtonType = VLButtonTypeCallToAction,
            .sellButtonType = VLButtonTypeGhost,
            .ticketImageName = "ticket",
            .buttonIdentifiers = true,
            .singlePrecisionSpinner = false};
}

void VLEventPageEmptyViewController::loadView() {
    auto root = std::make_shared<ui::View>();
    root->setFrame({0, 0, 375, 500});
    root->setBackgroundColor(ui::Color::whiteColor());
    root->setAccessibilityIdentifier("EventPageEmptyView");
    views_.build(*root);
    setView(root);
}

void VLEventPageEmptyViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    views_.setupUI(style());
    if (auto notify = views_.notifyButton.lock()) {
        ui::onTap(*notify, this, [](VLEventPageEmptyViewController& self) { self.createNotification(); });
    }
    if (auto sell = views_.sellButton.lock()) {
        ui::onTap(*sell, this, [](VLEventPageEmptyViewController& self) { self.offerTickets(); });
    }
    if (auto remove = views_.deleteNotificationButton.lock()) {
        ui::onTap(*remove, this, [](VLEventPageEmptyViewController& self) { self.deleteNotification(nullptr); });
    }
    // The service sets the flag before the views exist; this is where it takes effect.
    views_.setEventNotified(eventNotified_);
}

void VLEventPageEmptyViewController::viewDidAppear(bool animated) {
    ui::ViewController::viewDidAppear(animated);
    animationForTicketImage();
}

void VLEventPageEmptyViewController::setEventNotified(bool notified) {
    eventNotified_ = notified;
    if (isViewLoaded()) {
        views_.setEventNotified(notified);
    }
}

void VLEventPageEmptyViewController::showNotifiedView(bool notified) {
    (void)view();
    views_.showNotifiedView(notified, view());
}

void VLEventPageEmptyViewController::removeLoadingView() {
    views_.removeLoadingView();
}

void VLEventPageEmptyViewController::animationForTicketImage() {
    views_.animationForTicketImage();
}

void VLEventPageEmptyViewController::hideButtonsAndMessage() {
    views_.hideButtonsAndMessage();
}

void VLEventPageEmptyViewController::createNotification() {
    views_.beginCreate();
    if (auto service = emptyServiceDelegate()) {
        service->createNotification();
    }
}

void VLEventPageEmptyViewController::deleteNotification(const std::shared_ptr<ns::Object>&) {
    views_.beginDelete();
    if (auto service = emptyServiceDelegate()) {
        service->deleteNotification();
    }
}

void VLEventPageEmptyViewController::offerTickets() {
    if (auto service = emptyServiceDelegate()) {
        service->offerTickets();
    }
}
