#include "UIKit/Controls/PageControl.h"

#include "Foundation/Core/Format.h"

#include <algorithm>

namespace ui {

PageControl::PageControl() : PageControl(Rect::zero()) {}

PageControl::PageControl(const Rect& frame) : Control(frame) {
    setIsAccessibilityElement(true);
    setAccessibilityTraits(AccessibilityTraitAdjustable);
}

Size PageControl::sizeForNumberOfPages(long pages) {
    return {static_cast<double>(std::max(0L, pages)) * kDotPitch, kHeight};
}

void PageControl::setNumberOfPages(long pages) {
    numberOfPages_ = std::max(0L, pages);
    setCurrentPage(currentPage_);
    invalidateIntrinsicContentSize();
    updateVisibility();
}

void PageControl::setCurrentPage(long page) {
    currentPage_ = std::clamp(page, 0L, std::max(0L, numberOfPages_ - 1));
    setNeedsDisplay();
}

void PageControl::setPageIndicatorTintColor(std::optional<Color> c) {
    pageTint_ = std::move(c);
    setNeedsDisplay();
}

void PageControl::setCurrentPageIndicatorTintColor(std::optional<Color> c) {
    currentTint_ = std::move(c);
    setNeedsDisplay();
}

void PageControl::setHidesForSinglePage(bool value) {
    hidesForSinglePage_ = value;
    updateVisibility();
}

void PageControl::updateVisibility() {
    // Only undo a hiding this control did itself, so that a screen's own setHidden stays in force.
    const bool shouldHide = hidesForSinglePage_ && numberOfPages_ <= 1;
    if (shouldHide && !isHidden()) {
        setHidden(true);
        hiddenBySinglePage_ = true;
    } else if (!shouldHide && hiddenBySinglePage_) {
        setHidden(false);
        hiddenBySinglePage_ = false;
    }
}

void PageControl::endTracking(Point location) {
    if (!bounds().contains(location) || numberOfPages_ == 0) {
        return;
    }
    const Rect b = bounds();
    const double dotsWidth = static_cast<double>(numberOfPages_) * kDotPitch;
    const double currentX = b.midX() - dotsWidth / 2 + (static_cast<double>(currentPage_) + 0.5) * kDotPitch;
    const long next = location.x < currentX ? currentPage_ - 1 : currentPage_ + 1;
    if (next < 0 || next >= numberOfPages_) {
        return;
    }
    setCurrentPage(next);
    sendActionsForControlEvents(ControlEventValueChanged);
}

std::string PageControl::accessibilityValue() const {
    return ns::format("page %ld of %ld", currentPage_ + 1, numberOfPages_);
}

} // namespace ui
