#include "VLUIKit/Views/VLPopupView.h"

#include "Foundation/Dispatch/DispatchQueue.h"
#include "VLUIKit/Views/VLViewTap.h"
#include "VLUtilities/UI/VLView.h"

ui::Color VLPopupView::dimmingColor() {
    return ui::Color::colorWithWhite(0, 0.5);
}

VLPopupView::VLPopupView(std::shared_ptr<ui::View> contentView, const std::shared_ptr<ui::View>& containerView)
    : View(containerView ? containerView->bounds() : ui::Rect::zero()), contentView_(std::move(contentView)),
      containerView_(containerView) {
    setHidden(true);
    setAlpha(0);
    setBackgroundColor(dimmingColor());
    setTranslatesAutoresizingMaskIntoConstraints(false);
    if (contentView_) {
        const double below = containerView ? containerView->bounds().size.height : 0;
        topConstraint_ = contentView_->topAnchor().constraintEqualToAnchor(topAnchor(), below);
    }
}

void VLPopupView::didMoveToSuperview() {
    View::didMoveToSuperview();
    addEndedTapOnFirstMove(*this, tapRecognizer_,
                           [](VLPopupView& popup, ui::GestureRecognizer& tap) { popup.tappedOnView(tap); });
}

void VLPopupView::show() {
    auto container = containerView();
    if (!contentView_ || !container || !topConstraint_) {
        return;
    }
    auto self = std::static_pointer_cast<VLPopupView>(shared_from_this());
    setAlpha(0);
    setBackgroundColor(dimmingColor());
    container->addSubview(self);
    addSubview(contentView_);
    VLView::pinEdgesToView(*this, *container, 0, 0, 0, 0);

    contentView_->layoutIfNeeded();
    // Measured from the frames now: the popup has not been laid out yet, so its frame is still the
    // container's bounds taken at creation.
    const double vertical = (frame().size.height - contentView_->frame().size.height) / 2;
    const double horizontal = (frame().size.width - contentView_->frame().size.width) / 2;
    contentView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    ui::LayoutConstraint::activateConstraints({
        contentView_->leadingAnchor().constraintEqualToAnchor(leadingAnchor(), horizontal),
        contentView_->trailingAnchor().constraintEqualToAnchor(trailingAnchor(), -horizontal),
        topConstraint_,
    });
    setHidden(false);
    layoutIfNeeded();

    std::weak_ptr<VLPopupView> weak = self;
    ui::View::animateWithDuration(0.15, 0, ui::ViewAnimationOptionCurveLinear, [weak] {
        if (auto popup = weak.lock()) {
            popup->setAlpha(1);
        }
    });
    container->setAlpha(1);
    container->setTransform(ui::AffineTransform::identity());
    ui::View::animateWithDuration(0.5, 0.1, 0.8, 10, ui::ViewAnimationOptionNone, [weak, vertical] {
        if (auto popup = weak.lock()) {
            popup->topConstraint_->setConstant(vertical);
            popup->layoutIfNeeded();
        }
    });
}

void VLPopupView::dismiss(bool animated) {
    if (!animated) {
        dismissAndNotify();
        return;
    }
    auto self = std::static_pointer_cast<VLPopupView>(shared_from_this());
    const double height = frame().size.height;
    const double start = topConstraint_ ? topConstraint_->constant() : 0;
    const double step = (height - start) / 15;
    ui::View::animateKeyframesWithDuration(
        0.5, 0, ui::ViewKeyframeAnimationOptionBeginFromCurrentState,
        [self, start, step, height] {
            ui::View::addKeyframeWithRelativeStartTime(0, 0.3, [self, start, step] {
                if (self->topConstraint_) {
                    self->topConstraint_->setConstant(start - step);
                }
                self->layoutIfNeeded();
            });
            ui::View::addKeyframeWithRelativeStartTime(0.3, 0.6, [self, step, height] {
                if (self->topConstraint_) {
                    self->topConstraint_->setConstant(height + step);
                }
                self->layoutIfNeeded();
            });
            ui::View::addKeyframeWithRelativeStartTime(0.8, 0.2, [self] { self->setAlpha(0); });
        },
        [self](bool) { ns::DispatchQueue::main()->async([self] { self->dismissAndNotify(); }); });
}

void VLPopupView::dismissAndNotify() {
    removeFromSuperview();
    if (completion_) {
        completion_();
    }
}

void VLPopupView::tappedOnView(ui::GestureRecognizer& recognizer) {
    auto self = std::static_pointer_cast<VLPopupView>(shared_from_this());
    const ui::Point location = recognizer.locationInView(self);
    if (contentView_ && contentView_->frame().contains(location)) {
        return;
    }
    dismiss(true);
}
