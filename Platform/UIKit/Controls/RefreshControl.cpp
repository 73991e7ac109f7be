#include "UIKit/Controls/RefreshControl.h"

namespace ui {

RefreshControl::RefreshControl() : Control(Rect{0, -kHeight, 0, kHeight}) {
    setAutoresizingMask(ViewAutoresizingFlexibleWidth);
}

void RefreshControl::beginRefreshing() {
    refreshing_ = true;
    setNeedsDisplay();
}

void RefreshControl::endRefreshing() {
    refreshing_ = false;
    setNeedsDisplay();
}

bool RefreshControl::pullReleased(double pullDistance) {
    if (refreshing_ || !isEnabled() || pullDistance < kTriggerDistance) {
        return false;
    }
    beginRefreshing();
    sendActionsForControlEvents(ControlEventValueChanged);
    return true;
}

} // namespace ui
