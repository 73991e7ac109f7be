#include "UIKit/Controllers/ScreenEdgePanGestureRecognizer.h"

#include "UIKit/Controllers/Screen.h"
#include "UIKit/Controllers/Window.h"
#include "UIKit/Core/View.h"

#include <cmath>

namespace ui {

bool ScreenEdgePanGestureRecognizer::shouldBeginWith(Point start, Point current) const {
    if (!PanGestureRecognizer::shouldBeginWith(start, current)) {
        return false;
    }
    Rect area = Screen::mainScreen()->bounds();
    if (auto v = view(); v && v->window()) {
        area = v->window()->bounds();
    }
    const double dx = current.x - start.x;
    const double dy = current.y - start.y;
    const bool horizontal = std::abs(dx) >= std::abs(dy);
    if ((edges_ & RectEdgeLeft) && start.x <= area.minX() + kEdgeWidth && horizontal && dx > 0) {
        return true;
    }
    if ((edges_ & RectEdgeRight) && start.x >= area.maxX() - kEdgeWidth && horizontal && dx < 0) {
        return true;
    }
    if ((edges_ & RectEdgeTop) && start.y <= area.minY() + kEdgeWidth && !horizontal && dy > 0) {
        return true;
    }
    if ((edges_ & RectEdgeBottom) && start.y >= area.maxY() - kEdgeWidth && !horizontal && dy < 0) {
        return true;
    }
    return false;
}

} // namespace ui
