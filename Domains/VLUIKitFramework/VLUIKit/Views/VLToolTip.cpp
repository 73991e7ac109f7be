#include "VLUIKit/Views/VLToolTip.h"

#include "Foundation/Core/Assert.h"
#include "Spring/SpringAnimation.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Controls/ScrollView.h"
#include "UIKit/Core/BezierPath.h"
#include "UIKit/Core/Layer.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>

namespace {

// The container takes the taps on the content and hands them to its tooltip.
class TapContainer : public ui::Control {
public:
    VLToolTip* owner = nullptr;
    void sendActionsForControlEvents(ui::ControlEvents events) override {
        Control::sendActionsForControlEvents(events);
        if ((events & ui::ControlEventTouchUpInside) != 0 && owner) {
            owner->didTap();
        }
    }
};

bool vertical(VLToolTipArrowDirection d) {
    return d == VLToolTipArrowDirectionUp || d == VLToolTipArrowDirectionDown;
}

} // namespace

VLToolTip::VLToolTip(const ui::Rect& frame) : View(frame) {
    setBackgroundColor(ui::Color::clearColor());
    shapeLayer_ = std::make_shared<ui::ShapeLayer>();
    layer()->insertSublayer(shapeLayer_, 0);
    auto container = std::make_shared<TapContainer>();
    container->owner = this;
    container->setAccessibilityIdentifier("VLToolTipContainer");
    containerView_ = container;
    addSubview(containerView_);
}

VLToolTip::~VLToolTip() {
    if (auto container = std::dynamic_pointer_cast<TapContainer>(containerView_)) {
        container->owner = nullptr;
    }
    if (dismissTimer_) {
        dismissTimer_->invalidate();
    }
}

std::shared_ptr<VLToolTip> VLToolTip::withContentView(const std::shared_ptr<ui::View>& contentView) {
    auto tooltip = std::make_shared<VLToolTip>();
    tooltip->setupContentView(contentView);
    return tooltip;
}

std::shared_ptr<VLToolTip> VLToolTip::withAttributedString(const ui::AttributedString& text,
                                                           const std::shared_ptr<ui::View>& sizedToView,
                                                           const ui::EdgeInsets& padding,
                                                           const ui::EdgeInsets& margin) {
    VL_ASSERT(sizedToView != nullptr, "Container view can not be nil.");
    auto tooltip = std::make_shared<VLToolTip>();
    const ui::Size max = maximumContentViewSizeInView(*sizedToView, padding, margin);
    auto label = std::make_shared<ui::Label>(ui::Rect{{0, 0}, max});
    label->setAttributedText(text);
    label->setNumberOfLines(0);
    label->sizeToFit();
    tooltip->setupContentView(label);
    tooltip->padding_ = padding;
    tooltip->margin_ = margin;
    tooltip->scrollViewParentClipsToContentSize_ = true;
    return tooltip;
}

std::shared_ptr<VLToolTip> VLToolTip::withAttributedString(const ui::AttributedString& text,
                                                           const std::shared_ptr<ui::View>& sizedToView) {
    return withAttributedString(text, sizedToView, VLTooltipDefaultPadding, VLTooltipDefaultMargin);
}

std::shared_ptr<VLToolTip> VLToolTip::withAttributedString(const ui::AttributedString& text) {
    // Sized to the tooltip itself, whose frame is still empty: the label starts from a negative size.
    auto self = std::make_shared<VLToolTip>();
    return withAttributedString(text, self, VLTooltipDefaultPadding, VLTooltipDefaultMargin);
}

std::optional<ui::AttributedString> VLToolTip::attributedString() const {
    if (auto label = std::dynamic_pointer_cast<ui::Label>(contentView_)) {
        return label->attributedText();
    }
    return std::nullopt;
}

void VLToolTip::setupContentView(const std::shared_ptr<ui::View>& contentView) {
    if (contentView_) {
        contentView_->removeFromSuperview();
    }
    contentView_ = contentView;
    const ui::Rect b = contentView ? contentView->bounds() : ui::Rect::zero();
    containerView_->setFrame({b.origin.x, b.origin.y, b.size.width + padding_.left + padding_.right,
                              b.size.height + padding_.top + padding_.bottom});
    if (contentView) {
        containerView_->addSubview(contentView);
    }
    resizeContainerViewToContentSizeWithPadding();
    updateShapeLayer();
}

void VLToolTip::resizeContainerViewToContentSizeWithPadding() {
    if (!contentView_) {
        return;
    }
    const ui::Size content = contentView_->bounds().size;
    contentView_->setFrame({padding_.left, padding_.top, content.width, content.height});
    const ui::Point origin = containerView_->frame().origin;
    containerView_->setFrame({origin.x, origin.y, content.width + padding_.left + padding_.right,
                              content.height + padding_.top + padding_.bottom});
}

void VLToolTip::setArrowOffset(double offset) {
    arrowOffset_ = offset;
    setNeedsLayout();
}

void VLToolTip::setBorderColor(const ui::Color& color) {
    borderColor_ = color;
    layer()->setNeedsDisplay();
}

// MARK: Presentation

void VLToolTip::stopAnimations() {
    if (isAnimating_) {
        ++animationGeneration_;
        spring::removeAllAnimations(*layer());
        layer()->setTransform(ui::Transform3D::identity());
        isAnimating_ = false;
    }
}

void VLToolTip::presentFromRect(const ui::Rect& rect, const std::shared_ptr<ui::View>& inView, bool animated) {
    stopAnimations();
    auto self = std::static_pointer_cast<VLToolTip>(shared_from_this());
    if (inView) {
        inView->addSubview(self);
    }
    resizeContainerViewToContentSizeWithPadding();
    positionTooltipForArrowDirection(arrowDirection_, rect, inView, true);
    isShowing_ = true;
    updateShapeLayer();
    if (animated) {
        isAnimating_ = true;
        const unsigned long generation = ++animationGeneration_;
        layer()->setTransform(ui::Transform3D::makeScale(0.1, 0.1, 1));
        // A springy scale-up from the arrow's tip.
        auto grow = std::make_shared<spring::SpringAnimation>();
        grow->springSpeed = kSpringSpeed;
        grow->springBounciness = kSpringBounciness;
        grow->targetValue = {1, 1};
        std::weak_ptr<VLToolTip> weak = self;
        grow->completionBlock = [weak, generation](const std::shared_ptr<spring::Animation>&, bool) {
            auto tip = weak.lock();
            if (tip && tip->animationGeneration_ == generation) {
                tip->isAnimating_ = false;
            }
        };
        spring::addAnimation(*layer(), grow, kAnimationKey);
    }
    if (auto d = delegate()) {
        d->tooltipDidPresent(*this);
    }
}

void VLToolTip::presentFromPoint(ui::Point point, const std::shared_ptr<ui::View>& inView, bool animated) {
    presentFromRect({point, {0, 0}}, inView, animated);
}

void VLToolTip::presentFromView(const std::shared_ptr<ui::View>& fromView, const std::shared_ptr<ui::View>& inView,
                                double margin, bool animated) {
    fromView_ = fromView;
    inView_ = inView;
    ui::Rect rect = ui::Rect::zero();
    if (auto superview = fromView ? fromView->superview() : nullptr) {
        const ui::Rect f = fromView->frame();
        const ui::Rect grown{f.origin.x - margin, f.origin.y - margin, f.size.width + 2 * margin,
                             f.size.height + 2 * margin};
        rect = inView ? superview->convertRectToView(grown, inView.get()) : grown;
    }
    presentFromRect(rect, inView, animated);
}

void VLToolTip::presentFromView(const std::shared_ptr<ui::View>& fromView, const std::shared_ptr<ui::View>& inView,
                                bool animated) {
    presentFromView(fromView, inView, arrowMargin_, animated);
}

void VLToolTip::presentFromView(const std::shared_ptr<ui::View>& fromView, bool animated) {
    presentFromView(fromView, fromView ? fromView->superview() : nullptr, arrowMargin_, animated);
}

void VLToolTip::setupFromView(const std::shared_ptr<ui::View>& fromView) {
    stopObservingFromView();
    fromView_ = fromView;
    observedView_ = fromView;
    if (fromView) {
        std::weak_ptr<VLToolTip> weak = std::static_pointer_cast<VLToolTip>(shared_from_this());
        positionObservation_ = fromView->layer()->observePosition([weak](ui::Point oldPosition, ui::Point newPosition) {
            if (auto self = weak.lock()) {
                self->fromViewDidMove(oldPosition, newPosition);
            }
        });
    }
}

void VLToolTip::stopObservingFromView() {
    positionObservation_.remove();
    observedView_.reset();
}

void VLToolTip::fromViewDidMove(ui::Point oldPosition, ui::Point newPosition) {
    auto observed = observedView_.lock();
    if (!attachedToView_ || !observed || observed != fromView_) {
        return;
    }
    const double dx = newPosition.x - oldPosition.x;
    const double dy = newPosition.y - oldPosition.y;
    if (dx == 0 && dy == 0) {
        return;
    }
    if (isAnimating_) {
        const ui::Rect f = frame();
        setFrame({f.origin.x + dx, f.origin.y + dy, f.size.width, f.size.height});
    } else {
        presentFromNewPosition();
    }
}

void VLToolTip::presentFromNewPosition() {
    presentFromView(fromView_, inView_.lock(), false);
}

// MARK: Dismissal

void VLToolTip::cleanupForDismissal() {
    removeFromSuperview();
    layer()->setTransform(ui::Transform3D::makeScale(1, 1, 1));
}

void VLToolTip::dismissAnimated(bool animated) {
    cancelDismissTimer();
    stopAnimations();
    isShowing_ = false;
    auto self = std::static_pointer_cast<VLToolTip>(shared_from_this());
    if (animated) {
        isAnimating_ = true;
        const unsigned long generation = ++animationGeneration_;
        // A short swell, then a quick shrink into the arrow's tip; each stage goes on whether or not the one
        // before finished. The holding view keeps the tooltip until the end (the layer's animations hold it
        // weakly: they belong to it).
        std::weak_ptr<VLToolTip> weak = self;
        auto swell = std::make_shared<spring::TimedAnimation>();
        swell->seconds = kDismissStageDuration;
        swell->targetValue = {1.05, 1.05};
        swell->completionBlock = [weak, generation](const std::shared_ptr<spring::Animation>&, bool) {
            auto tip = weak.lock();
            if (!tip || tip->animationGeneration_ != generation) {
                return;
            }
            auto shrink = std::make_shared<spring::TimedAnimation>();
            shrink->seconds = kDismissStageDuration;
            shrink->targetValue = {0.01, 0.01};
            shrink->completionBlock = [weak, generation](const std::shared_ptr<spring::Animation>&, bool) {
                auto tip = weak.lock();
                if (!tip || tip->animationGeneration_ != generation) {
                    return;
                }
                tip->cleanupForDismissal();
                tip->isAnimating_ = false;
            };
            spring::addAnimation(*tip->layer(), shrink, kAnimationKey);
        };
        spring::addAnimation(*layer(), swell, kAnimationKey);
    } else {
        cleanupForDismissal();
    }
    stopObservingFromView();
    fromView_ = nullptr;
    if (auto d = delegate()) {
        d->tooltipDidDismiss(*this);
    }
}

void VLToolTip::dismissInTimeInterval(double seconds, bool animated) {
    cancelDismissTimer();
    auto self = std::static_pointer_cast<VLToolTip>(shared_from_this());
    // The timer holds the tooltip until it fires or is cancelled.
    dismissTimer_ = ns::Timer::scheduledTimerWithTimeInterval(seconds, false, [self, animated](ns::Timer&) {
        self->dismissTimer_ = nullptr;
        self->dismissAnimated(animated);
    });
}

void VLToolTip::cancelDismissTimer() {
    if (dismissTimer_) {
        dismissTimer_->invalidate();
        dismissTimer_ = nullptr;
    }
}

void VLToolTip::didTap() {
    auto keep = std::static_pointer_cast<VLToolTip>(shared_from_this());
    if (auto d = delegate()) {
        d->tooltipWillBeTapped(*this);
    }
    if (auto d = delegate()) {
        d->tooltipWasTapped(*this);
    }
    if (dismissesOnTap_) {
        dismiss();
    }
}

void VLToolTip::setHasShadow(bool hasShadow) {
    hasShadow_ = hasShadow;
    auto l = layer();
    if (hasShadow) {
        l->setMasksToBounds(false);
        l->setShadowOffset({0, 2});
        l->setShadowRadius(3);
        l->setShadowOpacity(0.15);
        l->setShadowColor(ui::Color::blackColor());
    } else {
        l->setShadowOffset({0, 0});
        l->setShadowRadius(0);
        l->setShadowOpacity(0);
        l->setShadowColor(ui::Color::clearColor());
    }
}

// MARK: Geometry

bool VLToolTip::positionTooltipForArrowDirection(VLToolTipArrowDirection d, const ui::Rect& r,
                                                 const std::shared_ptr<ui::View>& inView, bool force) {
    const ui::Size container = containerView_->bounds().size;
    double w = container.width;
    double h = container.height;
    if (vertical(d)) {
        h += arrowHeight_;
    } else {
        w += arrowHeight_;
    }
    ui::Rect c0;
    ui::Point o;
    switch (d) {
    case VLToolTipArrowDirectionDown:
        c0 = {r.midX() - w / 2, r.minY() - h, w, h};
        break;
    case VLToolTipArrowDirectionUp:
        c0 = {r.midX() - w / 2, r.maxY(), w, h};
        o = {0, arrowHeight_};
        break;
    case VLToolTipArrowDirectionLeft:
        c0 = {r.maxX(), r.midY() - h / 2, w, h};
        o = {arrowHeight_, 0};
        break;
    case VLToolTipArrowDirectionRight:
        c0 = {r.minX() - w, r.midY() - h / 2, w, h};
        break;
    }
    const ui::Rect bounds = inView ? inView->bounds() : ui::Rect::zero();
    ui::Rect area = bounds;
    if (auto scroll = std::dynamic_pointer_cast<ui::ScrollView>(inView)) {
        area.origin = {0, 0};
        if (scrollViewParentClipsToContentSize_) {
            area.size = scroll->contentSize();
        }
    }
    const ui::Rect unlimitedFrom = area;
    area = area.inset(margin_);
    if (force && (this->bounds().size.width == 0 || this->bounds().size.height == 0)) {
        const double big = std::numeric_limits<double>::max();
        const double endless = std::numeric_limits<double>::infinity();
        area = {unlimitedFrom.origin.x - big, unlimitedFrom.origin.y - big, endless, endless};
        std::fprintf(stderr, "Tooltip couldn't fit with any of the permitted arrow directions, removing margin and "
                             "using highest priority arrow direction\n");
    }
    auto place = [&](const ui::Rect& frame) {
        setFrame(frame);
        containerView_->setFrame({o, container});
        return true;
    };
    if (area.contains(c0)) {
        return place(c0);
    }
    arrowOffset_ = 0;
    ui::Rect c = c0;
    if (vertical(d)) {
        if (area.minX() >= c.minX()) {
            c.origin.x = margin_.left;
        }
        if (c.maxX() >= area.maxX()) {
            c.origin.x = bounds.maxX() - w - margin_.right;
        }
    } else {
        if (area.minY() >= c.minY()) {
            c.origin.y = margin_.top;
        }
        if (c.maxY() >= area.maxY()) {
            c.origin.y = bounds.maxY() - h - margin_.bottom;
        }
    }
    if (area.contains(c)) {
        arrowOffset_ = vertical(d) ? c0.origin.x - c.origin.x : c0.origin.y - c.origin.y;
        const double limit = (vertical(d) ? c.size.width : c.size.height) / 2 - cornerRadius_ - arrowHeight_;
        if (arrowOffset_ < -limit) {
            arrowOffset_ = -limit;
        } else if (arrowOffset_ > limit) {
            arrowOffset_ = limit;
        } else {
            setNeedsLayout();
            return place(c);
        }
    }
    if (force) {
        return place(c0);
    }
    return false;
}

void VLToolTip::updateShapeLayer() {
    if (!isShowing_) {
        return;
    }
    const double W = bounds().size.width;
    const double H = bounds().size.height;
    const double c = cornerRadius_;
    const double a = arrowHeight_;
    const auto d = arrowDirection_;
    const double t = d == VLToolTipArrowDirectionUp ? a : 0;
    const double b = d == VLToolTipArrowDirectionDown ? a : 0;
    const double l = d == VLToolTipArrowDirectionLeft ? a : 0;
    const double r = d == VLToolTipArrowDirectionRight ? a : 0;
    const double p = (vertical(d) ? W : H) / 2 + arrowOffset_;
    constexpr double pi = std::numbers::pi;
    ui::Point pivot;
    ui::BezierPath path;
    path.moveToPoint({c + l, t});
    if (d == VLToolTipArrowDirectionUp) {
        path.addLineToPoint({p - a + 5, t});
        path.addLineToPoint({p + 10, 0});
        path.addLineToPoint({p + a - 5, t});
        pivot = {p / W, 0};
    }
    path.addLineToPoint({W - c - r, t});
    path.addArcWithCenter({W - c - r, c + t}, c, 3 * pi / 2, 0, true);
    if (d == VLToolTipArrowDirectionRight) {
        path.addLineToPoint({W - r, p - a});
        path.addLineToPoint({W, p});
        path.addLineToPoint({W - r, p + a});
        pivot = {1, p / H};
    }
    path.addLineToPoint({W - r, H - c - b});
    path.addArcWithCenter({W - c - r, H - c - b}, c, 0, pi / 2, true);
    if (d == VLToolTipArrowDirectionDown) {
        path.addLineToPoint({p + a, H - b});
        path.addLineToPoint({p, H});
        path.addLineToPoint({p - a, H - b});
        pivot = {p / W, 1};
    }
    path.addLineToPoint({c + l, H - b});
    path.addArcWithCenter({c + l, H - c - b}, c, pi / 2, pi, true);
    if (d == VLToolTipArrowDirectionLeft) {
        path.addLineToPoint({l, p + a});
        path.addLineToPoint({l / 2, p + a / 2});
        path.addCurveToPoint({l, p - a}, {0, p}, {0, p});
        path.addLineToPoint({l / 2, p - a / 2});
        path.addLineToPoint({l, p - a});
        pivot = {0, p / H};
    }
    path.addLineToPoint({l, c + t});
    path.addArcWithCenter({c + l, c + t}, c, pi, 3 * pi / 2, true);
    path.closePath();
    shapeLayer_->setPath(path);
    shapeLayer_->setFillColor(color_);
    shapeLayer_->setStrokeColor(borderColor_);
    shapeLayer_->setFrame({0, 0, 100, 30});
    shapeLayer_->setMasksToBounds(false);
    setFrameAnchorPoint(pivot);
}

void VLToolTip::setFrameAnchorPoint(ui::Point anchor) {
    auto l = layer();
    const ui::Size size = l->bounds().size;
    const ui::AffineTransform transform = l->affineTransform();
    const ui::Point oldAnchor = l->anchorPoint();
    const ui::Point newPoint = transform.apply(ui::Point{size.width * anchor.x, size.height * anchor.y});
    const ui::Point oldPoint = transform.apply(ui::Point{size.width * oldAnchor.x, size.height * oldAnchor.y});
    const ui::Point position = l->position();
    l->setPosition({position.x - oldPoint.x + newPoint.x, position.y - oldPoint.y + newPoint.y});
    l->setAnchorPoint(anchor);
}

ui::Size VLToolTip::maximumContentViewSizeInView(const ui::View& view) const {
    return maximumContentViewSizeInView(view, padding_, margin_);
}

ui::Size VLToolTip::maximumContentViewSizeWithDefaultPaddingAndMarginsInView(const ui::View& view) {
    return maximumContentViewSizeInView(view, VLTooltipDefaultPadding, VLTooltipDefaultMargin);
}

ui::Size VLToolTip::maximumContentViewSizeInView(const ui::View& view, const ui::EdgeInsets& padding,
                                                 const ui::EdgeInsets& margin) {
    const ui::Rect inner = view.bounds().inset(padding);
    return {inner.size.width - margin.left - margin.right, inner.size.height - margin.top - margin.bottom};
}
