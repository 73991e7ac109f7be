#pragma once
// The colours that the boxed fields (text entry, pickers, date field) take from their style, and the look
// they switch between: background and border of the box, and the colour of the value's text.

#include "VLUIKit/Views/Form/Common/VLFormStyle.h"

#include "UIKit/Controls/TextField.h"
#include "UIKit/Core/View.h"

#include <optional>

struct VLFormBoxLook {
    std::optional<ui::Color> deselectedBackgroundColor; // key 0
    std::optional<ui::Color> deselectedBorderColor;     // key 1
    std::optional<ui::Color> selectedBackgroundColor;   // key 4
    std::optional<ui::Color> selectedBorderColor;       // key 5
    std::optional<ui::Color> selectedTextColor;         // key 9, for the pickers
    std::optional<ui::Color> deselectedTextColor;       // key 10, for the pickers

    // How key 9 reads: the text field's one text colour, or the pickers' colour of the value while selected
    // (with key 10 the resting one, applied at once).
    enum class TextColors { Single, ByState };

    // Keys 0, 1, 4, 5, 8 (the text font), 9 and 10, the resting ones applied at once; false for any other key
    // or a value of the wrong kind.
    bool read(long key, const VLFormStyleValue& value, ui::View& box, ui::TextField& text, TextColors textColors);
    // Every key of the style, in key order.
    void readStyle(const VLFormStyle& style, ui::View& box, ui::TextField& text, TextColors textColors);
    // Sets what is given: the box's background and border, the value's text colour.
    static void apply(ui::View& box, ui::TextField& text, const std::optional<ui::Color>& background,
                      const std::optional<ui::Color>& border, const std::optional<ui::Color>& textColor);
};
