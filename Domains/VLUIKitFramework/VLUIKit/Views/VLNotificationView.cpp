#include "VLUIKit/Views/VLNotificationView.h"

#include "Foundation/Dispatch/DelayedPerform.h"
#include "UIKit/Core/Layer.h"
#include "UIKit/Core/Layout.h"
#include "VLUIKit/Views/VLViewTap.h"
#include "VLUtilities/UI/VLColor.h"

#include <limits>

namespace {
constexpr double kSideInset = 5;
constexpr double kLabelInset = 15;
} // namespace

VLNotificationView::VLNotificationView() {
    setup();
}

VLNotificationView::VLNotificationView(const ui::Rect& frame) : View(frame) {
    setup();
}

VLNotificationView::~VLNotificationView() {
    ns::DelayedPerform::cancelPreviousPerformRequests(this);
}

void VLNotificationView::setup() {
    setUserInteractionEnabled(true);
    setBackgroundColor(VLColor::velbrinGhostColor());
    layer()->setCornerRadius(6);
    layer()->setShadowColor(ui::Color::blackColor());
    layer()->setShadowRadius(2);
    layer()->setShadowOffset({0, 2});
    layer()->setShadowOpacity(0.3);

    auto label = bodyLabel();
    addSubview(label);
    // Left and right, not leading and trailing: the card reads the same in either writing direction.
    ui::Layout()
        .add(label->leftAnchor().constraintEqualToAnchor(leftAnchor(), kLabelInset))
        .add(label->topAnchor().constraintEqualToAnchor(topAnchor(), kLabelInset))
        .add(label->rightAnchor().constraintEqualToAnchor(rightAnchor(), -kLabelInset))
        .add(label->bottomAnchor().constraintEqualToAnchor(bottomAnchor(), -kLabelInset))
        .activate();
}

std::shared_ptr<ui::Label> VLNotificationView::bodyLabel() {
    if (!bodyLabel_) {
        bodyLabel_ = std::make_shared<ui::Label>();
        bodyLabel_->setTranslatesAutoresizingMaskIntoConstraints(false);
        bodyLabel_->setNumberOfLines(0);
    }
    return bodyLabel_;
}

void VLNotificationView::didMoveToSuperview() {
    View::didMoveToSuperview();
    addEndedTapOnFirstMove(*this, tapRecognizer_,
                           [](VLNotificationView& banner, ui::GestureRecognizer&) { banner.pressedNotification(); });
}

void VLNotificationView::pressedNotification() {
    if (auto d = delegate()) {
        d->didPressNotificationView(*this);
    }
    dismiss();
}

void VLNotificationView::presentOnView(const std::shared_ptr<ui::View>& host, double spaceFromTop) {
    if (!host) {
        return;
    }
    auto self = std::static_pointer_cast<VLNotificationView>(shared_from_this());
    setTranslatesAutoresizingMaskIntoConstraints(false);
    host->addSubview(self);
    const double width = host->bounds().size.width - 2 * kSideInset;
    const double fitting = bodyLabel()->sizeThatFits({width, std::numeric_limits<double>::max()}).height;
    const double height = 2 * kLabelInset + fitting;
    topConstraint_ = topAnchor().constraintEqualToAnchor(host->topAnchor(), -height);
    ui::Layout()
        .add(leftAnchor().constraintEqualToAnchor(host->leftAnchor(), kSideInset))
        .add(rightAnchor().constraintEqualToAnchor(host->rightAnchor(), -kSideInset))
        .add(heightAnchor().constraintEqualToConstant(height))
        .add(topConstraint_)
        .activate();
    host->layoutIfNeeded();

    std::weak_ptr<ui::View> weakHost = host;
    auto top = topConstraint_;
    ui::View::animateWithDuration(0.3, 0, 0.8, 20, ui::ViewAnimationOptionNone, [top, spaceFromTop, weakHost] {
        top->setConstant(spaceFromTop);
        if (auto h = weakHost.lock()) {
            h->layoutIfNeeded();
        }
    });
    // The timer holds the banner until it fires or a tap cancels it.
    ns::DelayedPerform::perform(self, "dismiss", kVisibleSeconds, [self] { self->dismiss(); });
}

void VLNotificationView::dismiss() {
    ns::DelayedPerform::cancelPreviousPerformRequests(this);
    std::weak_ptr<VLNotificationView> weak = std::static_pointer_cast<VLNotificationView>(shared_from_this());
    ui::View::animateWithDuration(
        kFadeDuration,
        [weak] {
            if (auto banner = weak.lock()) {
                banner->setAlpha(0);
            }
        },
        [weak](bool) {
            if (auto banner = weak.lock()) {
                banner->removeFromSuperview();
            }
        });
}
