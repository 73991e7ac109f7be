#pragma once
// A view whose bounds origin (the content offset) moves over a larger content: insets, paging, bouncing,
// zooming and a defined motion model (ScrollDeceleration). Drags come from the pan gesture or from tests
// through beginDragging/dragBy/endDragging; the delegate hears every step in the platform's order.

#include "UIKit/Controls/ScrollDeceleration.h"
#include "UIKit/Controls/ScrollViewDelegate.h"
#include "UIKit/Core/View.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace ui {

class GestureRecognizer;
class RefreshControl;

enum ScrollViewContentInsetAdjustmentBehavior : long {
    ScrollViewContentInsetAdjustmentAutomatic = 0,
    ScrollViewContentInsetAdjustmentScrollableAxes = 1,
    ScrollViewContentInsetAdjustmentNever = 2,
    ScrollViewContentInsetAdjustmentAlways = 3,
};

enum ScrollViewKeyboardDismissMode : long {
    ScrollViewKeyboardDismissModeNone = 0,
    ScrollViewKeyboardDismissModeOnDrag = 1,
    ScrollViewKeyboardDismissModeInteractive = 2,
};

enum ScrollViewIndicatorStyle : long {
    ScrollViewIndicatorStyleDefault = 0,
    ScrollViewIndicatorStyleBlack = 1,
    ScrollViewIndicatorStyleWhite = 2,
};

class ScrollView : public View {
public:
    ScrollView();
    explicit ScrollView(const Rect& frame);
    ~ScrollView() override;

    [[nodiscard]] std::string className() const override { return "UIScrollView"; }

    [[nodiscard]] std::shared_ptr<ScrollViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<ScrollViewDelegate> delegate);

    [[nodiscard]] Size contentSize() const { return contentSize_; }
    void setContentSize(Size size);
    [[nodiscard]] Point contentOffset() const { return bounds().origin; }
    // Moves the content; tells the delegate (didScroll). Animated moves apply at once and report
    // didEndScrollingAnimation on a later turn of the run loop.
    void setContentOffset(Point offset);
    void setContentOffset(Point offset, bool animated);
    [[nodiscard]] EdgeInsets contentInset() const { return contentInset_; }
    void setContentInset(const EdgeInsets& insets);
    // contentInset plus the safe area the adjustment behaviour adds.
    [[nodiscard]] EdgeInsets adjustedContentInset() const;
    [[nodiscard]] ScrollViewContentInsetAdjustmentBehavior contentInsetAdjustmentBehavior() const {
        return insetBehavior_;
    }
    void setContentInsetAdjustmentBehavior(ScrollViewContentInsetAdjustmentBehavior behavior);
    [[nodiscard]] EdgeInsets scrollIndicatorInsets() const { return scrollIndicatorInsets_; }
    void setScrollIndicatorInsets(const EdgeInsets& insets) { scrollIndicatorInsets_ = insets; }

    // The offsets the content rests between (before bouncing).
    [[nodiscard]] Point minimumContentOffset() const;
    [[nodiscard]] Point maximumContentOffset() const;
    [[nodiscard]] Point clampedContentOffset(Point offset) const;

    [[nodiscard]] bool isScrollEnabled() const { return scrollEnabled_; }
    void setScrollEnabled(bool enabled) { scrollEnabled_ = enabled; }
    [[nodiscard]] bool isPagingEnabled() const { return pagingEnabled_; }
    void setPagingEnabled(bool enabled) { pagingEnabled_ = enabled; }
    [[nodiscard]] bool bounces() const { return bounces_; }
    void setBounces(bool bounces) { bounces_ = bounces; }
    [[nodiscard]] bool alwaysBounceVertical() const { return alwaysBounceVertical_; }
    void setAlwaysBounceVertical(bool value) { alwaysBounceVertical_ = value; }
    [[nodiscard]] bool alwaysBounceHorizontal() const { return alwaysBounceHorizontal_; }
    void setAlwaysBounceHorizontal(bool value) { alwaysBounceHorizontal_ = value; }
    [[nodiscard]] bool isDirectionalLockEnabled() const { return directionalLock_; }
    void setDirectionalLockEnabled(bool value) { directionalLock_ = value; }
    [[nodiscard]] bool showsVerticalScrollIndicator() const { return showsVertical_; }
    void setShowsVerticalScrollIndicator(bool value) { showsVertical_ = value; }
    [[nodiscard]] bool showsHorizontalScrollIndicator() const { return showsHorizontal_; }
    void setShowsHorizontalScrollIndicator(bool value) { showsHorizontal_ = value; }
    [[nodiscard]] ScrollViewIndicatorStyle indicatorStyle() const { return indicatorStyle_; }
    void setIndicatorStyle(ScrollViewIndicatorStyle style) { indicatorStyle_ = style; }
    [[nodiscard]] ScrollViewDecelerationRate decelerationRate() const { return decelerationRate_; }
    void setDecelerationRate(ScrollViewDecelerationRate rate) { decelerationRate_ = rate; }
    [[nodiscard]] ScrollViewKeyboardDismissMode keyboardDismissMode() const { return keyboardDismissMode_; }
    void setKeyboardDismissMode(ScrollViewKeyboardDismissMode mode) { keyboardDismissMode_ = mode; }
    [[nodiscard]] bool scrollsToTop() const { return scrollsToTop_; }
    void setScrollsToTop(bool value) { scrollsToTop_ = value; }
    [[nodiscard]] bool delaysContentTouches() const { return delaysContentTouches_; }
    void setDelaysContentTouches(bool value) { delaysContentTouches_ = value; }
    [[nodiscard]] bool canCancelContentTouches() const { return canCancelContentTouches_; }
    void setCanCancelContentTouches(bool value) { canCancelContentTouches_ = value; }

    [[nodiscard]] bool isTracking() const { return dragging_; }
    [[nodiscard]] bool isDragging() const { return dragging_; }
    [[nodiscard]] bool isDecelerating() const { return decelerating_; }

    // Drag entry points (the pan gesture and tests). Translations move the finger: the content follows it,
    // so the offset moves the other way. `velocity` is the offset's velocity in points per millisecond.
    void beginDragging();
    void dragBy(Vector fingerTranslation);
    void endDragging(Point velocity);
    // Whether a drag along the axis moves the content (it is larger than the view, or bounces always).
    [[nodiscard]] bool canScrollHorizontally() const;
    [[nodiscard]] bool canScrollVertically() const;
    // The offset a release at the current offset with `velocity` comes to rest at (paging and clamping
    // applied), before the delegate may change it.
    [[nodiscard]] virtual Point targetContentOffsetForVelocity(Point velocity) const;

    // Scrolls the least needed to show `rect` (content coordinates).
    void scrollRectToVisible(const Rect& rect, bool animated);
    // What a tap on the status bar does; returns whether it scrolled.
    bool scrollToTop();
    void flashScrollIndicators() {}

    // Zooming through the delegate's viewForZoomingInScrollView.
    [[nodiscard]] double minimumZoomScale() const { return minimumZoomScale_; }
    void setMinimumZoomScale(double scale) { minimumZoomScale_ = scale; }
    [[nodiscard]] double maximumZoomScale() const { return maximumZoomScale_; }
    void setMaximumZoomScale(double scale) { maximumZoomScale_ = scale; }
    [[nodiscard]] double zoomScale() const { return zoomScale_; }
    void setZoomScale(double scale, bool animated = false);
    // Zooms so that `rect` (in the zooming view's coordinates) fills the bounds as far as the scales allow.
    void zoomToRect(const Rect& rect, bool animated);
    [[nodiscard]] bool isZooming() const { return false; }
    [[nodiscard]] bool bouncesZoom() const { return bouncesZoom_; }
    void setBouncesZoom(bool value) { bouncesZoom_ = value; }

    // The pan recogniser that drives dragging, made on first use or when the view enters a window: a pan
    // feeding beginDragging/dragBy/endDragging unless a factory was installed.
    using PanGestureFactory = std::function<std::shared_ptr<GestureRecognizer>(ScrollView& scrollView)>;
    static void setPanGestureFactory(PanGestureFactory factory);
    [[nodiscard]] std::shared_ptr<GestureRecognizer> panGestureRecognizer();
    void didMoveToWindow() override;

    [[nodiscard]] const std::shared_ptr<RefreshControl>& refreshControl() const { return refreshControl_; }
    void setRefreshControl(std::shared_ptr<RefreshControl> control);

    void safeAreaInsetsDidChange() override;
    void layoutSubviews() override;

protected:
    // Called after every change of the offset, before the delegate hears of it (subclasses retile).
    virtual void contentOffsetDidChange() {}
    virtual void adjustedContentInsetDidChange();
    // Where reused content views go among the subviews: above `background` and the refresh control at the
    // bottom, below everything else.
    [[nodiscard]] std::size_t contentInsertionIndex(const std::shared_ptr<View>& background) const;

private:
    [[nodiscard]] std::shared_ptr<GestureRecognizer> makePanGestureRecognizer();

    void applyOffset(Point offset);
    void finishDeceleration();
    void cancelDeceleration();
    void updateAdjustedInset();
    [[nodiscard]] double rubberBand(double proposed, double min, double max) const;

    std::weak_ptr<ScrollViewDelegate> delegate_;
    Size contentSize_;
    EdgeInsets contentInset_;
    EdgeInsets lastAdjustedInset_;
    EdgeInsets scrollIndicatorInsets_;
    ScrollViewContentInsetAdjustmentBehavior insetBehavior_ = ScrollViewContentInsetAdjustmentAutomatic;
    bool scrollEnabled_ = true;
    bool pagingEnabled_ = false;
    bool bounces_ = true;
    bool alwaysBounceVertical_ = false;
    bool alwaysBounceHorizontal_ = false;
    bool directionalLock_ = false;
    bool showsVertical_ = true;
    bool showsHorizontal_ = true;
    ScrollViewIndicatorStyle indicatorStyle_ = ScrollViewIndicatorStyleDefault;
    ScrollViewDecelerationRate decelerationRate_ = ScrollViewDecelerationRateNormal;
    ScrollViewKeyboardDismissMode keyboardDismissMode_ = ScrollViewKeyboardDismissModeNone;
    bool scrollsToTop_ = true;
    bool delaysContentTouches_ = true;
    bool canCancelContentTouches_ = true;
    bool dragging_ = false;
    bool decelerating_ = false;
    Point dragStartOffset_;
    std::uint64_t decelerationTimer_ = 0;
    double minimumZoomScale_ = 1;
    double maximumZoomScale_ = 1;
    double zoomScale_ = 1;
    bool bouncesZoom_ = true;
    std::shared_ptr<RefreshControl> refreshControl_;
    std::shared_ptr<GestureRecognizer> panGestureRecognizer_;
};

} // namespace ui
