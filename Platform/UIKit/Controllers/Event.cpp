#include "UIKit/Controllers/Event.h"

#include "UIKit/Controllers/Touch.h"

namespace ui {

TouchSet Event::touchesForView(const std::shared_ptr<View>& view) const {
    TouchSet result;
    for (const auto& touch : touches_) {
        if (touch->view() == view) {
            result.insert(touch);
        }
    }
    return result;
}

} // namespace ui
