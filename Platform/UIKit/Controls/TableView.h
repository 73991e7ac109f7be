#pragma once
// A vertical list of sections and rows over a scroll view. Only rows in the visible area exist as cells;
// cells leaving it go to reuse pools keyed by reuse identifier and come back from dequeueReusableCell.
// Heights are fixed, from the delegate, or measured from the cells (automatic, with estimates until a row
// is shown). Updates apply at once; batches are checked against the data source's new counts.

#include "UIKit/Controls/BatchRecorder.h"
#include "UIKit/Controls/ItemTouchTracker.h"
#include "UIKit/Controls/ReusePool.h"
#include "UIKit/Controls/ScrollView.h"
#include "UIKit/Controls/SectionCounts.h"
#include "UIKit/Controls/TableViewCell.h"
#include "UIKit/Controls/TableViewDataSource.h"
#include "UIKit/Controls/TableViewDelegate.h"
#include "UIKit/Controls/TableViewGeometry.h"
#include "UIKit/Controls/TableViewHeaderFooterView.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace ui {

class Nib;

enum TableViewStyle : long { TableViewStylePlain = 0, TableViewStyleGrouped = 1, TableViewStyleInsetGrouped = 2 };

enum TableViewScrollPosition : long {
    TableViewScrollPositionNone = 0,
    TableViewScrollPositionTop = 1,
    TableViewScrollPositionMiddle = 2,
    TableViewScrollPositionBottom = 3,
};

enum TableViewRowAnimation : long {
    TableViewRowAnimationFade = 0,
    TableViewRowAnimationRight,
    TableViewRowAnimationLeft,
    TableViewRowAnimationTop,
    TableViewRowAnimationBottom,
    TableViewRowAnimationNone,
    TableViewRowAnimationMiddle,
    TableViewRowAnimationAutomatic = 100,
};

enum TableViewCellSeparatorStyle : long {
    TableViewCellSeparatorStyleNone = 0,
    TableViewCellSeparatorStyleSingleLine = 1,
    TableViewCellSeparatorStyleSingleLineEtched = 2,
};

// A height that asks the cell (or header/footer view) to size itself.
inline constexpr double TableViewAutomaticDimension = -1;

class TableView : public ScrollView {
public:
    using CellFactory = std::function<std::shared_ptr<TableViewCell>(const std::string& reuseIdentifier)>;
    using HeaderFooterFactory =
        std::function<std::shared_ptr<TableViewHeaderFooterView>(const std::string& reuseIdentifier)>;

    explicit TableView(const Rect& frame = Rect::zero(), TableViewStyle style = TableViewStylePlain);
    ~TableView() override;

    [[nodiscard]] std::string className() const override { return "UITableView"; }
    [[nodiscard]] TableViewStyle style() const { return style_; }

    [[nodiscard]] std::shared_ptr<TableViewDataSource> dataSource() const { return dataSource_.lock(); }
    void setDataSource(std::weak_ptr<TableViewDataSource> dataSource);
    [[nodiscard]] std::shared_ptr<TableViewDelegate> delegate() const { return delegate_.lock(); }
    // Also the scroll view's delegate.
    void setDelegate(std::weak_ptr<TableViewDelegate> delegate);

    // Heights.
    [[nodiscard]] double rowHeight() const { return rowHeight_; }
    void setRowHeight(double height);
    [[nodiscard]] double estimatedRowHeight() const { return estimatedRowHeight_; }
    void setEstimatedRowHeight(double height);
    [[nodiscard]] double sectionHeaderHeight() const { return sectionHeaderHeight_; }
    void setSectionHeaderHeight(double height);
    [[nodiscard]] double sectionFooterHeight() const { return sectionFooterHeight_; }
    void setSectionFooterHeight(double height);
    [[nodiscard]] double estimatedSectionHeaderHeight() const { return estimatedSectionHeaderHeight_; }
    void setEstimatedSectionHeaderHeight(double height) { estimatedSectionHeaderHeight_ = height; }
    [[nodiscard]] double estimatedSectionFooterHeight() const { return estimatedSectionFooterHeight_; }
    void setEstimatedSectionFooterHeight(double height) { estimatedSectionFooterHeight_ = height; }

    // Look.
    [[nodiscard]] TableViewCellSeparatorStyle separatorStyle() const { return separatorStyle_; }
    void setSeparatorStyle(TableViewCellSeparatorStyle style) { separatorStyle_ = style; }
    [[nodiscard]] const std::optional<Color>& separatorColor() const { return separatorColor_; }
    void setSeparatorColor(std::optional<Color> color) { separatorColor_ = std::move(color); }
    [[nodiscard]] EdgeInsets separatorInset() const { return separatorInset_; }
    void setSeparatorInset(const EdgeInsets& insets) { separatorInset_ = insets; }
    [[nodiscard]] const std::shared_ptr<View>& backgroundView() const { return backgroundView_; }
    void setBackgroundView(std::shared_ptr<View> view);
    [[nodiscard]] const std::shared_ptr<View>& tableHeaderView() const { return tableHeaderView_; }
    void setTableHeaderView(std::shared_ptr<View> view);
    [[nodiscard]] const std::shared_ptr<View>& tableFooterView() const { return tableFooterView_; }
    void setTableFooterView(std::shared_ptr<View> view);
    [[nodiscard]] double sectionIndexMinimumDisplayRowCount() const { return 0; }

    // Registration and reuse.
    void registerCellFactory(std::string_view identifier, CellFactory factory);
    // T is made with (TableViewCellStyleDefault, identifier) when it has that constructor, else with ().
    template <class T> void registerClass(std::string_view identifier);
    void registerNib(const std::shared_ptr<Nib>& nib, std::string_view identifier);
    void registerHeaderFooterFactory(std::string_view identifier, HeaderFooterFactory factory);
    template <class T> void registerHeaderFooterClass(std::string_view identifier);
    void registerHeaderFooterNib(const std::shared_ptr<Nib>& nib, std::string_view identifier);
    // A cell from the pool (prepared for reuse), else a new one from the registration, else null.
    [[nodiscard]] std::shared_ptr<TableViewCell> dequeueReusableCell(std::string_view identifier);
    // As above, but asserts when nothing is registered under the identifier.
    [[nodiscard]] std::shared_ptr<TableViewCell> dequeueReusableCell(std::string_view identifier,
                                                                     const IndexPath& indexPath);
    template <class T>
    [[nodiscard]] std::shared_ptr<T> dequeueReusableCellAs(std::string_view identifier, const IndexPath& indexPath) {
        return std::dynamic_pointer_cast<T>(dequeueReusableCell(identifier, indexPath));
    }
    [[nodiscard]] std::shared_ptr<TableViewHeaderFooterView>
    dequeueReusableHeaderFooterView(std::string_view identifier);
    // Cells waiting in the pool of an identifier.
    [[nodiscard]] std::size_t reusableCellCount(std::string_view identifier) const;

    // Counts as the table knows them (from the last reload or update).
    [[nodiscard]] long numberOfSections();
    [[nodiscard]] long numberOfRowsInSection(long section);

    // Geometry (content coordinates).
    [[nodiscard]] Rect rectForSection(long section);
    [[nodiscard]] Rect rectForHeaderInSection(long section);
    [[nodiscard]] Rect rectForFooterInSection(long section);
    [[nodiscard]] Rect rectForRowAtIndexPath(const IndexPath& indexPath);
    [[nodiscard]] std::optional<IndexPath> indexPathForRowAtPoint(Point point);
    [[nodiscard]] std::vector<IndexPath> indexPathsForRowsInRect(const Rect& rect);

    // Visible cells (after the last layout pass).
    [[nodiscard]] std::shared_ptr<TableViewCell> cellForRowAtIndexPath(const IndexPath& indexPath) const;
    [[nodiscard]] std::optional<IndexPath> indexPathForCell(const TableViewCell& cell) const;
    [[nodiscard]] std::optional<IndexPath> indexPathForCell(const std::shared_ptr<TableViewCell>& cell) const {
        return cell ? indexPathForCell(*cell) : std::nullopt;
    }
    [[nodiscard]] std::vector<IndexPath> indexPathsForVisibleRows() const;
    [[nodiscard]] std::vector<std::shared_ptr<TableViewCell>> visibleCells() const;
    [[nodiscard]] std::shared_ptr<View> headerViewForSection(long section) const;
    [[nodiscard]] std::shared_ptr<View> footerViewForSection(long section) const;

    // Reloading and updating.
    void reloadData();
    void reloadRowsAtIndexPaths(const std::vector<IndexPath>& indexPaths, TableViewRowAnimation animation);
    void reloadSections(const std::set<long>& sections, TableViewRowAnimation animation);
    void insertRowsAtIndexPaths(const std::vector<IndexPath>& indexPaths, TableViewRowAnimation animation);
    void deleteRowsAtIndexPaths(const std::vector<IndexPath>& indexPaths, TableViewRowAnimation animation);
    void moveRowAtIndexPath(const IndexPath& from, const IndexPath& to);
    void insertSections(const std::set<long>& sections, TableViewRowAnimation animation);
    void deleteSections(const std::set<long>& sections, TableViewRowAnimation animation);
    void moveSection(long from, long to);
    void beginUpdates();
    void endUpdates();
    // Runs `updates` as one batch; completion(true) runs on a later turn of the run loop.
    void performBatchUpdates(const std::function<void()>& updates, std::function<void(bool)> completion = nullptr);
    // Re-asks the heights of every row (automatic rows are measured again when shown).
    void invalidateRowHeights();

    // Selection.
    [[nodiscard]] bool allowsSelection() const { return allowsSelection_; }
    void setAllowsSelection(bool value) { allowsSelection_ = value; }
    [[nodiscard]] bool allowsMultipleSelection() const { return allowsMultipleSelection_; }
    void setAllowsMultipleSelection(bool value) { allowsMultipleSelection_ = value; }
    [[nodiscard]] bool allowsSelectionDuringEditing() const { return allowsSelectionDuringEditing_; }
    void setAllowsSelectionDuringEditing(bool value) { allowsSelectionDuringEditing_ = value; }
    [[nodiscard]] bool allowsMultipleSelectionDuringEditing() const { return allowsMultipleSelectionDuringEditing_; }
    void setAllowsMultipleSelectionDuringEditing(bool value) { allowsMultipleSelectionDuringEditing_ = value; }
    [[nodiscard]] std::optional<IndexPath> indexPathForSelectedRow() const;
    [[nodiscard]] std::vector<IndexPath> indexPathsForSelectedRows() const;
    // From code: no delegate calls.
    void selectRowAtIndexPath(const std::optional<IndexPath>& indexPath, bool animated,
                              TableViewScrollPosition scrollPosition);
    void deselectRowAtIndexPath(const IndexPath& indexPath, bool animated);
    // What a tap on a row does: highlight, will-select (may redirect or veto), deselect of the previous row in
    // single selection, select, did-select; a tap on a selected row in multiple selection deselects it.
    void tapRowAtIndexPath(const IndexPath& indexPath);

    // Scrolling.
    void scrollToRowAtIndexPath(const IndexPath& indexPath, TableViewScrollPosition position, bool animated);
    void scrollToNearestSelectedRow(TableViewScrollPosition position, bool animated);

    // Editing.
    [[nodiscard]] bool isEditing() const { return editing_; }
    virtual void setEditing(bool editing, bool animated);
    void setEditing(bool editing) { setEditing(editing, false); }
    // Performs the trailing swipe action at `actionIndex` of a row (what a swipe and a tap on the button do).
    // Returns the value the action's handler passed to its completion, or nullopt when there is no such action
    // or the handler has not called it.
    std::optional<bool> performTrailingSwipeAction(const IndexPath& indexPath, std::size_t actionIndex);

    void layoutSubviews() override;
    void touchesBegan(const TouchSet& touches, const std::shared_ptr<Event>& event) override;
    void touchesEnded(const TouchSet& touches, const std::shared_ptr<Event>& event) override;
    void touchesCancelled(const TouchSet& touches, const std::shared_ptr<Event>& event) override;

protected:
    void contentOffsetDidChange() override;

private:
    void ensureData();
    void loadData();
    [[nodiscard]] std::vector<long> queryCounts();
    [[nodiscard]] double resolvedRowHeight(const IndexPath& p, bool& automatic);
    [[nodiscard]] double headerHeight(long section);
    [[nodiscard]] double footerHeight(long section);
    void rebuildGeometry();
    void applyUpdate(const BatchUpdate& batch);
    void recordUpdate(const std::function<void(BatchUpdate&)>& change);
    void tile();
    void tileHeadersAndFooters(double minY, double maxY);
    void placeTableHeaderAndFooter();
    void recycleCell(const IndexPath& p, const std::shared_ptr<TableViewCell>& cell, bool tellDelegate);
    void recycleAllCells();
    void recycleHeaderFooter(long section, bool header, const std::shared_ptr<View>& view);
    void recycleAllHeadersAndFooters();
    [[nodiscard]] std::shared_ptr<TableViewCell> makeCell(const IndexPath& p);
    [[nodiscard]] std::shared_ptr<View> makeHeaderFooter(long section, bool header);
    void setCellSelected(const IndexPath& p, bool selected, bool animated);
    [[nodiscard]] bool isSelectionAllowed() const;

    TableViewStyle style_;
    std::weak_ptr<TableViewDataSource> dataSource_;
    std::weak_ptr<TableViewDelegate> delegate_;
    double rowHeight_ = 44;
    double estimatedRowHeight_ = 0;
    double sectionHeaderHeight_;
    double sectionFooterHeight_;
    double estimatedSectionHeaderHeight_ = 0;
    double estimatedSectionFooterHeight_ = 0;
    TableViewCellSeparatorStyle separatorStyle_ = TableViewCellSeparatorStyleSingleLine;
    std::optional<Color> separatorColor_;
    EdgeInsets separatorInset_{0, 15, 0, 0};
    std::shared_ptr<View> backgroundView_;
    std::shared_ptr<View> tableHeaderView_;
    std::shared_ptr<View> tableFooterView_;

    ReusePool<std::string, TableViewCell> cells_;
    ReusePool<std::string, TableViewHeaderFooterView> headerFooters_;

    SectionCounts counts_;
    TableViewGeometry geometry_;
    std::set<IndexPath> automaticRows_; // rows sized by their cells
    std::unordered_map<IndexPath, double> measuredHeights_;
    std::map<IndexPath, std::shared_ptr<TableViewCell>> visibleCells_;
    std::map<long, std::shared_ptr<View>> visibleHeaders_;
    std::map<long, std::shared_ptr<View>> visibleFooters_;
    // Header and footer views the delegate gave while heights were worked out, kept until shown.
    std::map<long, std::shared_ptr<View>> headerViewCache_;
    std::map<long, std::shared_ptr<View>> footerViewCache_;
    std::set<IndexPath> selected_;
    ItemTouchTracker touches_;
    BatchRecorder batches_;
    bool allowsSelection_ = true;
    bool allowsMultipleSelection_ = false;
    bool allowsSelectionDuringEditing_ = false;
    bool allowsMultipleSelectionDuringEditing_ = false;
    bool editing_ = false;
    bool tiling_ = false;
};

template <class T> void TableView::registerClass(std::string_view identifier) {
    registerCellFactory(identifier, [](const std::string& id) -> std::shared_ptr<TableViewCell> {
        if constexpr (std::is_constructible_v<T, TableViewCellStyle, std::string_view>) {
            return std::make_shared<T>(TableViewCellStyleDefault, id);
        } else {
            auto cell = std::make_shared<T>();
            cell->setReuseIdentifier(id);
            return cell;
        }
    });
}

template <class T> void TableView::registerHeaderFooterClass(std::string_view identifier) {
    registerHeaderFooterFactory(identifier, [](const std::string& id) -> std::shared_ptr<TableViewHeaderFooterView> {
        if constexpr (std::is_constructible_v<T, std::string_view>) {
            return std::make_shared<T>(id);
        } else {
            auto view = std::make_shared<T>();
            view->setReuseIdentifier(id);
            return view;
        }
    });
}

} // namespace ui
