#include "UIKit/Controllers/Keyboard.h"

#include "Foundation/Core/SharedState.h"
#include "Foundation/IO/NotificationCenter.h"
#include "UIKit/Controllers/Screen.h"
#include "UIKit/Controls/TextInput.h"
#include "UIKit/Core/Responder.h"
#include "UIKit/Core/View.h"

namespace ui {
namespace {

struct State {
    bool visible = false;
    Rect frame;
};

State& state() {
    ns::enlistSharedState<&Keyboard::resetForTesting>("ui::Keyboard");
    static State s;
    return s;
}

Rect hiddenFrame(double height) {
    const Rect screen = Screen::mainScreen()->bounds();
    return {0, screen.maxY(), screen.size.width, height};
}

ns::Value rectValue(Rect r) {
    return ns::Value::object(
        {{"x", r.origin.x}, {"y", r.origin.y}, {"width", r.size.width}, {"height", r.size.height}});
}

bool wantsKeyboard(const Responder& responder) {
    return dynamic_cast<const TextInput*>(&responder) != nullptr || responder.inputView() != nullptr;
}

// The keyboard, or the input view in its place, with the accessory bar on top of it.
double heightFor(const Responder& responder) {
    double height = Keyboard::kStandardHeight;
    if (auto input = responder.inputView()) {
        height = input->frame().size.height > 0 ? input->frame().size.height : Keyboard::kInputViewDefaultHeight;
    }
    if (auto accessory = responder.inputAccessoryView()) {
        height += accessory->frame().size.height;
    }
    return height;
}

} // namespace

bool Keyboard::isVisible() {
    return state().visible;
}

Rect Keyboard::frame() {
    return state().visible ? state().frame : hiddenFrame(state().frame.size.height);
}

Rect Keyboard::frameInUserInfo(const ns::Value& userInfo, std::string_view key) {
    const auto found = userInfo.find(key);
    if (!found) {
        return {};
    }
    const ns::Value& r = *found;
    return {r["x"].doubleValue(), r["y"].doubleValue(), r["width"].doubleValue(), r["height"].doubleValue()};
}

void Keyboard::firstResponderDidChange(const std::shared_ptr<Responder>& responder) {
    if (responder && wantsKeyboard(*responder)) {
        const double height = heightFor(*responder);
        const Rect screen = Screen::mainScreen()->bounds();
        move({0, screen.maxY() - height, screen.size.width, height}, true);
    } else if (state().visible) {
        move(hiddenFrame(state().frame.size.height), false);
    }
}

void Keyboard::move(Rect end, bool showing) {
    const Rect begin = state().visible ? state().frame : hiddenFrame(end.size.height);
    const bool changes = !(begin == end) || state().visible != showing;
    state().visible = showing;
    state().frame = end;
    const ns::Value userInfo = ns::Value::object({{UIKeyboardFrameBeginUserInfoKey, rectValue(begin)},
                                                  {UIKeyboardFrameEndUserInfoKey, rectValue(end)},
                                                  {UIKeyboardAnimationDurationUserInfoKey, kAnimationDuration},
                                                  {UIKeyboardAnimationCurveUserInfoKey, kAnimationCurve}});
    auto center = ns::NotificationCenter::defaultCenter();
    // Moving the focus between fields keeps the keyboard up: the show notifications come again, the
    // frame-change ones only when the frame moves.
    if (changes) {
        center->postNotificationName(UIKeyboardWillChangeFrameNotification, nullptr, userInfo);
    }
    center->postNotificationName(showing ? UIKeyboardWillShowNotification : UIKeyboardWillHideNotification, nullptr,
                                 userInfo);
    // The did-notifications follow the keyboard's own animation, on the animation model's clock.
    View::animate(
        kAnimationDuration, 0, 0, [] {},
        [changes, showing, userInfo](bool) {
            auto c = ns::NotificationCenter::defaultCenter();
            if (changes) {
                c->postNotificationName(UIKeyboardDidChangeFrameNotification, nullptr, userInfo);
            }
            c->postNotificationName(showing ? UIKeyboardDidShowNotification : UIKeyboardDidHideNotification, nullptr,
                                    userInfo);
        });
}

void Keyboard::resetForTesting() {
    state() = State{};
}

} // namespace ui
