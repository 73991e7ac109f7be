#include "UIKit/Controls/ItemTouchTracker.h"

#include "UIKit/Controllers/Touch.h"

#include <utility>

namespace ui {

std::optional<IndexPath> ItemTouchTracker::ended(const std::optional<IndexPath>& item, bool dragging) {
    const auto began = std::exchange(touched_, std::nullopt);
    if (item && item == began && !dragging) {
        return item;
    }
    return std::nullopt;
}

std::optional<Point> ItemTouchTracker::touchLocation(const View& view, const TouchSet& touches) {
    if (touches.empty()) {
        return std::nullopt;
    }
    return view.convertPointFromView((*touches.begin())->windowLocation(), static_cast<const View*>(nullptr));
}

} // namespace ui
