#include "UIKit/Controls/TableView.h"

#include "Foundation/Core/Assert.h"
#include "UIKit/Controllers/Touch.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Controls/RefreshControl.h"
#include "UIKit/Controls/SubviewSlot.h"
#include "UIKit/Controls/SwipeActionsConfiguration.h"
#include "UIKit/Core/LayoutTypes.h"
#include "UIKit/Core/Nib.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {
constexpr double kDefaultRowHeight = 44;
// Pool of the header and footer views the table makes itself for section titles.
const std::string kTitleHeaderIdentifier = "\x01title";

double fittingHeight(View& view, double width) {
    const Size fitted = view.systemLayoutSizeFittingSize({width, LayoutFittingCompressedSize.height},
                                                         LayoutPriorityRequired, LayoutPriorityFittingSizeLevel);
    if (fitted.height > 0) {
        return std::ceil(fitted.height);
    }
    return std::ceil(view.sizeThatFits({width, 0}).height);
}
} // namespace

TableView::TableView(const Rect& frame, TableViewStyle style)
    : ScrollView(frame), style_(style), sectionHeaderHeight_(style == TableViewStylePlain ? 28 : 18),
      sectionFooterHeight_(style == TableViewStylePlain ? 28 : 18) {
    setBackgroundColor(style == TableViewStylePlain ? Color::systemBackgroundColor()
                                                    : Color::systemGroupedBackgroundColor());
    setAlwaysBounceVertical(true);
}

TableView::~TableView() = default;

void TableView::setDataSource(std::weak_ptr<TableViewDataSource> dataSource) {
    dataSource_ = std::move(dataSource);
    counts_.setNeedsReload();
    setNeedsLayout();
}

void TableView::setDelegate(std::weak_ptr<TableViewDelegate> delegate) {
    delegate_ = std::move(delegate);
    std::shared_ptr<ScrollViewDelegate> scroll = delegate_.lock();
    ScrollView::setDelegate(scroll);
    if (!counts_.needsReload()) {
        rebuildGeometry();
    }
    setNeedsLayout();
}

// MARK: heights

void TableView::setRowHeight(double height) {
    rowHeight_ = height;
    invalidateRowHeights();
}

void TableView::setEstimatedRowHeight(double height) {
    estimatedRowHeight_ = height;
    invalidateRowHeights();
}

void TableView::setSectionHeaderHeight(double height) {
    sectionHeaderHeight_ = height;
    invalidateRowHeights();
}

void TableView::setSectionFooterHeight(double height) {
    sectionFooterHeight_ = height;
    invalidateRowHeights();
}

void TableView::invalidateRowHeights() {
    measuredHeights_.clear();
    if (!counts_.needsReload()) {
        rebuildGeometry();
    }
    setNeedsLayout();
}

double TableView::resolvedRowHeight(const IndexPath& p, bool& automatic) {
    automatic = false;
    auto d = delegate();
    std::optional<double> asked = d ? d->heightForRowAtIndexPath(*this, p) : std::nullopt;
    const double height = asked.value_or(rowHeight_);
    if (height != TableViewAutomaticDimension) {
        return std::max(0.0, height);
    }
    automatic = true;
    if (auto it = measuredHeights_.find(p); it != measuredHeights_.end()) {
        return it->second;
    }
    if (d) {
        if (auto estimate = d->estimatedHeightForRowAtIndexPath(*this, p); estimate && *estimate > 0) {
            return *estimate;
        }
    }
    return estimatedRowHeight_ > 0 ? estimatedRowHeight_ : kDefaultRowHeight;
}

double TableView::headerHeight(long section) {
    auto d = delegate();
    auto ds = dataSource();
    if (d) {
        if (auto h = d->heightForHeaderInSection(*this, section); h && *h != TableViewAutomaticDimension) {
            return std::max(0.0, *h);
        }
    }
    std::shared_ptr<View> view = d ? d->viewForHeaderInSection(*this, section) : nullptr;
    if (view) {
        headerViewCache_[section] = view;
    }
    const bool titled = ds && ds->titleForHeaderInSection(*this, section).has_value();
    if (sectionHeaderHeight_ == TableViewAutomaticDimension ||
        (d && d->heightForHeaderInSection(*this, section) == TableViewAutomaticDimension)) {
        if (view) {
            return fittingHeight(*view, bounds().size.width);
        }
        return titled ? 28 : 0;
    }
    if (style_ == TableViewStylePlain && !view && !titled) {
        return 0;
    }
    return sectionHeaderHeight_;
}

double TableView::footerHeight(long section) {
    auto d = delegate();
    auto ds = dataSource();
    if (d) {
        if (auto h = d->heightForFooterInSection(*this, section); h && *h != TableViewAutomaticDimension) {
            return std::max(0.0, *h);
        }
    }
    std::shared_ptr<View> view = d ? d->viewForFooterInSection(*this, section) : nullptr;
    if (view) {
        footerViewCache_[section] = view;
    }
    const bool titled = ds && ds->titleForFooterInSection(*this, section).has_value();
    if (sectionFooterHeight_ == TableViewAutomaticDimension ||
        (d && d->heightForFooterInSection(*this, section) == TableViewAutomaticDimension)) {
        if (view) {
            return fittingHeight(*view, bounds().size.width);
        }
        return titled ? 28 : 0;
    }
    if (style_ == TableViewStylePlain && !view && !titled) {
        return 0;
    }
    return sectionFooterHeight_;
}

// MARK: data

std::vector<long> TableView::queryCounts() {
    auto ds = dataSource();
    if (!ds) {
        return {};
    }
    return SectionCounts::query(ds->numberOfSectionsInTableView(*this),
                                [&](long s) { return ds->numberOfRowsInSection(*this, s); });
}

void TableView::ensureData() {
    counts_.ensure([this] { loadData(); });
}

void TableView::loadData() {
    recycleAllCells();
    recycleAllHeadersAndFooters();
    counts_.set(queryCounts());
    measuredHeights_.clear();
    rebuildGeometry();
}

void TableView::rebuildGeometry() {
    headerViewCache_.clear();
    footerViewCache_.clear();
    automaticRows_.clear();
    std::vector<TableViewGeometry::Section> sections;
    sections.reserve(counts_.counts().size());
    for (long s = 0; s < counts_.sections(); ++s) {
        TableViewGeometry::Section section;
        section.headerHeight = headerHeight(s);
        section.footerHeight = footerHeight(s);
        const long rows = counts_.items(s);
        section.rowHeights.reserve(static_cast<std::size_t>(rows));
        for (long r = 0; r < rows; ++r) {
            bool automatic = false;
            section.rowHeights.push_back(resolvedRowHeight({s, r}, automatic));
            if (automatic) {
                automaticRows_.insert({s, r});
            }
        }
        sections.push_back(std::move(section));
    }
    const double headerH = tableHeaderView_ ? tableHeaderView_->frame().size.height : 0;
    const double footerH = tableFooterView_ ? tableFooterView_->frame().size.height : 0;
    geometry_.reset(bounds().size.width, headerH, std::move(sections), footerH);
    setContentSize({bounds().size.width, geometry_.contentHeight()});
}

long TableView::numberOfSections() {
    ensureData();
    return counts_.sections();
}

long TableView::numberOfRowsInSection(long section) {
    ensureData();
    return counts_.items(section);
}

Rect TableView::rectForSection(long section) {
    ensureData();
    return geometry_.rectForSection(section);
}

Rect TableView::rectForHeaderInSection(long section) {
    ensureData();
    return geometry_.rectForHeader(section);
}

Rect TableView::rectForFooterInSection(long section) {
    ensureData();
    return geometry_.rectForFooter(section);
}

Rect TableView::rectForRowAtIndexPath(const IndexPath& p) {
    ensureData();
    return geometry_.rectForRow(p);
}

std::optional<IndexPath> TableView::indexPathForRowAtPoint(Point point) {
    ensureData();
    if (point.x < 0 || point.x >= bounds().size.width) {
        return std::nullopt;
    }
    return geometry_.rowAt(point.y);
}

std::vector<IndexPath> TableView::indexPathsForRowsInRect(const Rect& rect) {
    ensureData();
    return geometry_.rowsInSpan(rect.minY(), rect.maxY());
}

// MARK: registration and reuse

void TableView::registerCellFactory(std::string_view identifier, CellFactory factory) {
    VL_PARAMETER_ASSERT(!identifier.empty());
    cells_.registerFactory(std::string(identifier), std::move(factory));
}

void TableView::registerNib(const std::shared_ptr<Nib>& nib, std::string_view identifier) {
    if (!nib) {
        cells_.unregisterFactory(std::string(identifier));
        return;
    }
    registerCellFactory(identifier, decltype(cells_)::nibFactory(nib, "UITableViewCell"));
}

void TableView::registerHeaderFooterFactory(std::string_view identifier, HeaderFooterFactory factory) {
    VL_PARAMETER_ASSERT(!identifier.empty());
    headerFooters_.registerFactory(std::string(identifier), std::move(factory));
}

void TableView::registerHeaderFooterNib(const std::shared_ptr<Nib>& nib, std::string_view identifier) {
    if (!nib) {
        headerFooters_.unregisterFactory(std::string(identifier));
        return;
    }
    registerHeaderFooterFactory(identifier, decltype(headerFooters_)::nibFactory(nib, "UITableViewHeaderFooterView"));
}

std::shared_ptr<TableViewCell> TableView::dequeueReusableCell(std::string_view identifier) {
    const std::string id(identifier);
    return cells_.dequeue(id, id);
}

std::shared_ptr<TableViewCell> TableView::dequeueReusableCell(std::string_view identifier, const IndexPath&) {
    auto cell = dequeueReusableCell(identifier);
    VL_ASSERT(cell != nullptr,
              "unable to dequeue a cell with identifier %s - must register a nib or a class for the identifier or "
              "connect a prototype cell in a storyboard",
              std::string(identifier));
    return cell;
}

std::shared_ptr<TableViewHeaderFooterView> TableView::dequeueReusableHeaderFooterView(std::string_view identifier) {
    const std::string id(identifier);
    if (auto view = headerFooters_.dequeue(id, id)) {
        return view;
    }
    if (id == kTitleHeaderIdentifier) {
        return std::make_shared<TableViewHeaderFooterView>(id);
    }
    return nullptr;
}

std::size_t TableView::reusableCellCount(std::string_view identifier) const {
    return cells_.count(std::string(identifier));
}

void TableView::recycleCell(const IndexPath& p, const std::shared_ptr<TableViewCell>& cell, bool tellDelegate) {
    cell->removeFromSuperview();
    if (tellDelegate) {
        if (auto d = delegate()) {
            d->didEndDisplayingCell(*this, *cell, p);
        }
    }
    cells_.enqueue(cell->reuseIdentifier(), cell);
}

void TableView::recycleAllCells() {
    auto cells = std::move(visibleCells_);
    visibleCells_.clear();
    for (const auto& [p, cell] : cells) {
        recycleCell(p, cell, true);
    }
}

void TableView::recycleHeaderFooter(long section, bool header, const std::shared_ptr<View>& view) {
    view->removeFromSuperview();
    if (auto d = delegate()) {
        if (header) {
            d->didEndDisplayingHeaderView(*this, *view, section);
        } else {
            d->didEndDisplayingFooterView(*this, *view, section);
        }
    }
    if (auto reusable = std::dynamic_pointer_cast<TableViewHeaderFooterView>(view)) {
        headerFooters_.enqueue(reusable->reuseIdentifier(), reusable);
    }
}

void TableView::recycleAllHeadersAndFooters() {
    auto headers = std::move(visibleHeaders_);
    auto footers = std::move(visibleFooters_);
    visibleHeaders_.clear();
    visibleFooters_.clear();
    for (const auto& [s, view] : headers) {
        recycleHeaderFooter(s, true, view);
    }
    for (const auto& [s, view] : footers) {
        recycleHeaderFooter(s, false, view);
    }
}

// MARK: visible cells

std::shared_ptr<TableViewCell> TableView::cellForRowAtIndexPath(const IndexPath& p) const {
    auto it = visibleCells_.find(p);
    return it == visibleCells_.end() ? nullptr : it->second;
}

std::optional<IndexPath> TableView::indexPathForCell(const TableViewCell& cell) const {
    for (const auto& [p, c] : visibleCells_) {
        if (c.get() == &cell) {
            return p;
        }
    }
    return std::nullopt;
}

std::vector<IndexPath> TableView::indexPathsForVisibleRows() const {
    std::vector<IndexPath> out;
    out.reserve(visibleCells_.size());
    for (const auto& entry : visibleCells_) {
        out.push_back(entry.first);
    }
    return out;
}

std::vector<std::shared_ptr<TableViewCell>> TableView::visibleCells() const {
    std::vector<std::shared_ptr<TableViewCell>> out;
    out.reserve(visibleCells_.size());
    for (const auto& entry : visibleCells_) {
        out.push_back(entry.second);
    }
    return out;
}

std::shared_ptr<View> TableView::headerViewForSection(long section) const {
    auto it = visibleHeaders_.find(section);
    return it == visibleHeaders_.end() ? nullptr : it->second;
}

std::shared_ptr<View> TableView::footerViewForSection(long section) const {
    auto it = visibleFooters_.find(section);
    return it == visibleFooters_.end() ? nullptr : it->second;
}

// MARK: layout

void TableView::setBackgroundView(std::shared_ptr<View> view) {
    replaceSubview(*this, backgroundView_, std::move(view), 0);
    setNeedsLayout();
}

void TableView::setTableHeaderView(std::shared_ptr<View> view) {
    replaceSubview(*this, tableHeaderView_, std::move(view));
    if (!counts_.needsReload()) {
        geometry_.setTableHeaderHeight(tableHeaderView_ ? tableHeaderView_->frame().size.height : 0);
        setContentSize({bounds().size.width, geometry_.contentHeight()});
    }
    setNeedsLayout();
}

void TableView::setTableFooterView(std::shared_ptr<View> view) {
    replaceSubview(*this, tableFooterView_, std::move(view));
    if (!counts_.needsReload()) {
        geometry_.setTableFooterHeight(tableFooterView_ ? tableFooterView_->frame().size.height : 0);
        setContentSize({bounds().size.width, geometry_.contentHeight()});
    }
    setNeedsLayout();
}

void TableView::contentOffsetDidChange() {
    setNeedsLayout();
}

void TableView::layoutSubviews() {
    ScrollView::layoutSubviews();
    ensureData();
    if (geometry_.width() != bounds().size.width) {
        geometry_.setWidth(bounds().size.width);
        setContentSize({bounds().size.width, geometry_.contentHeight()});
    }
    if (backgroundView_) {
        backgroundView_->setFrame(bounds());
    }
    tile();
}

std::shared_ptr<TableViewCell> TableView::makeCell(const IndexPath& p) {
    auto ds = dataSource();
    VL_ASSERT(ds != nullptr, "UITableView has no data source");
    auto cell = ds->cellForRowAtIndexPath(*this, p);
    VL_ASSERT(cell != nullptr, "UITableView dataSource returned a nil cell for row at index path: %s", p.description());
    return cell;
}

void TableView::tile() {
    if (tiling_) {
        return;
    }
    tiling_ = true;
    const Rect b = bounds();
    const double minY = b.minY();
    const double maxY = b.maxY();
    const double width = b.size.width;

    // Cells that left the visible area go to the pool first, so that the rows coming in can reuse them.
    {
        const auto rows = geometry_.rowsInSpan(minY, maxY);
        const std::set<IndexPath> wanted(rows.begin(), rows.end());
        for (auto it = visibleCells_.begin(); it != visibleCells_.end();) {
            if (!wanted.contains(it->first)) {
                auto [p, cell] = *it;
                it = visibleCells_.erase(it);
                recycleCell(p, cell, true);
            } else {
                ++it;
            }
        }
    }
    std::map<IndexPath, std::shared_ptr<TableViewCell>> next;
    std::set<IndexPath> fresh;
    // Measuring automatic rows moves the rows after them, so repeat until the visible set holds still.
    for (int pass = 0; pass < 16; ++pass) {
        bool moved = false;
        for (const auto& p : geometry_.rowsInSpan(minY, maxY)) {
            if (next.contains(p)) {
                continue;
            }
            if (auto it = visibleCells_.find(p); it != visibleCells_.end()) {
                next[p] = it->second;
                continue;
            }
            auto cell = makeCell(p);
            next[p] = cell;
            fresh.insert(p);
            if (automaticRows_.contains(p) && !measuredHeights_.contains(p)) {
                cell->setFrame({0, 0, width, geometry_.rowHeight(p)});
                const double h = std::max(0.0, cell->preferredHeightForWidth(width));
                measuredHeights_[p] = h;
                if (h != geometry_.rowHeight(p)) {
                    geometry_.setRowHeight(p, h);
                    moved = true;
                }
            }
        }
        if (!moved) {
            break;
        }
    }
    setContentSize({width, geometry_.contentHeight()});

    const auto finalRows = geometry_.rowsInSpan(minY, maxY);
    const std::set<IndexPath> shown(finalRows.begin(), finalRows.end());
    for (const auto& [p, cell] : visibleCells_) {
        if (!shown.contains(p)) {
            recycleCell(p, cell, true);
        }
    }
    for (const auto& [p, cell] : next) {
        if (!shown.contains(p) && fresh.contains(p)) {
            recycleCell(p, cell, false); // made while measuring, never shown
        }
    }
    visibleCells_.clear();
    auto d = delegate();
    for (const auto& p : finalRows) {
        auto cell = next.at(p);
        cell->setFrame(geometry_.rectForRow(p));
        visibleCells_[p] = cell;
        if (fresh.contains(p)) {
            cell->setEditing(editing_, false);
            cell->setHighlighted(false, false);
            cell->setSelected(selected_.contains(p), false);
            insertSubview(cell, contentInsertionIndex(backgroundView_));
            if (d) {
                d->willDisplayCell(*this, *cell, p);
            }
        }
        cell->layoutIfNeeded();
    }
    tileHeadersAndFooters(minY, maxY);
    placeTableHeaderAndFooter();
    tiling_ = false;
}

std::shared_ptr<View> TableView::makeHeaderFooter(long section, bool header) {
    auto& cache = header ? headerViewCache_ : footerViewCache_;
    if (auto it = cache.find(section); it != cache.end()) {
        auto view = it->second;
        cache.erase(it);
        return view;
    }
    auto d = delegate();
    if (d) {
        if (auto view =
                header ? d->viewForHeaderInSection(*this, section) : d->viewForFooterInSection(*this, section)) {
            return view;
        }
    }
    auto ds = dataSource();
    if (!ds) {
        return nullptr;
    }
    const auto title =
        header ? ds->titleForHeaderInSection(*this, section) : ds->titleForFooterInSection(*this, section);
    if (!title) {
        return nullptr;
    }
    auto view = dequeueReusableHeaderFooterView(kTitleHeaderIdentifier);
    view->textLabel()->setText(*title);
    return view;
}

void TableView::tileHeadersAndFooters(double minY, double maxY) {
    const double pinTop = minY + adjustedContentInset().top;
    auto d = delegate();
    for (const bool header : {true, false}) {
        auto& visible = header ? visibleHeaders_ : visibleFooters_;
        std::map<long, std::shared_ptr<View>> next;
        for (long s : geometry_.sectionsInSpan(minY, maxY)) {
            Rect r = header ? geometry_.rectForHeader(s) : geometry_.rectForFooter(s);
            if (r.size.height <= 0) {
                continue;
            }
            if (style_ == TableViewStylePlain) {
                // Plain tables keep the current section's header at the top and its footer at the bottom.
                const Rect section = geometry_.rectForSection(s);
                if (header) {
                    r.origin.y = std::max(r.origin.y, std::min(pinTop, section.maxY() - r.size.height));
                } else {
                    const double pinBottom = maxY - adjustedContentInset().bottom - r.size.height;
                    r.origin.y = std::min(r.origin.y, std::max(pinBottom, section.minY()));
                }
            }
            if (r.maxY() <= minY || r.minY() >= maxY) {
                continue;
            }
            std::shared_ptr<View> view;
            bool isNew = false;
            if (auto it = visible.find(s); it != visible.end()) {
                view = it->second;
            } else {
                view = makeHeaderFooter(s, header);
                isNew = true;
            }
            if (!view) {
                continue;
            }
            view->setFrame(r);
            next[s] = view;
            if (isNew) {
                addSubview(view);
                if (d) {
                    if (header) {
                        d->willDisplayHeaderView(*this, *view, s);
                    } else {
                        d->willDisplayFooterView(*this, *view, s);
                    }
                }
            }
            view->layoutIfNeeded();
        }
        for (const auto& [s, view] : visible) {
            if (!next.contains(s) || next[s] != view) {
                recycleHeaderFooter(s, header, view);
            }
        }
        visible = std::move(next);
    }
}

void TableView::placeTableHeaderAndFooter() {
    const double width = bounds().size.width;
    if (tableHeaderView_) {
        const double h = tableHeaderView_->frame().size.height;
        if (h != geometry_.tableHeaderHeight()) {
            geometry_.setTableHeaderHeight(h);
            setContentSize({width, geometry_.contentHeight()});
        }
        tableHeaderView_->setFrame({0, 0, width, h});
    }
    if (tableFooterView_) {
        const double h = tableFooterView_->frame().size.height;
        const Rect r = geometry_.rectForTableFooter();
        if (h != r.size.height) {
            geometry_.setTableFooterHeight(h);
            setContentSize({width, geometry_.contentHeight()});
        }
        tableFooterView_->setFrame(geometry_.rectForTableFooter());
    }
}

// MARK: updates

void TableView::reloadData() {
    counts_.setNeedsReload();
    selected_.clear();
    batches_.discard();
    setNeedsLayout();
}

void TableView::recordUpdate(const std::function<void(BatchUpdate&)>& change) {
    batches_.record(change, [this](const BatchUpdate& batch) { applyUpdate(batch); });
}

void TableView::reloadRowsAtIndexPaths(const std::vector<IndexPath>& paths, TableViewRowAnimation) {
    recordUpdate([&](BatchUpdate& b) { b.reloadRows(paths); });
}

void TableView::reloadSections(const std::set<long>& sections, TableViewRowAnimation) {
    recordUpdate([&](BatchUpdate& b) { b.reloadSections(sections); });
}

void TableView::insertRowsAtIndexPaths(const std::vector<IndexPath>& paths, TableViewRowAnimation) {
    recordUpdate([&](BatchUpdate& b) { b.insertRows(paths); });
}

void TableView::deleteRowsAtIndexPaths(const std::vector<IndexPath>& paths, TableViewRowAnimation) {
    recordUpdate([&](BatchUpdate& b) { b.deleteRows(paths); });
}

void TableView::moveRowAtIndexPath(const IndexPath& from, const IndexPath& to) {
    recordUpdate([&](BatchUpdate& b) { b.moveRow(from, to); });
}

void TableView::insertSections(const std::set<long>& sections, TableViewRowAnimation) {
    recordUpdate([&](BatchUpdate& b) { b.insertSections(sections); });
}

void TableView::deleteSections(const std::set<long>& sections, TableViewRowAnimation) {
    recordUpdate([&](BatchUpdate& b) { b.deleteSections(sections); });
}

void TableView::moveSection(long from, long to) {
    recordUpdate([&](BatchUpdate& b) { b.moveSection(from, to); });
}

void TableView::beginUpdates() {
    batches_.begin();
}

void TableView::endUpdates() {
    VL_ASSERT(batches_.isOpen(), "endUpdates called without a matching beginUpdates");
    if (const auto batch = batches_.end()) {
        applyUpdate(*batch);
    }
}

void TableView::performBatchUpdates(const std::function<void()>& updates, std::function<void(bool)> completion) {
    batches_.perform(
        updates, [this](const BatchUpdate& batch) { applyUpdate(batch); }, std::move(completion));
}

void TableView::applyUpdate(const BatchUpdate& batch) {
    auto keepAlive = weak_from_this().lock();
    auto newCounts = counts_.afterBatch(
        batch, "row", [this] { return queryCounts(); }, [this] { loadData(); });
    if (!newCounts) {
        return;
    }

    visibleCells_ = batch.mapVisibleCells(visibleCells_,
                                          [this](const IndexPath& p, const auto& cell) { recycleCell(p, cell, true); });
    selected_ = batch.mapRows(selected_);
    // Measured heights follow their rows; reloaded rows and an empty batch measure again.
    std::unordered_map<IndexPath, double> heights;
    if (!batch.empty()) {
        for (const auto& [p, h] : measuredHeights_) {
            if (auto moved = batch.mapRow(p); moved && !batch.isReloaded(p)) {
                heights[*moved] = h;
            }
        }
    }
    measuredHeights_ = std::move(heights);
    recycleAllHeadersAndFooters();
    counts_.set(std::move(*newCounts));
    rebuildGeometry();
    if (batch.empty()) {
        // An empty batch re-measures the rows on screen that size themselves.
        const double width = bounds().size.width;
        for (const auto& [p, cell] : visibleCells_) {
            if (automaticRows_.contains(p)) {
                const double h = std::max(0.0, cell->preferredHeightForWidth(width));
                measuredHeights_[p] = h;
                geometry_.setRowHeight(p, h);
            }
        }
        setContentSize({width, geometry_.contentHeight()});
    }
    setContentOffset(clampedContentOffset(contentOffset()));
    setNeedsLayout();
    if (bounds().size.width > 0 && bounds().size.height > 0) {
        layoutIfNeeded();
    }
}

// MARK: selection

bool TableView::isSelectionAllowed() const {
    if (editing_) {
        return allowsSelectionDuringEditing_ || allowsMultipleSelectionDuringEditing_;
    }
    return allowsSelection_ || allowsMultipleSelection_;
}

std::optional<IndexPath> TableView::indexPathForSelectedRow() const {
    if (selected_.empty()) {
        return std::nullopt;
    }
    return *selected_.begin();
}

std::vector<IndexPath> TableView::indexPathsForSelectedRows() const {
    return {selected_.begin(), selected_.end()};
}

void TableView::setCellSelected(const IndexPath& p, bool selected, bool animated) {
    if (selected) {
        selected_.insert(p);
    } else {
        selected_.erase(p);
    }
    if (auto cell = cellForRowAtIndexPath(p)) {
        cell->setSelected(selected, animated);
    }
}

void TableView::selectRowAtIndexPath(const std::optional<IndexPath>& p, bool animated,
                                     TableViewScrollPosition scrollPosition) {
    ensureData();
    const bool multiple = editing_ ? allowsMultipleSelectionDuringEditing_ : allowsMultipleSelection_;
    if (!multiple || !p) {
        for (const auto& q : std::set<IndexPath>(selected_)) {
            if (!p || q != *p) {
                setCellSelected(q, false, animated);
            }
        }
    }
    if (!p || !geometry_.contains(*p)) {
        return;
    }
    setCellSelected(*p, true, animated);
    if (scrollPosition != TableViewScrollPositionNone) {
        scrollToRowAtIndexPath(*p, scrollPosition, animated);
    }
}

void TableView::deselectRowAtIndexPath(const IndexPath& p, bool animated) {
    setCellSelected(p, false, animated);
}

void TableView::tapRowAtIndexPath(const IndexPath& p) {
    ensureData();
    if (!geometry_.contains(p) || !isSelectionAllowed()) {
        return;
    }
    auto keepAlive = weak_from_this().lock();
    auto d = delegate();
    if (d && d->shouldHighlightRowAtIndexPath(*this, p) == false) {
        return;
    }
    if (auto cell = cellForRowAtIndexPath(p)) {
        cell->setHighlighted(true, false);
    }
    if (d) {
        d->didHighlightRowAtIndexPath(*this, p);
    }
    if (auto cell = cellForRowAtIndexPath(p)) {
        cell->setHighlighted(false, false);
    }
    if (d) {
        d->didUnhighlightRowAtIndexPath(*this, p);
    }

    const bool multiple = editing_ ? allowsMultipleSelectionDuringEditing_ : allowsMultipleSelection_;
    if (multiple && selected_.contains(p)) {
        const auto target = d ? d->willDeselectRowAtIndexPath(*this, p) : std::optional<IndexPath>(p);
        if (!target) {
            return;
        }
        setCellSelected(*target, false, false);
        if (d) {
            d->didDeselectRowAtIndexPath(*this, *target);
        }
        return;
    }
    const auto target = d ? d->willSelectRowAtIndexPath(*this, p) : std::optional<IndexPath>(p);
    if (!target) {
        return;
    }
    if (!multiple) {
        for (const auto& q : std::set<IndexPath>(selected_)) {
            if (q == *target) {
                continue;
            }
            const auto leaving = d ? d->willDeselectRowAtIndexPath(*this, q) : std::optional<IndexPath>(q);
            if (!leaving) {
                continue;
            }
            setCellSelected(*leaving, false, false);
            if (d) {
                d->didDeselectRowAtIndexPath(*this, *leaving);
            }
        }
    }
    setCellSelected(*target, true, false);
    if (d) {
        d->didSelectRowAtIndexPath(*this, *target);
    }
}

void TableView::touchesBegan(const TouchSet& touches, const std::shared_ptr<Event>&) {
    touches_.began(ItemTouchTracker::itemAt(*this, touches, visibleCells_));
}

void TableView::touchesEnded(const TouchSet& touches, const std::shared_ptr<Event>&) {
    if (const auto row = touches_.ended(ItemTouchTracker::itemAt(*this, touches, visibleCells_), isDragging())) {
        tapRowAtIndexPath(*row);
    }
}

void TableView::touchesCancelled(const TouchSet&, const std::shared_ptr<Event>&) {
    touches_.cancelled();
}

// MARK: scrolling and editing

void TableView::scrollToRowAtIndexPath(const IndexPath& p, TableViewScrollPosition position, bool animated) {
    ensureData();
    VL_ASSERT(geometry_.contains(p),
              "Attempted to scroll the table view to an out-of-bounds row (%ld) when there are only %ld rows in "
              "section %ld.",
              p.row, numberOfRowsInSection(p.section), p.section);
    const Rect row = geometry_.rectForRow(p);
    const Rect b = bounds();
    const EdgeInsets in = adjustedContentInset();
    double y = b.origin.y;
    switch (position) {
    case TableViewScrollPositionTop:
        y = row.minY() - in.top;
        break;
    case TableViewScrollPositionMiddle:
        y = row.midY() - (b.size.height + in.top - in.bottom) / 2;
        break;
    case TableViewScrollPositionBottom:
        y = row.maxY() - b.size.height + in.bottom;
        break;
    case TableViewScrollPositionNone:
        if (row.minY() < b.minY() + in.top) {
            y = row.minY() - in.top;
        } else if (row.maxY() > b.maxY() - in.bottom) {
            y = row.maxY() - b.size.height + in.bottom;
        }
        break;
    }
    setContentOffset(clampedContentOffset({b.origin.x, y}), animated);
}

void TableView::scrollToNearestSelectedRow(TableViewScrollPosition position, bool animated) {
    if (auto p = indexPathForSelectedRow()) {
        scrollToRowAtIndexPath(*p, position, animated);
    }
}

void TableView::setEditing(bool editing, bool animated) {
    editing_ = editing;
    for (const auto& [p, cell] : visibleCells_) {
        cell->setEditing(editing, animated);
    }
}

std::optional<bool> TableView::performTrailingSwipeAction(const IndexPath& p, std::size_t actionIndex) {
    auto d = delegate();
    auto configuration = d ? d->trailingSwipeActionsConfigurationForRowAtIndexPath(*this, p) : nullptr;
    if (!configuration) {
        // Without configured actions a row offers the data source's delete, where it edits rows at all.
        auto ds = dataSource();
        if (!ds || actionIndex != 0 || ds->canEditRowAtIndexPath(*this, p) == false) {
            return std::nullopt;
        }
        return ds->commitEditingStyle(*this, TableViewCellEditingStyleDelete, p);
    }
    if (actionIndex >= configuration->actions().size()) {
        return std::nullopt;
    }
    auto action = configuration->actions()[actionIndex];
    if (!action->handler()) {
        return std::nullopt;
    }
    auto result = std::make_shared<std::optional<bool>>();
    std::shared_ptr<View> source = cellForRowAtIndexPath(p);
    if (!source) {
        source = std::dynamic_pointer_cast<View>(weak_from_this().lock());
    }
    action->handler()(*action, *source, [result](bool performed) { *result = performed; });
    return *result;
}

} // namespace ui
