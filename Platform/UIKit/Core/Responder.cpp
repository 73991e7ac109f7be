#include "UIKit/Core/Responder.h"

#include "UIKit/Controllers/Keyboard.h"

namespace ui {

namespace {
std::weak_ptr<Responder>& firstResponderSlot() {
    static std::weak_ptr<Responder> slot;
    return slot;
}

// Set while the focus passes from one responder to another, so the keyboard does not drop in between.
bool& focusMoving() {
    static bool moving = false;
    return moving;
}
} // namespace

std::shared_ptr<Responder> Responder::currentFirstResponder() {
    return firstResponderSlot().lock();
}

bool Responder::isFirstResponder() const {
    return firstResponderSlot().lock().get() == this;
}

bool Responder::becomeFirstResponder() {
    if (isFirstResponder()) {
        return true;
    }
    if (!canBecomeFirstResponder()) {
        return false;
    }
    if (auto current = currentFirstResponder()) {
        if (!current->canResignFirstResponder()) {
            return false;
        }
        focusMoving() = true;
        const bool resigned = current->resignFirstResponder();
        focusMoving() = false;
        if (!resigned) {
            if (!currentFirstResponder()) {
                Keyboard::firstResponderDidChange(nullptr);
            }
            return false;
        }
    }
    auto self = selfAs<Responder>();
    firstResponderSlot() = self;
    didBecomeFirstResponder();
    if (isFirstResponder()) {
        Keyboard::firstResponderDidChange(self);
    }
    return true;
}

bool Responder::resignFirstResponder() {
    if (!isFirstResponder()) {
        return true;
    }
    if (!canResignFirstResponder()) {
        return false;
    }
    firstResponderSlot().reset();
    didResignFirstResponder();
    if (!focusMoving()) {
        Keyboard::firstResponderDidChange(currentFirstResponder());
    }
    return true;
}

bool Responder::canPerformAction(std::string_view action, const std::shared_ptr<ns::Object>& sender) const {
    if (auto next = nextResponder()) {
        return next->canPerformAction(action, sender);
    }
    return false;
}

void Responder::touchesBegan(const TouchSet& touches, const std::shared_ptr<Event>& event) {
    if (auto next = nextResponder()) {
        next->touchesBegan(touches, event);
    }
}
void Responder::touchesMoved(const TouchSet& touches, const std::shared_ptr<Event>& event) {
    if (auto next = nextResponder()) {
        next->touchesMoved(touches, event);
    }
}
void Responder::touchesEnded(const TouchSet& touches, const std::shared_ptr<Event>& event) {
    if (auto next = nextResponder()) {
        next->touchesEnded(touches, event);
    }
}
void Responder::touchesCancelled(const TouchSet& touches, const std::shared_ptr<Event>& event) {
    if (auto next = nextResponder()) {
        next->touchesCancelled(touches, event);
    }
}

} // namespace ui
