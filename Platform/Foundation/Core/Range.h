#pragma once
// A span of a sequence: location and length. In texts both count UTF-16 code units.

#include <cstddef>
#include <limits>

namespace ns {

inline constexpr std::size_t NSNotFound = static_cast<std::size_t>(std::numeric_limits<long>::max());

struct Range {
    std::size_t location = 0;
    std::size_t length = 0;

    [[nodiscard]] constexpr std::size_t end() const { return location + length; }
    [[nodiscard]] constexpr bool found() const { return location != NSNotFound; }
    [[nodiscard]] constexpr bool contains(std::size_t index) const { return index >= location && index < end(); }
    friend constexpr bool operator==(const Range&, const Range&) = default;
};

[[nodiscard]] constexpr Range makeRange(std::size_t location, std::size_t length) {
    return Range{location, length};
}
[[nodiscard]] constexpr Range notFoundRange() {
    return Range{NSNotFound, 0};
}

} // namespace ns
