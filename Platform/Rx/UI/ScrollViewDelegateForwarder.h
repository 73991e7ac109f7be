#pragma once
// The scroll-view half of the delegate proxies: every scroll call goes on to the delegate the proxy forwards
// to, so a screen's own delegate keeps working beside the stream bindings.

#include "UIKit/Controls/ScrollViewDelegate.h"

#include <memory>

namespace rx {

class ScrollViewDelegateForwarder : public virtual ui::ScrollViewDelegate {
public:
    void scrollViewDidScroll(ui::ScrollView& scrollView) override;
    void scrollViewWillBeginDragging(ui::ScrollView& scrollView) override;
    void scrollViewWillEndDragging(ui::ScrollView& scrollView, ui::Point velocity,
                                   ui::Point& targetContentOffset) override;
    void scrollViewDidEndDragging(ui::ScrollView& scrollView, bool willDecelerate) override;
    void scrollViewWillBeginDecelerating(ui::ScrollView& scrollView) override;
    void scrollViewDidEndDecelerating(ui::ScrollView& scrollView) override;
    void scrollViewDidEndScrollingAnimation(ui::ScrollView& scrollView) override;
    std::optional<bool> scrollViewShouldScrollToTop(ui::ScrollView& scrollView) override;
    void scrollViewDidScrollToTop(ui::ScrollView& scrollView) override;
    std::shared_ptr<ui::View> viewForZoomingInScrollView(ui::ScrollView& scrollView) override;
    void scrollViewWillBeginZooming(ui::ScrollView& scrollView, const std::shared_ptr<ui::View>& view) override;
    void scrollViewDidZoom(ui::ScrollView& scrollView) override;
    void scrollViewDidEndZooming(ui::ScrollView& scrollView, const std::shared_ptr<ui::View>& view,
                                 double scale) override;
    void scrollViewDidChangeAdjustedContentInset(ui::ScrollView& scrollView) override;

protected:
    // The delegate the scroll calls go on to (null: none).
    [[nodiscard]] virtual std::shared_ptr<ui::ScrollViewDelegate> scrollForwardTarget() const = 0;
};

} // namespace rx
