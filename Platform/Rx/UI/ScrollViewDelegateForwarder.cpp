#include "Rx/UI/ScrollViewDelegateForwarder.h"

namespace rx {

void ScrollViewDelegateForwarder::scrollViewDidScroll(ui::ScrollView& scrollView) {
    if (auto target = scrollForwardTarget()) {
        target->scrollViewDidScroll(scrollView);
    }
}

void ScrollViewDelegateForwarder::scrollViewWillBeginDragging(ui::ScrollView& scrollView) {
    if (auto target = scrollForwardTarget()) {
        target->scrollViewWillBeginDragging(scrollView);
    }
}

void ScrollViewDelegateForwarder::scrollViewWillEndDragging(ui::ScrollView& scrollView, ui::Point velocity,
                                                            ui::Point& targetContentOffset) {
    if (auto target = scrollForwardTarget()) {
        target->scrollViewWillEndDragging(scrollView, velocity, targetContentOffset);
    }
}

void ScrollViewDelegateForwarder::scrollViewDidEndDragging(ui::ScrollView& scrollView, bool willDecelerate) {
    if (auto target = scrollForwardTarget()) {
        target->scrollViewDidEndDragging(scrollView, willDecelerate);
    }
}

void ScrollViewDelegateForwarder::scrollViewWillBeginDecelerating(ui::ScrollView& scrollView) {
    if (auto target = scrollForwardTarget()) {
        target->scrollViewWillBeginDecelerating(scrollView);
    }
}

void ScrollViewDelegateForwarder::scrollViewDidEndDecelerating(ui::ScrollView& scrollView) {
    if (auto target = scrollForwardTarget()) {
        target->scrollViewDidEndDecelerating(scrollView);
    }
}

void ScrollViewDelegateForwarder::scrollViewDidEndScrollingAnimation(ui::ScrollView& scrollView) {
    if (auto target = scrollForwardTarget()) {
        target->scrollViewDidEndScrollingAnimation(scrollView);
    }
}

std::optional<bool> ScrollViewDelegateForwarder::scrollViewShouldScrollToTop(ui::ScrollView& scrollView) {
    auto target = scrollForwardTarget();
    return target ? target->scrollViewShouldScrollToTop(scrollView) : std::nullopt;
}

void ScrollViewDelegateForwarder::scrollViewDidScrollToTop(ui::ScrollView& scrollView) {
    if (auto target = scrollForwardTarget()) {
        target->scrollViewDidScrollToTop(scrollView);
    }
}

std::shared_ptr<ui::View> ScrollViewDelegateForwarder::viewForZoomingInScrollView(ui::ScrollView& scrollView) {
    auto target = scrollForwardTarget();
    return target ? target->viewForZoomingInScrollView(scrollView) : nullptr;
}

void ScrollViewDelegateForwarder::scrollViewWillBeginZooming(ui::ScrollView& scrollView,
                                                             const std::shared_ptr<ui::View>& view) {
    if (auto target = scrollForwardTarget()) {
        target->scrollViewWillBeginZooming(scrollView, view);
    }
}

void ScrollViewDelegateForwarder::scrollViewDidZoom(ui::ScrollView& scrollView) {
    if (auto target = scrollForwardTarget()) {
        target->scrollViewDidZoom(scrollView);
    }
}

void ScrollViewDelegateForwarder::scrollViewDidEndZooming(ui::ScrollView& scrollView,
                                                          const std::shared_ptr<ui::View>& view, double scale) {
    if (auto target = scrollForwardTarget()) {
        target->scrollViewDidEndZooming(scrollView, view, scale);
    }
}

void ScrollViewDelegateForwarder::scrollViewDidChangeAdjustedContentInset(ui::ScrollView& scrollView) {
    if (auto target = scrollForwardTarget()) {
        target->scrollViewDidChangeAdjustedContentInset(scrollView);
    }
}

} // namespace rx
