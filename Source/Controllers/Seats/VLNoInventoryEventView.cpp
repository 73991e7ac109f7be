#include "Source/Controllers/Seats/VLNoInventoryEventView.h"

#include "VLUtilities/UI/VLButton.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"

#include "UIKit/Controls/Bindings.h"
#include "UIKit/Controls/Button.h"
#include "UIKit/Core/Layout.h"
#include "UIKit/Core/LayoutConstraint.h"

std::shared_ptr<VLNoInventoryEventView> VLNoInventoryEventView::loadFromNib() {
    auto view = std::make_shared<VLNoInventoryEventView>();
    view->setFrame({0, 0, 375, 500});
    view->setBackgroundColor(ui::Color::whiteColor());
    view->setAccessibilityIdentifier("NoInventoryEventView");
    auto content = std::make_shared<ui::View>();
    ui::Layout().add(*view, {content}).pin(content, *view).width(content, *view).height(content, *view).activate();
    view->contentView_ = content;
    view->views_.build(*content);
    view->awakeFromNib();
    return view;
}

VLZeroInventoryStyle VLNoInventoryEventView::style() {
    return {.noTicketFont = VLFont::mediumVelbrinFontOfSize(16),
            .detailColor = VLColor::velbrinGray50Color(),
            .detailFont = VLFont::velBrinFontOfSize(14),
            .notifyButtonType = VLButtonTypePlain,
            .sellButtonType = VLButtonTypePrimary,
            .ticketImageName = "ticketsillus",
            .buttonIdentifiers = false,
            .singlePrecisionSpinner = true};
}

void VLNoInventoryEventView::awakeFromNib() {
    views_.setupUI(style());
    if (auto notify = views_.notifyButton.lock()) {
        ui::onTap(*notify, this, [](VLNoInventoryEventView& self) { self.createNotification(); });
    }
    if (auto sell = views_.sellButton.lock()) {
        ui::onTap(*sell, this, [](VLNoInventoryEventView& self) { self.offerTickets(); });
    }
    if (auto remove = views_.deleteNotificationButton.lock()) {
        ui::onTap(*remove, this, [](VLNoInventoryEventView& self) { self.deleteNotification(nullptr); });
    }
    // No initial notified state here: the seats screen sets it once it has looked for an alert.
}

void VLNoInventoryEventView::setEventNotified(bool notified) {
    eventNotified_ = notified;
    views_.setEventNotified(notified);
}

void VLNoInventoryEventView::showNotifiedView(bool notified) {
    views_.showNotifiedView(notified, std::static_pointer_cast<ui::View>(shared_from_this()));
}

void VLNoInventoryEventView::removeLoadingView() {
    views_.removeLoadingView();
}

void VLNoInventoryEventView::animationForTicketImage() {
    views_.animationForTicketImage();
}

void VLNoInventoryEventView::hideButtonsAndMessage() {
    views_.hideButtonsAndMessage();
}

void VLNoInventoryEventView::updateConstraintsForLabel() {
    if (frame().size.height >= kShortScreenHeight) {
        return;
    }
    if (auto c = views_.noTicketLabelTopConstraint.lock()) {
        c->setConstant(165);
    }
    if (auto c = views_.detailLabelTopConstraint.lock()) {
        c->setConstant(5);
    }
}

void VLNoInventoryEventView::createNotification() {
    views_.beginCreate();
    if (auto d = noInventoryDelegate()) {
        d->createNotification();
    }
}

void VLNoInventoryEventView::deleteNotification(const std::shared_ptr<ns::Object>&) {
    views_.beginDelete();
    if (auto d = noInventoryDelegate()) {
        d->deleteNotification();
    }
}

void VLNoInventoryEventView::offerTickets() {
    if (auto d = noInventoryDelegate()) {
        d->offerTickets();
    }
}
