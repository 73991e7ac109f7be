#include "UIKit/Controllers/PopoverPresentationController.h"

#include "Foundation/Core/Assert.h"
#include "UIKit/Controllers/Screen.h"
#include "UIKit/Controls/BarButtonItem.h"

#include <algorithm>

namespace ui {
namespace {
constexpr double kMargin = 10;
constexpr double kBarItemSide = 44;
} // namespace

Rect PopoverPresentationController::anchorRectInContainerView() const {
    auto container = containerView();
    if (auto view = sourceView()) {
        const Rect rect = sourceRect_.size.width > 0 || sourceRect_.size.height > 0 ? sourceRect_ : view->bounds();
        return view->convertRectToView(rect, container);
    }
    if (auto item = barButtonItem()) {
        if (const auto& custom = item->customView(); custom && custom->window()) {
            return custom->convertRectToView(custom->bounds(), container);
        }
        // An item drawn by its bar: the trailing end of the navigation bar.
        const Rect bounds = container ? container->bounds() : Rect{{}, Screen::mainScreen()->bounds().size};
        const double top = container ? container->safeAreaInsets().top : 0;
        return {bounds.size.width - kMargin - kBarItemSide, top, kBarItemSide, kBarItemSide};
    }
    return {};
}

Rect PopoverPresentationController::frameOfPresentedViewInContainerView() const {
    if (adaptivePresentationStyle() != ModalPresentationPopover) {
        return PresentationController::frameOfPresentedViewInContainerView();
    }
    auto container = containerView();
    const Rect bounds = container ? container->bounds() : Rect{{}, Screen::mainScreen()->bounds().size};
    Size size = kDefaultContentSize;
    if (auto presented = presentedViewController()) {
        const Size preferred = presented->preferredContentSize();
        size = {preferred.width > 0 ? preferred.width : size.width,
                preferred.height > 0 ? preferred.height : size.height};
    }
    size = {std::min(size.width, bounds.size.width - 2 * kMargin),
            std::min(size.height, bounds.size.height - 2 * kMargin)};
    const Rect anchor = anchorRectInContainerView();
    // Below the anchor when it fits and is allowed, else above it; centred on it and kept on screen.
    const bool below = (permittedArrowDirections_ & PopoverArrowDirectionUp) != 0 &&
                       (anchor.maxY() + size.height <= bounds.maxY() - kMargin ||
                        (permittedArrowDirections_ & PopoverArrowDirectionDown) == 0);
    const double y = below ? anchor.maxY() : anchor.minY() - size.height;
    const double x = std::clamp(anchor.midX() - size.width / 2, kMargin, bounds.maxX() - kMargin - size.width);
    return {x, std::clamp(y, kMargin, bounds.maxY() - kMargin - size.height), size.width, size.height};
}

void PopoverPresentationController::presentationTransitionWillBegin() {
    if (adaptivePresentationStyle() == ModalPresentationPopover) {
        VL_ASSERT(sourceView() != nullptr || barButtonItem() != nullptr,
                  "%s should have a non-nil sourceView or barButtonItem set before the presentation occurs.",
                  description());
        const Rect anchor = anchorRectInContainerView();
        arrowDirection_ = frameOfPresentedViewInContainerView().minY() >= anchor.maxY() ? PopoverArrowDirectionUp
                                                                                        : PopoverArrowDirectionDown;
    }
    PresentationController::presentationTransitionWillBegin();
}

} // namespace ui
