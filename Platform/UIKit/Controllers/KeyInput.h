#pragma once
// Text input a responder accepts from a keyboard: the window host and the test helpers type through it.
// Header-only so that any control library can adopt it.

#include <string_view>

namespace ui {

class KeyInput {
public:
    virtual ~KeyInput() = default;
    [[nodiscard]] virtual bool hasText() const = 0;
    virtual void insertText(std::string_view text) = 0;
    virtual void deleteBackward() = 0;
    // The return key; true when the input handled it (a text field asks its delegate).
    virtual bool returnKeyPressed() { return false; }
};

} // namespace ui
