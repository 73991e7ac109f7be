#include "UIKit/Controls/TableViewGeometry.h"

#include <algorithm>

namespace ui {

void TableViewGeometry::reset(double width, double tableHeaderHeight, std::vector<Section> sections,
                              double tableFooterHeight) {
    width_ = width;
    tableHeaderHeight_ = tableHeaderHeight;
    tableFooterHeight_ = tableFooterHeight;
    sections_.clear();
    sections_.reserve(sections.size());
    for (auto& section : sections) {
        SectionState s;
        s.sizes = std::move(section);
        recomputeSection(s);
        sections_.push_back(std::move(s));
    }
    recomputeTops(0);
}

void TableViewGeometry::recomputeSection(SectionState& s) {
    s.rowOffsets.resize(s.sizes.rowHeights.size());
    double y = 0;
    for (std::size_t i = 0; i < s.sizes.rowHeights.size(); ++i) {
        s.rowOffsets[i] = y;
        y += s.sizes.rowHeights[i];
    }
    s.rowsHeight = y;
}

void TableViewGeometry::recomputeTops(std::size_t from) {
    double y = from == 0 ? tableHeaderHeight_ : sections_[from - 1].top + sections_[from - 1].height();
    for (std::size_t i = from; i < sections_.size(); ++i) {
        sections_[i].top = y;
        y += sections_[i].height();
    }
}

long TableViewGeometry::numberOfRows(long section) const {
    if (section < 0 || section >= numberOfSections()) {
        return 0;
    }
    return static_cast<long>(sections_[static_cast<std::size_t>(section)].sizes.rowHeights.size());
}

bool TableViewGeometry::contains(const IndexPath& p) const {
    return p.section >= 0 && p.section < numberOfSections() && p.row >= 0 && p.row < numberOfRows(p.section);
}

double TableViewGeometry::rowHeight(const IndexPath& p) const {
    return contains(p)
               ? sections_[static_cast<std::size_t>(p.section)].sizes.rowHeights[static_cast<std::size_t>(p.row)]
               : 0;
}

void TableViewGeometry::setRowHeight(const IndexPath& p, double height) {
    if (!contains(p)) {
        return;
    }
    auto& s = sections_[static_cast<std::size_t>(p.section)];
    const auto row = static_cast<std::size_t>(p.row);
    const double delta = height - s.sizes.rowHeights[row];
    if (delta == 0) {
        return;
    }
    s.sizes.rowHeights[row] = height;
    for (std::size_t i = row + 1; i < s.rowOffsets.size(); ++i) {
        s.rowOffsets[i] += delta;
    }
    s.rowsHeight += delta;
    for (std::size_t i = static_cast<std::size_t>(p.section) + 1; i < sections_.size(); ++i) {
        sections_[i].top += delta;
    }
}

void TableViewGeometry::setTableHeaderHeight(double height) {
    tableHeaderHeight_ = height;
    recomputeTops(0);
}

void TableViewGeometry::setTableFooterHeight(double height) {
    tableFooterHeight_ = height;
}

double TableViewGeometry::contentHeight() const {
    const double sectionsEnd =
        sections_.empty() ? tableHeaderHeight_ : sections_.back().top + sections_.back().height();
    return sectionsEnd + tableFooterHeight_;
}

Rect TableViewGeometry::rectForTableFooter() const {
    return {0, contentHeight() - tableFooterHeight_, width_, tableFooterHeight_};
}

Rect TableViewGeometry::rectForSection(long section) const {
    if (section < 0 || section >= numberOfSections()) {
        return Rect::zero();
    }
    const auto& s = sections_[static_cast<std::size_t>(section)];
    return {0, s.top, width_, s.height()};
}

Rect TableViewGeometry::rectForHeader(long section) const {
    if (section < 0 || section >= numberOfSections()) {
        return Rect::zero();
    }
    const auto& s = sections_[static_cast<std::size_t>(section)];
    return {0, s.top, width_, s.sizes.headerHeight};
}

Rect TableViewGeometry::rectForFooter(long section) const {
    if (section < 0 || section >= numberOfSections()) {
        return Rect::zero();
    }
    const auto& s = sections_[static_cast<std::size_t>(section)];
    return {0, s.top + s.sizes.headerHeight + s.rowsHeight, width_, s.sizes.footerHeight};
}

Rect TableViewGeometry::rectForRow(const IndexPath& p) const {
    if (!contains(p)) {
        return Rect::zero();
    }
    const auto& s = sections_[static_cast<std::size_t>(p.section)];
    const auto row = static_cast<std::size_t>(p.row);
    return {0, s.top + s.sizes.headerHeight + s.rowOffsets[row], width_, s.sizes.rowHeights[row]};
}

std::vector<long> TableViewGeometry::sectionsInSpan(double minY, double maxY) const {
    std::vector<long> out;
    // First section whose end is past minY.
    auto it = std::partition_point(sections_.begin(), sections_.end(),
                                   [&](const SectionState& s) { return s.top + s.height() <= minY; });
    for (; it != sections_.end() && it->top < maxY; ++it) {
        out.push_back(static_cast<long>(it - sections_.begin()));
    }
    return out;
}

std::vector<IndexPath> TableViewGeometry::rowsInSpan(double minY, double maxY) const {
    std::vector<IndexPath> out;
    for (long section : sectionsInSpan(minY, maxY)) {
        const auto& s = sections_[static_cast<std::size_t>(section)];
        const double rowsTop = s.top + s.sizes.headerHeight;
        const double localMin = minY - rowsTop;
        const double localMax = maxY - rowsTop;
        // First row whose bottom is past the span's top.
        std::size_t lo = 0, hi = s.rowOffsets.size();
        while (lo < hi) {
            const std::size_t mid = (lo + hi) / 2;
            if (s.rowOffsets[mid] + s.sizes.rowHeights[mid] <= localMin) {
                lo = mid + 1;
            } else {
                hi = mid;
            }
        }
        for (std::size_t r = lo; r < s.rowOffsets.size() && s.rowOffsets[r] < localMax; ++r) {
            if (s.sizes.rowHeights[r] > 0 || s.rowOffsets[r] >= localMin) {
                out.push_back({section, static_cast<long>(r)});
            }
        }
    }
    return out;
}

std::optional<IndexPath> TableViewGeometry::rowAt(double y) const {
    for (const auto& p : rowsInSpan(y, y + 0.0001)) {
        const Rect r = rectForRow(p);
        if (r.origin.y <= y && y < r.origin.y + r.size.height) {
            return p;
        }
    }
    return std::nullopt;
}

} // namespace ui
