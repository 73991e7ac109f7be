#include "VLUtilities/UI/VLColor.h"

#include <array>
#include <utility>

namespace VLColor {

#define VL_DEFINE_PALETTE_COLOR(name, rgb)                                                                             \
    ui::Color name() {                                                                                                 \
        return ui::Color::colorWithRGB(rgb);                                                                           \
    }
VL_PALETTE_COLORS(VL_DEFINE_PALETTE_COLOR)
#undef VL_DEFINE_PALETTE_COLOR

namespace {
struct Entry {
    const char* name;
    std::uint32_t rgb;
};
#define VL_PALETTE_ENTRY(name, rgb) Entry{#name, rgb},
constexpr Entry kPalette[] = {VL_PALETTE_COLORS(VL_PALETTE_ENTRY)};
#undef VL_PALETTE_ENTRY

constexpr std::uint32_t kAccents[] = {0xE8336D, 0x1AA6A6, 0x3FA9FF, 0x6C3FC5, 0xF2B705, 0x2E9E5B, 0x5B7083};
} // namespace

ui::Color whiteClearColor() {
    return ui::Color(1, 1, 1, 0);
}
ui::Color velBrinPurpleColorWithAlpha(double alpha) {
    return ui::Color::colorWithRGB(0x6C3FC5, alpha);
}
ui::Color velBrinSlateColorWithAlpha(double alpha) {
    return ui::Color::colorWithRGB(0x2B3440, alpha);
}

ui::Color velBrinAccentColorForObject(std::string_view name) {
    // FNV-1a: stable across runs and platforms, unlike std::hash.
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : name) {
        hash = (hash ^ c) * 16777619u;
    }
    return ui::Color::colorWithRGB(kAccents[hash % std::size(kAccents)]);
}

std::optional<ui::Color> colorWithHexValue(std::string_view hex) {
    if (!hex.empty() && hex.front() == '#') {
        hex.remove_prefix(1);
    }
    if (hex.size() != 6) {
        return std::nullopt;
    }
    std::uint32_t rgb = 0;
    for (char c : hex) {
        rgb <<= 4;
        if (c >= '0' && c <= '9') {
            rgb |= static_cast<std::uint32_t>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            rgb |= static_cast<std::uint32_t>(c - 'a' + 10);
        } else if (c >= 'A' && c <= 'F') {
            rgb |= static_cast<std::uint32_t>(c - 'A' + 10);
        } else {
            return std::nullopt;
        }
    }
    return ui::Color::colorWithRGB(rgb);
}

std::optional<ui::Color> paletteColorNamed(std::string_view name) {
    for (const auto& entry : kPalette) {
        if (name == entry.name) {
            return ui::Color::colorWithRGB(entry.rgb);
        }
    }
    return std::nullopt;
}

std::vector<std::string> paletteColorNames() {
    std::vector<std::string> names;
    for (const auto& entry : kPalette) {
        names.emplace_back(entry.name);
    }
    return names;
}

} // namespace VLColor
