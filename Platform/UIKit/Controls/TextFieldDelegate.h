#pragma once
// What a text field asks and tells its delegate while it is edited. Defaults allow everything.

#include "Foundation/Core/Range.h"

#include <string_view>

namespace ui {

class TextField;

enum TextFieldDidEndEditingReason : long { TextFieldDidEndEditingReasonCommitted = 0 };

class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;

    virtual bool textFieldShouldBeginEditing(TextField& textField) { return true; }
    virtual void textFieldDidBeginEditing(TextField& textField) {}
    virtual bool textFieldShouldEndEditing(TextField& textField) { return true; }
    virtual void textFieldDidEndEditing(TextField& textField) {}
    // `range` counts UTF-16 units of the current text; the field applies the change only when this agrees.
    virtual bool shouldChangeCharactersInRange(TextField& textField, ns::Range range, std::string_view replacement) {
        return true;
    }
    virtual bool textFieldShouldClear(TextField& textField) { return true; }
    virtual bool textFieldShouldReturn(TextField& textField) { return true; }
    virtual void textFieldDidChangeSelection(TextField& textField) {}
};

} // namespace ui
