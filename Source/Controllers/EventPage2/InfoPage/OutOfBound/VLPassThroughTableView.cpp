#include "Source/Controllers/EventPage2/InfoPage/OutOfBound/VLPassThroughTableView.h"

#include <ranges>
#include <vector>

std::shared_ptr<ui::View> VLPassThroughTableView::hitTest(ui::Point point, const std::shared_ptr<ui::Event>& event) {
    // Only an alpha of exactly 0 takes the table out, as the design has it.
    if (isHidden() || alpha() == 0) {
        return nullptr;
    }
    const auto children = std::vector(subviews());
    for (const auto& subview : std::views::reverse(children)) {
        const auto inside = convertPointToView(point, subview.get());
        if (auto hit = subview->hitTest(inside, event)) {
            return hit;
        }
    }
    return nullptr;
}
