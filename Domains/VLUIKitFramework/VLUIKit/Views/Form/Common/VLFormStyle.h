#pragma once
// The style of a form field: fonts and colours under small whole-number keys. Each class of the form-field
// family takes the keys it understands; a value of the wrong kind for its key is skipped.

#include "UIKit/Core/Color.h"
#include "UIKit/Core/Font.h"

#include <map>
#include <optional>
#include <variant>

enum VLFormStyleAttribute : long {
    VLFormStyleAttributeDeselectedBackgroundColor = 0,
    VLFormStyleAttributeDeselectedBorderColor = 1,
    VLFormStyleAttributeDeselectedTitleFont = 2,
    VLFormStyleAttributeDeselectedTitleTextColor = 3,
    VLFormStyleAttributeSelectedBackgroundColor = 4,
    VLFormStyleAttributeSelectedBorderColor = 5,
    VLFormStyleAttributeSelectedTitleFont = 6,
    VLFormStyleAttributeSelectedTitleTextColor = 7,
    VLFormStyleAttributeTextFont = 8,
    VLFormStyleAttributeSelectedTextColor = 9,
    VLFormStyleAttributeDeselectedTextColor = 10,
};

using VLFormStyleValue = std::variant<ui::Color, ui::Font>;
// Walked in key order. An empty style is no style.
using VLFormStyle = std::map<long, VLFormStyleValue>;

namespace VLFormStyles {

// The style's colour (font) under the key; none when absent or of the other kind.
[[nodiscard]] inline std::optional<ui::Color> color(const VLFormStyleValue& value) {
    if (const auto* c = std::get_if<ui::Color>(&value)) {
        return *c;
    }
    return std::nullopt;
}
[[nodiscard]] inline std::optional<ui::Font> font(const VLFormStyleValue& value) {
    if (const auto* f = std::get_if<ui::Font>(&value)) {
        return *f;
    }
    return std::nullopt;
}
// `base` with every entry of `other` added or replacing (the utilities' dictionaryCombinedWithDictionary).
[[nodiscard]] inline VLFormStyle combined(VLFormStyle base, const VLFormStyle& other) {
    for (const auto& [key, value] : other) {
        base.insert_or_assign(key, value);
    }
    return base;
}

} // namespace VLFormStyles
