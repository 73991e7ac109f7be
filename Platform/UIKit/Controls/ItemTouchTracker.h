#pragma once
// Turns touches on a table or collection view into taps on its items: a touch that ends on the visible cell
// it began on, with no drag in between, taps that cell's index path.

#include "UIKit/Controls/IndexPath.h"
#include "UIKit/Core/Responder.h"
#include "UIKit/Core/View.h"

#include <map>
#include <memory>
#include <optional>

namespace ui {

class ItemTouchTracker {
public:
    // The index path of the visible cell under the first touch, in `view`'s coordinates.
    template <class Cell>
    [[nodiscard]] static std::optional<IndexPath> itemAt(const View& view, const TouchSet& touches,
                                                         const std::map<IndexPath, std::shared_ptr<Cell>>& cells) {
        const auto p = touchLocation(view, touches);
        if (!p) {
            return std::nullopt;
        }
        for (const auto& [path, cell] : cells) {
            const Rect f = cell->frame();
            if (p->x >= f.minX() && p->x < f.maxX() && p->y >= f.minY() && p->y < f.maxY()) {
                return path;
            }
        }
        return std::nullopt;
    }

    void began(const std::optional<IndexPath>& item) { touched_ = item; }
    // The item to tap, when the touch ended on the item it began on and the view was not dragged.
    [[nodiscard]] std::optional<IndexPath> ended(const std::optional<IndexPath>& item, bool dragging);
    void cancelled() { touched_.reset(); }

private:
    [[nodiscard]] static std::optional<Point> touchLocation(const View& view, const TouchSet& touches);

    std::optional<IndexPath> touched_;
};

} // namespace ui
