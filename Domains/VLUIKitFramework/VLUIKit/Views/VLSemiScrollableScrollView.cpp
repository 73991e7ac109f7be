#include "VLUIKit/Views/VLSemiScrollableScrollView.h"

std::shared_ptr<ui::View> VLSemiScrollableScrollView::hitTest(ui::Point point,
                                                              const std::shared_ptr<ui::Event>& event) {
    auto hit = ui::ScrollView::hitTest(point, event);
    return hit.get() == this ? nullptr : hit;
}
