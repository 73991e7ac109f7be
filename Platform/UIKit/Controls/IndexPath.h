#pragma once
// A position in a sectioned list: section and row (item) of a table or collection view. Value type,
// ordered by section then row.

#include <compare>
#include <cstddef>
#include <functional>
#include <string>

namespace ui {

struct IndexPath {
    long section = 0;
    long row = 0;

    [[nodiscard]] static IndexPath forRow(long row, long section) { return IndexPath{section, row}; }
    [[nodiscard]] static IndexPath forItem(long item, long section) { return IndexPath{section, item}; }

    [[nodiscard]] long item() const { return row; }
    [[nodiscard]] std::string description() const {
        return "<IndexPath section=" + std::to_string(section) + " row=" + std::to_string(row) + ">";
    }

    auto operator<=>(const IndexPath&) const = default;
    bool operator==(const IndexPath&) const = default;
};

} // namespace ui

template <> struct std::hash<ui::IndexPath> {
    std::size_t operator()(const ui::IndexPath& p) const noexcept {
        return std::hash<long>()(p.section) * 1000003u ^ std::hash<long>()(p.row);
    }
};
