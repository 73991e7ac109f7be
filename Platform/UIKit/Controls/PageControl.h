#pragma once
// A row of dots showing which page is current; a tap on either side of the current dot moves one page and
// sends value-changed.

#include "UIKit/Controls/Control.h"

namespace ui {

class PageControl : public Control {
public:
    PageControl();
    explicit PageControl(const Rect& frame);

    [[nodiscard]] std::string className() const override { return "UIPageControl"; }

    [[nodiscard]] long numberOfPages() const { return numberOfPages_; }
    void setNumberOfPages(long pages);
    // Clamped to [0, numberOfPages - 1]; sends nothing.
    [[nodiscard]] long currentPage() const { return currentPage_; }
    void setCurrentPage(long page);
    [[nodiscard]] bool hidesForSinglePage() const { return hidesForSinglePage_; }
    void setHidesForSinglePage(bool value);
    [[nodiscard]] const std::optional<Color>& pageIndicatorTintColor() const { return pageTint_; }
    void setPageIndicatorTintColor(std::optional<Color> c);
    [[nodiscard]] const std::optional<Color>& currentPageIndicatorTintColor() const { return currentTint_; }
    void setCurrentPageIndicatorTintColor(std::optional<Color> c);

    // Width of one dot plus its gap.
    static constexpr double kDotPitch = 16;
    static constexpr double kHeight = 26;
    [[nodiscard]] static Size sizeForNumberOfPages(long pages);
    [[nodiscard]] Size intrinsicContentSize() const override { return sizeForNumberOfPages(numberOfPages_); }
    [[nodiscard]] Size sizeThatFits(Size) const override { return sizeForNumberOfPages(numberOfPages_); }
    [[nodiscard]] std::string accessibilityValue() const override;

protected:
    void endTracking(Point location) override;

private:
    void updateVisibility();

    long numberOfPages_ = 0;
    long currentPage_ = 0;
    bool hidesForSinglePage_ = false;
    bool hiddenBySinglePage_ = false;
    std::optional<Color> pageTint_;
    std::optional<Color> currentTint_;
};

} // namespace ui
