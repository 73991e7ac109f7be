#include "Source/Controllers/EventPage2/Empty/VLZeroInventoryViews.h"

#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/UI/VLButton.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"

#include "UIKit/Controls/Button.h"
#include "UIKit/Controls/ImageView.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Core/BasicAnimation.h"
#include "UIKit/Core/Image.h"
#include "UIKit/Core/Layer.h"
#include "UIKit/Core/Layout.h"
#include "UIKit/Core/LayoutAnchor.h"
#include "UIKit/Core/LayoutConstraint.h"

#include <cmath>
#include <limits>
#include <numbers>

void VLZeroInventoryViews::build(ui::View& host) {
    auto ticket = std::make_shared<ui::ImageView>();
    ticket->setContentMode(ui::ViewContentModeScaleAspectFit);
    auto headline = std::make_shared<ui::Label>();
    headline->setNumberOfLines(0);
    headline->setTextAlignment(ui::TextAlignmentCenter);
    headline->setAccessibilityIdentifier("NoTicketLabel");
    auto detail = std::make_shared<ui::Label>();
    detail->setNumberOfLines(0);
    detail->setTextAlignment(ui::TextAlignmentCenter);
    detail->setAccessibilityIdentifier("DetailLabel");
    auto notify = ui::Button::buttonWithType(ui::ButtonTypeCustom);
    auto sell = ui::Button::buttonWithType(ui::ButtonTypeCustom);
    auto spinner = std::make_shared<ui::ImageView>();
    spinner->setUserInteractionEnabled(false);
    auto block = std::make_shared<ui::View>();
    block->setAccessibilityIdentifier("NotifiedViewContainer");
    auto check = std::make_shared<ui::ImageView>();
    auto added = std::make_shared<ui::Label>();
    auto remove = std::make_shared<ui::ImageView>();
    auto removeText = std::make_shared<ui::Label>();
    auto removeControl = ui::Button::buttonWithType(ui::ButtonTypeCustom);
    removeControl->setAccessibilityIdentifier("DeleteNotificationButton");

    auto ticketTop = ticket->topAnchor().constraintEqualToAnchor(host.topAnchor(), 40);
    auto headlineTop = headline->topAnchor().constraintEqualToAnchor(ticket->bottomAnchor(), 16);
    auto detailTop = detail->topAnchor().constraintEqualToAnchor(headline->bottomAnchor(), 8);
    auto checkLeading = check->leadingAnchor().constraintEqualToAnchor(block->leadingAnchor(), 0);
    auto addedLeading = added->leadingAnchor().constraintEqualToAnchor(check->trailingAnchor(), 10);
    ui::Layout()
        .add(host, {ticket, headline, detail, notify, spinner, block, sell})
        .add(ticketTop)
        .centerX(ticket, host)
        .size(ticket, {120, 80})
        .add(headlineTop)
        .pin(headline, host, ui::LayoutEdgesHorizontal, {.leading = 20, .trailing = 20})
        .add(detailTop)
        .pin(detail, host, ui::LayoutEdgesHorizontal, {.leading = 30, .trailing = 30})
        .below(notify, detail, 24)
        .centerX(notify, host)
        .size(notify, {280, 48})
        .center(spinner, notify)
        .size(spinner, {24, 24})
        .below(block, detail, 24)
        .centerX(block, host)
        .size(block, {280, 48})
        .below(sell, notify, 14)
        .centerX(sell, host)
        .size(sell, {280, 48})
        .activate();
    ui::Layout()
        .add(block, {check, added, remove, removeText, removeControl})
        .add(checkLeading)
        .centerY(check, block)
        .size(check, {20, 20})
        .add(addedLeading)
        .centerY(added, block)
        .add(added->trailingAnchor().constraintLessThanOrEqualToAnchor(remove->leadingAnchor(), -8))
        .pin(removeText, block, ui::LayoutEdgeTrailing)
        .centerY(removeText, block, 10)
        .centerX(remove, removeText)
        .centerY(remove, block, -6)
        .size(remove, {16, 16})
        .pin(removeControl, block, ui::LayoutEdgeTrailing | ui::LayoutEdgesVertical)
        .width(removeControl, 48)
        .activate();
    ticketImage = ticket;
    ticketImageTopConstraint = ticketTop;
    noTicketLabel = headline;
    noTicketLabelTopConstraint = headlineTop;
    detailLabel = detail;
    detailLabelTopConstraint = detailTop;
    notifyButton = notify;
    sellButton = sell;
    loadingImage = spinner;
    notifiedViewContainer = block;
    checkImage = check;
    checkImageLeadingConstraint = checkLeading;
    notifyLabel = added;
    notifiedLableLeadingConstraint = addedLeading;
    deleteImage = remove;
    removeLabel = removeText;
    deleteNotificationButton = removeControl;
}

void VLZeroInventoryViews::setupUI(const VLZeroInventoryStyle& style) {
    singlePrecisionSpinner_ = style.singlePrecisionSpinner;
    auto headline = noTicketLabel.lock();
    auto detail = detailLabel.lock();
    auto added = notifyLabel.lock();
    auto removeText = removeLabel.lock();
    auto notify = notifyButton.lock();
    auto sell = sellButton.lock();
    if (headline) {
        headline->setTextColor(VLColor::velbrinSlateColor());
        headline->setFont(style.noTicketFont);
        headline->setText(VLString::localized("velbrin_explore_no_tickets_now"));
    }
    if (detail) {
        detail->setTextColor(style.detailColor);
        detail->setFont(style.detailFont);
        detail->setText(VLString::localized("velbrin_explore_want_to_know_when_tickets_available"));
    }
    if (added) {
        added->setTextColor(VLColor::velbrinSlateColor());
        added->setFont(VLFont::mediumVelbrinFontOfSize(16));
        added->setAdjustsFontSizeToFitWidth(true);
        added->setText(VLString::localized("velbrin_explore_notification_added"));
        added->setAccessibilityIdentifier("NotifyLabel");
    }
    if (removeText) {
        removeText->setTextColor(VLColor::velbrinGray70Color());
        removeText->setFont(VLFont::velBrinFontOfSize(10));
        removeText->setText(VLString::localized("velbrin_remove"));
        removeText->setAccessibilityIdentifier("RemoveLabel");
    }
    if (notify) {
        VLButton::setButtonType(*notify, style.notifyButtonType);
        notify->setTitle(VLString::localized("velbrin_explore_get_notified"), ui::ControlStateNormal);
        if (style.buttonIdentifiers) {
            notify->setAccessibilityIdentifier("NoInventoryGetNotifiedButton");
        }
    }
    if (sell) {
        VLButton::setButtonType(*sell, style.sellButtonType);
        sell->setTitle(VLString::localized("velbrin_spotlight_sell_tickets"), ui::ControlStateNormal);
        if (style.buttonIdentifiers) {
            sell->setAccessibilityIdentifier("NoInventoryOfferTicketsButton");
        }
    }
    if (auto v = ticketImage.lock()) {
        v->setImage(ui::Image::imageNamed(style.ticketImageName));
        v->setAlpha(0);
    }
    if (auto v = checkImage.lock()) {
        v->setImage(ui::Image::imageNamed("check"));
    }
    if (auto v = deleteImage.lock()) {
        v->setImage(ui::Image::imageNamed("delete"));
    }
    if (auto v = loadingImage.lock()) {
        v->setImage(ui::Image::imageNamed("spinner"));
        v->setHidden(true);
    }
    if (auto c = ticketImageTopConstraint.lock()) {
        c->setConstant(kTicketImageStartTop);
    }
}

void VLZeroInventoryViews::setEventNotified(bool notified) {
    if (auto block = notifiedViewContainer.lock()) {
        block->setHidden(!notified);
    }
    if (auto notify = notifyButton.lock()) {
        notify->setHidden(notified);
    }
}

void VLZeroInventoryViews::showNotifiedView(bool notified, const std::shared_ptr<ui::View>& layoutView) {
    setEventNotified(notified);
    if (notified) {
        showNotifiedViewAnimation(layoutView);
    }
    if (auto detail = detailLabel.lock()) {
        detail->setText(VLString::localized(notified ? "velbrin_explore_let_you_know_when_tickets_available"
                                                     : "velbrin_explore_want_to_know_when_tickets_available"));
    }
    removeLoadingView();
}

void VLZeroInventoryViews::showLoadingView() {
    auto spinner = loadingImage.lock();
    if (!spinner) {
        return;
    }
    spinner->setHidden(false);
    auto rotation = ui::BasicAnimation::animationWithKeyPath("transform.rotation.z");
    // One full turn every half second, until removed.
    rotation->toValue =
        singlePrecisionSpinner_ ? static_cast<double>(static_cast<float>(2 * std::numbers::pi)) : 2 * std::numbers::pi;
    rotation->speed = 20;
    rotation->duration = 10;
    rotation->repeatCount = std::numeric_limits<double>::infinity();
    spinner->layer()->addAnimation(rotation, kRotationAnimationKey);
}

void VLZeroInventoryViews::removeLoadingView() {
    if (auto spinner = loadingImage.lock()) {
        spinner->layer()->removeAllAnimations();
        spinner->setHidden(true);
    }
    if (auto notify = notifyButton.lock()) {
        notify->setTitle(VLString::localized("velbrin_explore_get_notified"), ui::ControlStateNormal);
    }
}

void VLZeroInventoryViews::prepareForShowNotifiedViewAnimation() {
    if (auto c = notifiedLableLeadingConstraint.lock()) {
        c->setConstant(kNotifiedSlideFrom);
    }
    if (auto c = checkImageLeadingConstraint.lock()) {
        c->setConstant(kNotifiedSlideFrom);
    }
    if (auto v = notifyLabel.lock()) {
        v->setAlpha(0);
    }
    if (auto v = checkImage.lock()) {
        v->setAlpha(0);
    }
}

void VLZeroInventoryViews::showNotifiedViewAnimation(const std::shared_ptr<ui::View>& layoutView) {
    std::weak_ptr<ui::View> weakLayout = layoutView;
    auto labelLeading = notifiedLableLeadingConstraint;
    auto checkLeading = checkImageLeadingConstraint;
    auto label = notifyLabel;
    auto check = checkImage;
    ui::View::animate(0.3, 0.1, ui::ViewAnimationOptionCurveEaseOut,
                      [weakLayout, labelLeading, checkLeading, label, check] {
                          if (auto c = labelLeading.lock()) {
                              c->setConstant(10);
                          }
                          if (auto c = checkLeading.lock()) {
                              c->setConstant(0);
                          }
                          if (auto v = label.lock()) {
                              v->setAlpha(1);
                          }
                          if (auto v = check.lock()) {
                              v->setAlpha(1);
                          }
                          if (auto v = weakLayout.lock()) {
                              v->layoutIfNeeded();
                          }
                      });
}

void VLZeroInventoryViews::animationForTicketImage() {
    auto weak = ticketImage;
    ui::View::animateWithDuration(1.0, 0.5, 0.4, 0.2, ui::ViewAnimationOptionCurveEaseOut, [weak] {
        if (auto v = weak.lock()) {
            v->setAlpha(1);
            v->setTransform(ui::AffineTransform::makeTranslation(0, -30));
        }
    });
}

void VLZeroInventoryViews::hideButtonsAndMessage() {
    for (const auto& v : {std::static_pointer_cast<ui::View>(notifyButton.lock()), notifiedViewContainer.lock(),
                          std::static_pointer_cast<ui::View>(sellButton.lock()),
                          std::static_pointer_cast<ui::View>(detailLabel.lock())}) {
        if (v) {
            v->setHidden(true);
        }
    }
}

void VLZeroInventoryViews::beginCreate() {
    if (auto notify = notifyButton.lock()) {
        notify->setTitle("", ui::ControlStateNormal);
    }
    showLoadingView();
}

void VLZeroInventoryViews::beginDelete() {
    if (auto block = notifiedViewContainer.lock()) {
        block->setHidden(true);
    }
    if (auto notify = notifyButton.lock()) {
        notify->setHidden(true);
    }
    showLoadingView();
    prepareForShowNotifiedViewAnimation();
}
