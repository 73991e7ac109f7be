#include "UIKit/Controls/ScrollView.h"

#include "Foundation/Dispatch/RunLoop.h"
#include "UIKit/Controllers/PanGestureRecognizer.h"
#include "UIKit/Controls/RefreshControl.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {
ScrollView::PanGestureFactory& panFactorySlot() {
    static ScrollView::PanGestureFactory factory;
    return factory;
}
constexpr double kScrollAnimationDuration = 0.3;

// The scroll view's own pan: it gives up a movement mostly along an axis the view cannot scroll, so that
// horizontal swipes on the rows of a vertical list stay with the rows.
class ScrollPanGestureRecognizer final : public PanGestureRecognizer {
public:
    explicit ScrollPanGestureRecognizer(std::weak_ptr<ScrollView> scrollView) : scrollView_(std::move(scrollView)) {}

protected:
    void touchesMoved(const TouchSet& touches, const std::shared_ptr<Event>& event) override {
        if (state() == GestureRecognizerStatePossible) {
            const Point now = locationInView(nullptr);
            if (PanGestureRecognizer::shouldBeginWith(startLocation(), now)) {
                auto scrollView = scrollView_.lock();
                const bool horizontal = std::abs(now.x - startLocation().x) > std::abs(now.y - startLocation().y);
                if (!scrollView ||
                    !(horizontal ? scrollView->canScrollHorizontally() : scrollView->canScrollVertically())) {
                    setState(GestureRecognizerStateFailed);
                    return;
                }
            }
        }
        PanGestureRecognizer::touchesMoved(touches, event);
    }

private:
    std::weak_ptr<ScrollView> scrollView_;
};
constexpr double kPagingSettleDuration = 0.3;
} // namespace

ScrollView::ScrollView() : ScrollView(Rect::zero()) {}

ScrollView::ScrollView(const Rect& frame) : View(frame) {
    setClipsToBounds(true);
    lastAdjustedInset_ = adjustedContentInset();
}

ScrollView::~ScrollView() {
    if (decelerationTimer_ != 0) {
        ns::RunLoop::main().cancel(decelerationTimer_);
    }
}

void ScrollView::setDelegate(std::weak_ptr<ScrollViewDelegate> delegate) {
    delegate_ = std::move(delegate);
}

void ScrollView::setContentSize(Size size) {
    if (contentSize_ == size) {
        return;
    }
    contentSize_ = size;
    setNeedsLayout();
}

void ScrollView::applyOffset(Point offset) {
    Rect b = bounds();
    if (b.origin == offset) {
        return;
    }
    b.origin = offset;
    View::setBounds(b);
    setNeedsLayout();
    contentOffsetDidChange();
    if (auto d = delegate()) {
        d->scrollViewDidScroll(*this);
    }
}

void ScrollView::setContentOffset(Point offset) {
    applyOffset(offset);
}

void ScrollView::setContentOffset(Point offset, bool animated) {
    if (!animated) {
        applyOffset(offset);
        return;
    }
    std::weak_ptr<ScrollView> weak = std::dynamic_pointer_cast<ScrollView>(weak_from_this().lock());
    View::animateWithDuration(
        kScrollAnimationDuration, [&] { applyOffset(offset); },
        [weak](bool) {
            if (auto self = weak.lock()) {
                if (auto d = self->delegate()) {
                    d->scrollViewDidEndScrollingAnimation(*self);
                }
            }
        });
}

void ScrollView::setContentInset(const EdgeInsets& insets) {
    if (contentInset_ == insets) {
        return;
    }
    contentInset_ = insets;
    updateAdjustedInset();
    setNeedsLayout();
}

EdgeInsets ScrollView::adjustedContentInset() const {
    EdgeInsets a = contentInset_;
    if (insetBehavior_ == ScrollViewContentInsetAdjustmentNever) {
        return a;
    }
    const EdgeInsets safe = safeAreaInsets();
    const Rect b = bounds();
    const bool vertical = insetBehavior_ != ScrollViewContentInsetAdjustmentScrollableAxes ||
                          contentSize_.height > b.size.height || alwaysBounceVertical_;
    const bool horizontal = insetBehavior_ != ScrollViewContentInsetAdjustmentScrollableAxes ||
                            contentSize_.width > b.size.width || alwaysBounceHorizontal_;
    if (vertical) {
        a.top += safe.top;
        a.bottom += safe.bottom;
    }
    if (horizontal && insetBehavior_ != ScrollViewContentInsetAdjustmentAutomatic) {
        a.left += safe.left;
        a.right += safe.right;
    }
    return a;
}

void ScrollView::setContentInsetAdjustmentBehavior(ScrollViewContentInsetAdjustmentBehavior behavior) {
    insetBehavior_ = behavior;
    updateAdjustedInset();
}

void ScrollView::updateAdjustedInset() {
    const EdgeInsets now = adjustedContentInset();
    if (now == lastAdjustedInset_) {
        return;
    }
    const EdgeInsets before = lastAdjustedInset_;
    lastAdjustedInset_ = now;
    // Content resting at the top stays at the top when bars above it change the inset.
    if (contentOffset().y == -before.top) {
        setContentOffset({contentOffset().x, -now.top});
    }
    adjustedContentInsetDidChange();
}

void ScrollView::adjustedContentInsetDidChange() {
    if (auto d = delegate()) {
        d->scrollViewDidChangeAdjustedContentInset(*this);
    }
}

void ScrollView::safeAreaInsetsDidChange() {
    View::safeAreaInsetsDidChange();
    updateAdjustedInset();
}

void ScrollView::layoutSubviews() {
    View::layoutSubviews();
    updateAdjustedInset();
    if (refreshControl_) {
        const Rect b = bounds();
        refreshControl_->setFrame(
            {0, -adjustedContentInset().top - RefreshControl::kHeight, b.size.width, RefreshControl::kHeight});
    }
}

Point ScrollView::minimumContentOffset() const {
    const EdgeInsets in = adjustedContentInset();
    return {-in.left, -in.top};
}

Point ScrollView::maximumContentOffset() const {
    const EdgeInsets in = adjustedContentInset();
    const Rect b = bounds();
    const Point min = minimumContentOffset();
    return {std::max(min.x, contentSize_.width + in.right - b.size.width),
            std::max(min.y, contentSize_.height + in.bottom - b.size.height)};
}

Point ScrollView::clampedContentOffset(Point offset) const {
    const Point min = minimumContentOffset();
    const Point max = maximumContentOffset();
    return {std::clamp(offset.x, min.x, max.x), std::clamp(offset.y, min.y, max.y)};
}

double ScrollView::rubberBand(double proposed, double min, double max) const {
    // Past an edge the content follows the finger at half speed while bouncing is on.
    if (proposed < min) {
        return bounces_ ? min - (min - proposed) / 2 : min;
    }
    if (proposed > max) {
        return bounces_ ? max + (proposed - max) / 2 : max;
    }
    return proposed;
}

void ScrollView::cancelDeceleration() {
    if (decelerationTimer_ != 0) {
        ns::RunLoop::main().cancel(decelerationTimer_);
        decelerationTimer_ = 0;
    }
    decelerating_ = false;
}

void ScrollView::beginDragging() {
    if (!scrollEnabled_ || dragging_) {
        return;
    }
    cancelDeceleration();
    dragging_ = true;
    dragStartOffset_ = contentOffset();
    if (keyboardDismissMode_ != ScrollViewKeyboardDismissModeNone) {
        endEditing(true);
    }
    if (auto d = delegate()) {
        d->scrollViewWillBeginDragging(*this);
    }
}

void ScrollView::dragBy(Vector t) {
    if (!dragging_) {
        return;
    }
    const Point current = contentOffset();
    const Point min = minimumContentOffset();
    const Point max = maximumContentOffset();
    // Undo the rubber band of the current offset so that half-speed applies only to the part past the edge.
    auto unband = [&](double v, double lo, double hi) {
        if (!bounces_) {
            return v;
        }
        return v < lo ? lo - (lo - v) * 2 : (v > hi ? hi + (v - hi) * 2 : v);
    };
    const bool canScrollX = canScrollHorizontally();
    const bool canScrollY = canScrollVertically();
    Point next = current;
    if (canScrollX) {
        next.x = rubberBand(unband(current.x, min.x, max.x) - t.dx, min.x, max.x);
    }
    if (canScrollY) {
        next.y = rubberBand(unband(current.y, min.y, max.y) - t.dy, min.y, max.y);
    }
    applyOffset(next);
}

Point ScrollView::targetContentOffsetForVelocity(Point velocity) const {
    const Point offset = contentOffset();
    if (pagingEnabled_) {
        const Size page = bounds().size;
        const Point min = minimumContentOffset();
        auto axis = [&](double value, double v, double length, double start, double minOffset, double content) {
            if (length <= 0) {
                return value;
            }
            const long count = std::max(1L, static_cast<long>(std::ceil(content / length - 1e-9)));
            const long startPage = std::lround((start - minOffset) / length);
            const long target = ScrollDeceleration::pagingTarget(value - minOffset, v, length, startPage, count);
            return minOffset + static_cast<double>(target) * length;
        };
        Point target{axis(offset.x, velocity.x, page.width, dragStartOffset_.x, min.x, contentSize_.width),
                     axis(offset.y, velocity.y, page.height, dragStartOffset_.y, min.y, contentSize_.height)};
        return clampedContentOffset(target);
    }
    return clampedContentOffset(ScrollDeceleration::projectedOffset(offset, velocity, decelerationRate_));
}

void ScrollView::endDragging(Point velocity) {
    if (!dragging_) {
        return;
    }
    auto keepAlive = weak_from_this().lock();
    Point target = targetContentOffsetForVelocity(velocity);
    if (auto d = delegate()) {
        d->scrollViewWillEndDragging(*this, velocity, target);
    }
    dragging_ = false;
    if (refreshControl_) {
        refreshControl_->pullReleased(minimumContentOffset().y - contentOffset().y);
    }
    const Point landing = clampedContentOffset(target);
    const bool willDecelerate = landing != contentOffset();
    if (auto d = delegate()) {
        d->scrollViewDidEndDragging(*this, willDecelerate);
    }
    if (!willDecelerate) {
        return;
    }
    decelerating_ = true;
    if (auto d = delegate()) {
        d->scrollViewWillBeginDecelerating(*this);
    }
    // The motion's end value applies at once; it is reported as over once its duration has passed.
    applyOffset(landing);
    double duration =
        pagingEnabled_ ? kPagingSettleDuration : ScrollDeceleration::duration(velocity, decelerationRate_);
    if (!View::areAnimationsEnabled()) {
        duration = 0;
    }
    std::weak_ptr<ScrollView> weak = std::dynamic_pointer_cast<ScrollView>(keepAlive);
    decelerationTimer_ = ns::RunLoop::main().scheduleAfter(duration, [weak] {
        if (auto self = weak.lock()) {
            self->decelerationTimer_ = 0;
            self->finishDeceleration();
        }
    });
}

void ScrollView::finishDeceleration() {
    if (!decelerating_) {
        return;
    }
    decelerating_ = false;
    if (auto d = delegate()) {
        d->scrollViewDidEndDecelerating(*this);
    }
}

void ScrollView::scrollRectToVisible(const Rect& rect, bool animated) {
    const Rect b = bounds();
    Point offset = b.origin;
    if (rect.maxX() > b.maxX()) {
        offset.x = rect.maxX() - b.size.width;
    }
    if (rect.minX() < offset.x) {
        offset.x = rect.minX();
    }
    if (rect.maxY() > b.maxY()) {
        offset.y = rect.maxY() - b.size.height;
    }
    if (rect.minY() < offset.y) {
        offset.y = rect.minY();
    }
    setContentOffset(clampedContentOffset(offset), animated);
}

bool ScrollView::scrollToTop() {
    if (!scrollsToTop_) {
        return false;
    }
    if (auto d = delegate()) {
        if (d->scrollViewShouldScrollToTop(*this) == false) {
            return false;
        }
    }
    const Point top{contentOffset().x, minimumContentOffset().y};
    applyOffset(top);
    if (auto d = delegate()) {
        d->scrollViewDidScrollToTop(*this);
    }
    return true;
}

void ScrollView::setZoomScale(double scale, bool) {
    auto d = delegate();
    auto view = d ? d->viewForZoomingInScrollView(*this) : nullptr;
    const double clamped = std::clamp(scale, minimumZoomScale_, std::max(minimumZoomScale_, maximumZoomScale_));
    if (!view) {
        return;
    }
    if (clamped == zoomScale_ && view->transform() == AffineTransform::makeScale(clamped, clamped)) {
        return;
    }
    const Size unscaled = view->bounds().size;
    zoomScale_ = clamped;
    view->setTransform(AffineTransform::makeScale(clamped, clamped));
    // The zoomed view sits at the content's origin; the content grows with it.
    view->setCenter({unscaled.width * clamped / 2, unscaled.height * clamped / 2});
    contentSize_ = {unscaled.width * clamped, unscaled.height * clamped};
    applyOffset(clampedContentOffset(contentOffset()));
    setNeedsLayout();
    d->scrollViewDidZoom(*this);
}

void ScrollView::zoomToRect(const Rect& rect, bool animated) {
    const Size b = bounds().size;
    if (rect.size.width <= 0 || rect.size.height <= 0) {
        return;
    }
    const double scale = std::min(b.width / rect.size.width, b.height / rect.size.height);
    setZoomScale(scale, animated);
    const Point centre{rect.midX() * zoomScale_, rect.midY() * zoomScale_};
    setContentOffset(clampedContentOffset({centre.x - b.width / 2, centre.y - b.height / 2}), animated);
}

void ScrollView::setPanGestureFactory(PanGestureFactory factory) {
    panFactorySlot() = std::move(factory);
}

std::shared_ptr<GestureRecognizer> ScrollView::panGestureRecognizer() {
    if (!panGestureRecognizer_) {
        panGestureRecognizer_ = panFactorySlot() ? panFactorySlot()(*this) : makePanGestureRecognizer();
        if (panGestureRecognizer_) {
            addGestureRecognizer(panGestureRecognizer_);
        }
    }
    return panGestureRecognizer_;
}

bool ScrollView::canScrollHorizontally() const {
    return contentSize_.width > bounds().size.width || alwaysBounceHorizontal_ ||
           maximumContentOffset().x > minimumContentOffset().x;
}

bool ScrollView::canScrollVertically() const {
    return contentSize_.height > bounds().size.height || alwaysBounceVertical_ ||
           maximumContentOffset().y > minimumContentOffset().y;
}

std::shared_ptr<GestureRecognizer> ScrollView::makePanGestureRecognizer() {
    std::weak_ptr<ScrollView> weakSelf = selfAs<ScrollView>();
    auto pan = std::make_shared<ScrollPanGestureRecognizer>(weakSelf);
    pan->addTarget([weakSelf](GestureRecognizer& recognizer) {
        auto self = weakSelf.lock();
        auto& gesture = static_cast<PanGestureRecognizer&>(recognizer);
        if (!self) {
            return;
        }
        switch (gesture.state()) {
        case GestureRecognizerStateBegan:
            // The distance the pan needed to begin is not scrolled.
            self->beginDragging();
            gesture.setTranslation({}, nullptr);
            break;
        case GestureRecognizerStateChanged: {
            // Feed the movement since the last call, so the rubber band sees each step.
            const Point t = gesture.translationInView(nullptr);
            gesture.setTranslation({}, nullptr);
            self->dragBy({t.x, t.y});
            break;
        }
        case GestureRecognizerStateEnded: {
            // The finger's points per second become the offset's points per millisecond, the other way.
            const Point v = gesture.velocityInView(nullptr);
            self->endDragging({-v.x / 1000, -v.y / 1000});
            break;
        }
        case GestureRecognizerStateCancelled:
        case GestureRecognizerStateFailed:
            self->endDragging({0, 0});
            break;
        default:
            break;
        }
    });
    return pan;
}

void ScrollView::didMoveToWindow() {
    View::didMoveToWindow();
    if (window()) {
        (void)panGestureRecognizer();
    }
}

void ScrollView::setRefreshControl(std::shared_ptr<RefreshControl> control) {
    if (refreshControl_) {
        refreshControl_->removeFromSuperview();
    }
    refreshControl_ = std::move(control);
    if (refreshControl_) {
        insertSubview(refreshControl_, 0);
        setAlwaysBounceVertical(true);
    }
    setNeedsLayout();
}

std::size_t ScrollView::contentInsertionIndex(const std::shared_ptr<View>& background) const {
    std::size_t index = 0;
    const auto& subs = subviews();
    while (index < subs.size() && ((background && subs[index] == background) || subs[index] == refreshControl_)) {
        ++index;
    }
    return index;
}

} // namespace ui
