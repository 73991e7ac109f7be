#include "UIKit/Controls/SubviewSlot.h"

namespace ui {

void replaceSubview(View& owner, std::shared_ptr<View>& slot, std::shared_ptr<View> view,
                    std::optional<std::size_t> index) {
    if (slot) {
        slot->removeFromSuperview();
    }
    slot = std::move(view);
    if (!slot) {
        return;
    }
    if (index) {
        owner.insertSubview(slot, *index);
    } else {
        owner.addSubview(slot);
    }
}

} // namespace ui
