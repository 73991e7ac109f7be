#pragma once
// Vertical geometry of a table's content: the table header, then per section a header, its rows and a
// footer, then the table footer. Keeps running offsets so that a row's rectangle and the rows in a rectangle
// are found without walking the whole table (binary search over sections and rows).

#include "UIKit/Controls/IndexPath.h"
#include "UIKit/Core/Geometry.h"

#include <optional>
#include <vector>

namespace ui {

class TableViewGeometry {
public:
    struct Section {
        double headerHeight = 0;
        double footerHeight = 0;
        std::vector<double> rowHeights;
    };

    void reset(double width, double tableHeaderHeight, std::vector<Section> sections, double tableFooterHeight);
    void setWidth(double width) { width_ = width; }
    [[nodiscard]] double width() const { return width_; }

    [[nodiscard]] long numberOfSections() const { return static_cast<long>(sections_.size()); }
    [[nodiscard]] long numberOfRows(long section) const;
    [[nodiscard]] bool contains(const IndexPath& indexPath) const;

    [[nodiscard]] double rowHeight(const IndexPath& indexPath) const;
    // Changes one row's height and moves everything after it.
    void setRowHeight(const IndexPath& indexPath, double height);
    void setTableHeaderHeight(double height);
    void setTableFooterHeight(double height);

    [[nodiscard]] double contentHeight() const;
    [[nodiscard]] double tableHeaderHeight() const { return tableHeaderHeight_; }
    [[nodiscard]] Rect rectForTableFooter() const;
    [[nodiscard]] Rect rectForSection(long section) const;
    [[nodiscard]] Rect rectForHeader(long section) const;
    [[nodiscard]] Rect rectForFooter(long section) const;
    [[nodiscard]] Rect rectForRow(const IndexPath& indexPath) const;

    // Rows whose rectangles meet the vertical span [minY, maxY), in order.
    [[nodiscard]] std::vector<IndexPath> rowsInSpan(double minY, double maxY) const;
    // Sections whose rectangles (header to footer) meet the span.
    [[nodiscard]] std::vector<long> sectionsInSpan(double minY, double maxY) const;
    // The row at a content y, if a row is there.
    [[nodiscard]] std::optional<IndexPath> rowAt(double y) const;

private:
    struct SectionState {
        Section sizes;
        double top = 0;                 // y of the section header
        std::vector<double> rowOffsets; // y of each row relative to the first row's top
        double rowsHeight = 0;
        [[nodiscard]] double height() const { return sizes.headerHeight + rowsHeight + sizes.footerHeight; }
    };
    void recomputeSection(SectionState& s);
    void recomputeTops(std::size_t from);

    double width_ = 0;
    double tableHeaderHeight_ = 0;
    double tableFooterHeight_ = 0;
    std::vector<SectionState> sections_;
};

} // namespace ui
