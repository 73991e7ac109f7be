#pragma once
// The brand typeface (Inter) at a point size in each weight, under both spellings the design uses, and
// the largest size at which texts fit a box.

#include "UIKit/Core/Font.h"
#include "UIKit/Core/Geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VLFont {

inline const std::string kVelbrinFontFamily = "Inter";

[[nodiscard]] ui::Font velBrinFontOfSize(double size);
[[nodiscard]] ui::Font lightVelbrinFontOfSize(double size);
[[nodiscard]] ui::Font lightVelBrinFontOfSize(double size);
[[nodiscard]] ui::Font mediumVelbrinFontOfSize(double size);
[[nodiscard]] ui::Font mediumVelBrinFontOfSize(double size);
[[nodiscard]] ui::Font semiboldVelbrinFontOfSize(double size);
[[nodiscard]] ui::Font semiboldVelBrinFontOfSize(double size);
[[nodiscard]] ui::Font boldVelbrinFontOfSize(double size);
[[nodiscard]] ui::Font boldVelBrinFontOfSize(double size);
// A face by name ("VLDruk-Medium"); none when no installed face has it.
[[nodiscard]] std::optional<ui::Font> velBrinFontWithName(std::string_view name, double size);

// The largest point size (in half points, at most the font's own size, at least 1) at which every string
// fits `size` within `lines` lines (0: any number) with the font's face and weight.
[[nodiscard]] double maxFontSizeForStrings(const std::vector<std::string>& strings, const ui::Font& font, ui::Size size,
                                           long lines);
// Width of one line of text in the font.
[[nodiscard]] double widthUsingFont(std::string_view text, const ui::Font& font);

} // namespace VLFont
