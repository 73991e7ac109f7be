#include "UIKit/Controls/TextInput.h"

namespace ui {

namespace {
TextInput::EditingObserver& observerSlot() {
    static TextInput::EditingObserver observer;
    return observer;
}
} // namespace

void TextInput::setEditingObserver(EditingObserver observer) {
    observerSlot() = std::move(observer);
}

void TextInput::notifyEditingChanged(View& input, bool editing) {
    if (const auto observer = observerSlot()) {
        observer(input, editing);
    }
}

} // namespace ui
