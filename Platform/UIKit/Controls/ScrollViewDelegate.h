#pragma once
// What a scroll view tells its delegate while it moves and zooms. Every method has an empty default body.

#include "UIKit/Core/Geometry.h"

#include <memory>
#include <optional>

namespace ui {

class ScrollView;
class View;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;

    virtual void scrollViewDidScroll(ScrollView& scrollView) {}
    virtual void scrollViewWillBeginDragging(ScrollView& scrollView) {}
    // `velocity` in points per millisecond; the delegate may change where the content comes to rest.
    virtual void scrollViewWillEndDragging(ScrollView& scrollView, Point velocity, Point& targetContentOffset) {}
    virtual void scrollViewDidEndDragging(ScrollView& scrollView, bool willDecelerate) {}
    virtual void scrollViewWillBeginDecelerating(ScrollView& scrollView) {}
    virtual void scrollViewDidEndDecelerating(ScrollView& scrollView) {}
    // After setContentOffset/scrollRectToVisible with animation finishes.
    virtual void scrollViewDidEndScrollingAnimation(ScrollView& scrollView) {}
    // nullopt: not implemented (a tap on the status bar scrolls to the top).
    virtual std::optional<bool> scrollViewShouldScrollToTop(ScrollView& scrollView) { return std::nullopt; }
    virtual void scrollViewDidScrollToTop(ScrollView& scrollView) {}
    // The view that zooms; null (the default) means the scroll view does not zoom.
    virtual std::shared_ptr<View> viewForZoomingInScrollView(ScrollView& scrollView) { return nullptr; }
    virtual void scrollViewWillBeginZooming(ScrollView& scrollView, const std::shared_ptr<View>& view) {}
    virtual void scrollViewDidZoom(ScrollView& scrollView) {}
    virtual void scrollViewDidEndZooming(ScrollView& scrollView, const std::shared_ptr<View>& view, double scale) {}
    virtual void scrollViewDidChangeAdjustedContentInset(ScrollView& scrollView) {}
};

} // namespace ui
