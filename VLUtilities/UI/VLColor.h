#pragma once
// The brand palette and colour helpers (the design's colour category). Names that differ only in case are
// separate functions sharing one value; the palette is also a table so tests can ask for a name.

#include "UIKit/Core/Color.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// name, 0xRRGGBB
#define VL_PALETTE_COLORS(X)                                                                                           \
    X(velbrinPinkColor, 0xE8336D)                                                                                      \
    X(velBrinPinkColor, 0xE8336D)                                                                                      \
    X(velBrinPinkTextColor, 0xD0245B)                                                                                  \
    X(velbrinSlateColor, 0x2B3440)                                                                                     \
    X(velBrinSlateColor, 0x2B3440)                                                                                     \
    X(velbrinGhostColor, 0xF4F5F8)                                                                                     \
    X(velbrinWhiteColor, 0xFFFFFF)                                                                                     \
    X(velBrinWhiteColor, 0xFFFFFF)                                                                                     \
    X(velBrinWhiteTextColor, 0xFFFFFF)                                                                                 \
    X(velBrinWhiteBackgroundColor, 0xFFFFFF)                                                                           \
    X(velbrinGray20Color, 0xD5D8DE)                                                                                    \
    X(velBrinGray20Color, 0xD5D8DE)                                                                                    \
    X(velbrinGray30Color, 0xBDC2CB)                                                                                    \
    X(velBrinGray30Color, 0xBDC2CB)                                                                                    \
    X(velbrinGray50Color, 0x8C93A0)                                                                                    \
    X(velBrinGray50Color, 0x8C93A0)                                                                                    \
    X(velbrinGray70Color, 0x565D6B)                                                                                    \
    X(velBrinGray70Color, 0x565D6B)                                                                                    \
    X(velbrinRedErrorColor, 0xD7263D)                                                                                  \
    X(velbrinErrorRedColor, 0xD7263D)                                                                                  \
    X(velBrinRedColor, 0xD7263D)                                                                                       \
    X(velbrinTealColor, 0x1AA6A6)                                                                                      \
    X(velbrinChartreuseColor, 0xB5D334)                                                                                \
    X(velbrinSteelColor, 0x5B7083)                                                                                     \
    X(velbrinAquaColor, 0x3FA9FF)                                                                                      \
    X(velbrinRoseColor, 0xF7C6D4)                                                                                      \
    X(velbrinSuccessGreenColor, 0x2E9E5B)                                                                              \
    X(velbrinWarningYellowColor, 0xF2B705)                                                                             \
    X(velbrinImportantMessageRedColor, 0xC8102E)                                                                       \
    X(velbrinImportantMessageTextColor, 0x3D4450)                                                                      \
    X(velbrinPDOFilterRegularTextColor, 0x565D6B)                                                                      \
    X(velbrinPDOFilterHeavyTextColor, 0x2B3440)                                                                        \
    X(velbrinCartGreyColor, 0xEEF0F3)                                                                                  \
    X(velBrinDarkGrayTextColor, 0x3D4450)                                                                              \
    X(velBrinDarkTextColor, 0x1C222B)                                                                                  \
    X(velBrinMediumGrayTextColor, 0x6E7582)                                                                            \
    X(velBrinSecondaryTextColor, 0x6E7582)                                                                             \
    X(velBrinSectionSeparatorColor, 0xE3E5EA)                                                                          \
    X(velBrinTableViewSeparatorColor, 0xE3E5EA)                                                                        \
    X(velBrinDividerColor, 0xE3E5EA)                                                                                   \
    X(velBrinNavigationBarColor, 0x2B3440)                                                                             \
    X(velBrinNavBarColor, 0x2B3440)                                                                                    \
    X(velBrinNavBarIconLightThemeColor, 0x2B3440)                                                                      \
    X(velBrinSecondaryColor, 0x3FA9FF)                                                                                 \
    X(velBrinPrimaryColor, 0xE8336D)                                                                                   \
    X(velBrinButtonColor, 0xE8336D)                                                                                    \
    X(velBrinColorEventTextColor, 0x2B3440)                                                                            \
    X(velBrinQuantityGreenColor, 0x2E9E5B)                                                                             \
    X(velBrinLightGrayColor, 0xF4F5F8)                                                                                 \
    X(velBrinLightShadowColor, 0xC9CDD4)                                                                               \
    X(velBrinGrayBackgroundColor, 0xEEF0F3)                                                                            \
    X(velBrinBlack, 0x000000)                                                                                          \
    X(emptyImageBackgroundColor, 0xE3E5EA)                                                                             \
    X(ticketPageSpecialDisclosuresTextColor, 0xC8102E)                                                                 \
    X(facebookBlueColor, 0x1877F2)

namespace VLColor {

#define VL_DECLARE_PALETTE_COLOR(name, rgb) [[nodiscard]] ui::Color name();
VL_PALETTE_COLORS(VL_DECLARE_PALETTE_COLOR)
#undef VL_DECLARE_PALETTE_COLOR

// White with alpha 0.
[[nodiscard]] ui::Color whiteClearColor();
[[nodiscard]] ui::Color velBrinPurpleColorWithAlpha(double alpha);
[[nodiscard]] ui::Color velBrinSlateColorWithAlpha(double alpha);
// A steady colour for a name (the same name always gets the same accent).
[[nodiscard]] ui::Color velBrinAccentColorForObject(std::string_view name);

// Six hex digits with or without "#" ("#3FA9FF"); none for empty or malformed text.
[[nodiscard]] std::optional<ui::Color> colorWithHexValue(std::string_view hex);

// The palette by name, for tests and tools; none for a name that is not in it.
[[nodiscard]] std::optional<ui::Color> paletteColorNamed(std::string_view name);
[[nodiscard]] std::vector<std::string> paletteColorNames();

} // namespace VLColor
