#pragma once
// Stands in for the on-screen keyboard: it rises when a text input (or a responder with an input view)
// takes the focus and goes down when the focus leaves, posting the will/did show, hide and frame-change
// notifications with its frames in screen coordinates, so that screens can move their content out of its way.

#include "Foundation/Core/Value.h"
#include "UIKit/Core/Geometry.h"

#include <memory>
#include <string>
#include <string_view>

namespace ui {

class Responder;

inline const std::string UIKeyboardWillShowNotification = "UIKeyboardWillShowNotification";
inline const std::string UIKeyboardDidShowNotification = "UIKeyboardDidShowNotification";
inline const std::string UIKeyboardWillHideNotification = "UIKeyboardWillHideNotification";
inline const std::string UIKeyboardDidHideNotification = "UIKeyboardDidHideNotification";
inline const std::string UIKeyboardWillChangeFrameNotification = "UIKeyboardWillChangeFrameNotification";
inline const std::string UIKeyboardDidChangeFrameNotification = "UIKeyboardDidChangeFrameNotification";
// userInfo keys: frames are objects {"x", "y", "width", "height"} (read them with Keyboard::frameInUserInfo).
inline const std::string UIKeyboardFrameBeginUserInfoKey = "UIKeyboardFrameBeginUserInfoKey";
inline const std::string UIKeyboardFrameEndUserInfoKey = "UIKeyboardFrameEndUserInfoKey";
inline const std::string UIKeyboardAnimationDurationUserInfoKey = "UIKeyboardAnimationDurationUserInfoKey";
inline const std::string UIKeyboardAnimationCurveUserInfoKey = "UIKeyboardAnimationCurveUserInfoKey";

class Keyboard {
public:
    // Height of the standard keyboard on the phone screen, home-indicator strip included.
    static constexpr double kStandardHeight = 336;
    // Height given to an input view that has none of its own.
    static constexpr double kInputViewDefaultHeight = 260;
    static constexpr double kAnimationDuration = 0.25;
    static constexpr long kAnimationCurve = 7;

    [[nodiscard]] static bool isVisible();
    // Where the keyboard is now (below the screen's bottom edge while hidden).
    [[nodiscard]] static Rect frame();
    // Reads a frame written under `key` by the keyboard notifications; a zero rect when absent.
    [[nodiscard]] static Rect frameInUserInfo(const ns::Value& userInfo, std::string_view key);

    // Called by Responder when the focus settles on `responder` (nullptr: nobody holds it).
    static void firstResponderDidChange(const std::shared_ptr<Responder>& responder);
    static void resetForTesting();

private:
    static void move(Rect end, bool showing);
};

} // namespace ui
