#pragma once
// The presentation of a popover: on a tablet the presented screen floats next to its anchor (a source
// view and rect, or a bar button item) at its preferred content size; on a phone it adapts to full screen
// unless the adaptive delegate keeps it.

#include "UIKit/Controllers/PresentationController.h"

#include <memory>

namespace ui {

class BarButtonItem;

enum PopoverArrowDirection : unsigned long {
    PopoverArrowDirectionUp = 1 << 0,
    PopoverArrowDirectionDown = 1 << 1,
    PopoverArrowDirectionLeft = 1 << 2,
    PopoverArrowDirectionRight = 1 << 3,
    PopoverArrowDirectionAny = 0xF,
    PopoverArrowDirectionUnknown = ~0UL,
};

class PopoverPresentationController : public PresentationController {
public:
    using PresentationController::PresentationController;
    [[nodiscard]] std::string className() const override { return "UIPopoverPresentationController"; }

    // Size of a popover whose screen prefers none.
    static constexpr Size kDefaultContentSize{320, 480};

    [[nodiscard]] std::shared_ptr<View> sourceView() const { return sourceView_.lock(); }
    void setSourceView(const std::shared_ptr<View>& view) { sourceView_ = view; }
    // In the source view's coordinates; empty: the source view's bounds.
    [[nodiscard]] Rect sourceRect() const { return sourceRect_; }
    void setSourceRect(Rect rect) { sourceRect_ = rect; }
    [[nodiscard]] std::shared_ptr<BarButtonItem> barButtonItem() const { return barButtonItem_.lock(); }
    void setBarButtonItem(const std::shared_ptr<BarButtonItem>& item) { barButtonItem_ = item; }
    [[nodiscard]] unsigned long permittedArrowDirections() const { return permittedArrowDirections_; }
    void setPermittedArrowDirections(unsigned long directions) { permittedArrowDirections_ = directions; }
    // Where the arrow points from, once presented (Unknown before).
    [[nodiscard]] PopoverArrowDirection arrowDirection() const { return arrowDirection_; }

    // The anchor in the container's coordinates.
    [[nodiscard]] Rect anchorRectInContainerView() const;
    [[nodiscard]] Rect frameOfPresentedViewInContainerView() const override;
    // A popover that stays one must have an anchor, as on the platform.
    void presentationTransitionWillBegin() override;

private:
    std::weak_ptr<View> sourceView_;
    Rect sourceRect_;
    std::weak_ptr<BarButtonItem> barButtonItem_;
    unsigned long permittedArrowDirections_ = PopoverArrowDirectionAny;
    PopoverArrowDirection arrowDirection_ = PopoverArrowDirectionUnknown;
};

} // namespace ui
