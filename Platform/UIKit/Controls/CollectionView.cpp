#include "UIKit/Controls/CollectionView.h"

#include "Foundation/Core/Assert.h"
#include "UIKit/Controllers/Touch.h"
#include "UIKit/Controls/RefreshControl.h"
#include "UIKit/Controls/SubviewSlot.h"
#include "UIKit/Core/Nib.h"

#include <algorithm>

namespace ui {

CollectionView::CollectionView(const Rect& frame, std::shared_ptr<CollectionViewLayout> layout)
    : ScrollView(frame), layout_(std::move(layout)) {
    VL_ASSERT(layout_ != nullptr, "UICollectionView must be initialized with a non-nil layout parameter");
    layout_->attach(this);
    layout_->invalidateLayout();
}

CollectionView::~CollectionView() {
    if (layout_ && layout_->collectionView() == this) {
        layout_->attach(nullptr);
    }
}

void CollectionView::setCollectionViewLayout(std::shared_ptr<CollectionViewLayout> layout, bool) {
    VL_ASSERT(layout != nullptr, "UICollectionView must be initialized with a non-nil layout parameter");
    if (layout_) {
        layout_->attach(nullptr);
    }
    layout_ = std::move(layout);
    layout_->attach(this);
    layout_->invalidateLayout();
    setNeedsLayout();
}

void CollectionView::setDataSource(std::weak_ptr<CollectionViewDataSource> dataSource) {
    dataSource_ = std::move(dataSource);
    counts_.setNeedsReload();
    layout_->invalidateLayout();
}

void CollectionView::setDelegate(std::weak_ptr<CollectionViewDelegate> delegate) {
    delegate_ = std::move(delegate);
    std::shared_ptr<ScrollViewDelegate> scroll = delegate_.lock();
    ScrollView::setDelegate(scroll);
    layout_->invalidateLayout();
}

// MARK: registration

void CollectionView::registerCellFactory(std::string_view identifier, CellFactory factory) {
    VL_PARAMETER_ASSERT(!identifier.empty());
    cells_.registerFactory(std::string(identifier), std::move(factory));
}

void CollectionView::registerNib(const std::shared_ptr<Nib>& nib, std::string_view identifier) {
    if (!nib) {
        cells_.unregisterFactory(std::string(identifier));
        return;
    }
    registerCellFactory(identifier, decltype(cells_)::nibFactory(nib, "UICollectionViewCell"));
}

void CollectionView::registerSupplementaryFactory(std::string_view kind, std::string_view identifier,
                                                  SupplementaryFactory factory) {
    VL_PARAMETER_ASSERT(!identifier.empty());
    supplementary_.registerFactory({std::string(kind), std::string(identifier)}, std::move(factory));
}

void CollectionView::registerSupplementaryNib(const std::shared_ptr<Nib>& nib, std::string_view kind,
                                              std::string_view identifier) {
    if (!nib) {
        supplementary_.unregisterFactory({std::string(kind), std::string(identifier)});
        return;
    }
    registerSupplementaryFactory(kind, identifier,
                                 decltype(supplementary_)::nibFactory(nib, "UICollectionReusableView"));
}

std::shared_ptr<CollectionViewCell> CollectionView::dequeueReusableCell(std::string_view identifier, const IndexPath&) {
    const std::string id(identifier);
    VL_ASSERT(cells_.hasFactory(id) || cells_.count(id) > 0,
              "could not dequeue a view of kind: UICollectionElementKindCell with identifier %s - must register a nib "
              "or a class for the identifier or connect a prototype cell in a storyboard",
              id);
    return cells_.dequeue(id, id);
}

std::shared_ptr<CollectionReusableView>
CollectionView::dequeueReusableSupplementaryView(std::string_view kind, std::string_view identifier, const IndexPath&) {
    const std::pair<std::string, std::string> key{std::string(kind), std::string(identifier)};
    VL_ASSERT(supplementary_.hasFactory(key) || supplementary_.count(key) > 0,
              "could not dequeue a view of kind: %s with identifier %s - must register a nib or a class for the "
              "identifier or connect a prototype cell in a storyboard",
              key.first, key.second);
    return supplementary_.dequeue(key, key.second);
}

std::size_t CollectionView::reusableCellCount(std::string_view identifier) const {
    return cells_.count(std::string(identifier));
}

// MARK: data

std::vector<long> CollectionView::queryCounts() {
    auto ds = dataSource();
    if (!ds) {
        return {};
    }
    return SectionCounts::query(ds->numberOfSectionsInCollectionView(*this),
                                [&](long s) { return ds->numberOfItemsInSection(*this, s); });
}

void CollectionView::ensureData() {
    counts_.ensure([this] { loadData(); });
}

void CollectionView::loadData() {
    recycleAll();
    counts_.set(queryCounts());
    layout_->invalidateLayout();
}

long CollectionView::numberOfSections() {
    ensureData();
    return counts_.sections();
}

long CollectionView::numberOfItemsInSection(long section) {
    ensureData();
    return counts_.items(section);
}

bool CollectionView::containsItem(const IndexPath& p) const {
    return counts_.contains(p);
}

void CollectionView::prepareLayoutIfNeeded() {
    ensureData();
    if (bounds() != lastLayoutBounds_) {
        if (layout_->shouldInvalidateLayoutForBoundsChange(bounds())) {
            layout_->invalidateLayout();
        }
        lastLayoutBounds_ = bounds();
    }
    if (layout_->isInvalid()) {
        layout_->markPrepared();
        layout_->prepareLayout();
        setContentSize(layout_->collectionViewContentSize());
    }
}

// MARK: queries

std::vector<std::shared_ptr<CollectionViewCell>> CollectionView::visibleCells() const {
    std::vector<std::shared_ptr<CollectionViewCell>> out;
    for (const auto& entry : visibleCells_) {
        out.push_back(entry.second);
    }
    return out;
}

std::vector<IndexPath> CollectionView::indexPathsForVisibleItems() const {
    std::vector<IndexPath> out;
    for (const auto& entry : visibleCells_) {
        out.push_back(entry.first);
    }
    return out;
}

std::shared_ptr<CollectionViewCell> CollectionView::cellForItemAtIndexPath(const IndexPath& p) const {
    auto it = visibleCells_.find(p);
    return it == visibleCells_.end() ? nullptr : it->second;
}

std::optional<IndexPath> CollectionView::indexPathForCell(const CollectionViewCell& cell) const {
    for (const auto& [p, c] : visibleCells_) {
        if (c.get() == &cell) {
            return p;
        }
    }
    return std::nullopt;
}

std::shared_ptr<CollectionReusableView> CollectionView::supplementaryViewForElementKind(const std::string& kind,
                                                                                        const IndexPath& p) const {
    auto it = visibleSupplementary_.find({kind, p});
    return it == visibleSupplementary_.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<CollectionReusableView>>
CollectionView::visibleSupplementaryViewsOfKind(const std::string& kind) const {
    std::vector<std::shared_ptr<CollectionReusableView>> out;
    for (const auto& [key, view] : visibleSupplementary_) {
        if (key.first == kind) {
            out.push_back(view);
        }
    }
    return out;
}

std::optional<IndexPath> CollectionView::indexPathForItemAtPoint(Point point) {
    prepareLayoutIfNeeded();
    for (const auto& a : layout_->layoutAttributesForElementsInRect({point.x, point.y, 1, 1})) {
        const Rect f = a->frame();
        if (a->representedElementCategory() == CollectionElementCategoryCell && point.x >= f.minX() &&
            point.x < f.maxX() && point.y >= f.minY() && point.y < f.maxY()) {
            return a->indexPath();
        }
    }
    return std::nullopt;
}

CollectionViewLayoutAttributesPtr CollectionView::layoutAttributesForItemAtIndexPath(const IndexPath& p) {
    prepareLayoutIfNeeded();
    return layout_->layoutAttributesForItemAtIndexPath(p);
}

CollectionViewLayoutAttributesPtr CollectionView::layoutAttributesForSupplementaryElementOfKind(const std::string& kind,
                                                                                                const IndexPath& p) {
    prepareLayoutIfNeeded();
    return layout_->layoutAttributesForSupplementaryViewOfKind(kind, p);
}

// MARK: layout and tiling

void CollectionView::setBackgroundView(std::shared_ptr<View> view) {
    replaceSubview(*this, backgroundView_, std::move(view), 0);
    setNeedsLayout();
}

void CollectionView::contentOffsetDidChange() {
    setNeedsLayout();
}

void CollectionView::layoutSubviews() {
    ScrollView::layoutSubviews();
    if (backgroundView_) {
        backgroundView_->setFrame(bounds());
    }
    tile();
}

void CollectionView::recycleCell(const IndexPath& p, const std::shared_ptr<CollectionViewCell>& cell,
                                 bool tellDelegate) {
    cell->removeFromSuperview();
    if (tellDelegate) {
        if (auto d = delegate()) {
            d->didEndDisplayingCell(*this, *cell, p);
        }
    }
    cells_.enqueue(cell->reuseIdentifier(), cell);
}

void CollectionView::recycleSupplementary(const SupplementaryKey& key,
                                          const std::shared_ptr<CollectionReusableView>& view) {
    view->removeFromSuperview();
    if (auto d = delegate()) {
        d->didEndDisplayingSupplementaryView(*this, *view, key.first, key.second);
    }
    supplementary_.enqueue({key.first, view->reuseIdentifier()}, view);
}

void CollectionView::recycleAll() {
    auto cells = std::move(visibleCells_);
    visibleCells_.clear();
    for (const auto& [p, cell] : cells) {
        recycleCell(p, cell, true);
    }
    auto views = std::move(visibleSupplementary_);
    visibleSupplementary_.clear();
    for (const auto& [key, view] : views) {
        recycleSupplementary(key, view);
    }
}

void CollectionView::tile() {
    if (tiling_) {
        return;
    }
    tiling_ = true;
    auto ds = dataSource();
    auto d = delegate();
    std::map<IndexPath, std::shared_ptr<CollectionViewCell>> cells;
    std::map<SupplementaryKey, std::shared_ptr<CollectionReusableView>> supplementary;
    std::set<IndexPath> freshCells;
    std::set<SupplementaryKey> freshViews;
    std::vector<CollectionViewLayoutAttributesPtr> shown;
    // Cells that left the visible area go to the pool first, so that the items coming in can reuse them.
    prepareLayoutIfNeeded();
    {
        std::set<IndexPath> wanted;
        for (const auto& a : layout_->layoutAttributesForElementsInRect(bounds())) {
            if (a->representedElementCategory() == CollectionElementCategoryCell) {
                wanted.insert(a->indexPath());
            }
        }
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
    // Self-sizing cells may change the layout; lay out again until the sizes hold.
    for (int pass = 0; pass < 8; ++pass) {
        prepareLayoutIfNeeded();
        shown = layout_->layoutAttributesForElementsInRect(bounds());
        bool changed = false;
        for (const auto& a : shown) {
            if (a->representedElementCategory() != CollectionElementCategoryCell) {
                continue;
            }
            const IndexPath p = a->indexPath();
            if (cells.contains(p) || !containsItem(p)) {
                continue;
            }
            if (auto it = visibleCells_.find(p); it != visibleCells_.end()) {
                cells[p] = it->second;
                continue;
            }
            VL_ASSERT(ds != nullptr, "UICollectionView has no data source");
            auto cell = ds->cellForItemAtIndexPath(*this, p);
            VL_ASSERT(cell != nullptr,
                      "the view returned from -collectionView:cellForItemAtIndexPath: (%s) was not "
                      "retrieved by calling -dequeueReusableCellWithReuseIdentifier:forIndexPath: or is nil",
                      p.description());
            cells[p] = cell;
            freshCells.insert(p);
            cell->applyLayoutAttributes(*a);
            auto preferred = cell->preferredLayoutAttributesFittingAttributes(*a);
            if (preferred && layout_->shouldInvalidateLayoutForPreferredLayoutAttributes(*preferred, *a)) {
                layout_->invalidateLayout();
                changed = true;
            }
        }
        if (!changed) {
            break;
        }
    }

    std::set<IndexPath> shownCells;
    std::set<SupplementaryKey> shownViews;
    for (const auto& a : shown) {
        if (a->representedElementCategory() == CollectionElementCategoryCell) {
            if (containsItem(a->indexPath())) {
                shownCells.insert(a->indexPath());
            }
        } else if (a->representedElementCategory() == CollectionElementCategorySupplementaryView) {
            shownViews.insert({a->representedElementKind(), a->indexPath()});
        }
    }
    for (const auto& [p, cell] : visibleCells_) {
        if (!shownCells.contains(p)) {
            recycleCell(p, cell, true);
        }
    }
    for (const auto& [p, cell] : cells) {
        if (!shownCells.contains(p) && freshCells.contains(p)) {
            recycleCell(p, cell, false);
        }
    }
    for (const auto& [key, view] : visibleSupplementary_) {
        if (!shownViews.contains(key)) {
            recycleSupplementary(key, view);
        } else {
            supplementary[key] = view;
        }
    }
    visibleCells_.clear();
    visibleSupplementary_.clear();

    // Lower z-index first, so that later views (higher z) end up in front.
    std::stable_sort(shown.begin(), shown.end(),
                     [](const auto& a, const auto& b) { return a->zIndex() < b->zIndex(); });
    for (const auto& a : shown) {
        if (a->representedElementCategory() == CollectionElementCategoryCell) {
            const IndexPath p = a->indexPath();
            if (!shownCells.contains(p)) {
                continue;
            }
            auto cell = cells.at(p);
            cell->applyLayoutAttributes(*a);
            visibleCells_[p] = cell;
            if (freshCells.contains(p)) {
                cell->setHighlighted(false);
                cell->setSelected(selected_.contains(p));
                insertSubview(cell, contentInsertionIndex(backgroundView_));
                if (d) {
                    d->willDisplayCell(*this, *cell, p);
                }
            }
            cell->layoutIfNeeded();
        } else if (a->representedElementCategory() == CollectionElementCategorySupplementaryView) {
            const SupplementaryKey key{a->representedElementKind(), a->indexPath()};
            std::shared_ptr<CollectionReusableView> view;
            if (auto it = supplementary.find(key); it != supplementary.end()) {
                view = it->second;
            } else {
                view = ds ? ds->viewForSupplementaryElementOfKind(*this, key.first, key.second) : nullptr;
                if (!view) {
                    continue;
                }
                addSubview(view);
                if (d) {
                    d->willDisplaySupplementaryView(*this, *view, key.first, key.second);
                }
            }
            view->applyLayoutAttributes(*a);
            visibleSupplementary_[key] = view;
            view->layoutIfNeeded();
        }
    }
    tiling_ = false;
}

// MARK: updates

void CollectionView::reloadData() {
    counts_.setNeedsReload();
    selected_.clear();
    batches_.discard();
    layout_->invalidateLayout();
    setNeedsLayout();
}

void CollectionView::recordUpdate(const std::function<void(BatchUpdate&)>& change) {
    batches_.record(change, [this](const BatchUpdate& batch) { applyUpdate(batch); });
}

void CollectionView::reloadSections(const std::set<long>& sections) {
    recordUpdate([&](BatchUpdate& b) { b.reloadSections(sections); });
}

void CollectionView::reloadItemsAtIndexPaths(const std::vector<IndexPath>& paths) {
    recordUpdate([&](BatchUpdate& b) { b.reloadRows(paths); });
}

void CollectionView::insertItemsAtIndexPaths(const std::vector<IndexPath>& paths) {
    recordUpdate([&](BatchUpdate& b) { b.insertRows(paths); });
}

void CollectionView::deleteItemsAtIndexPaths(const std::vector<IndexPath>& paths) {
    recordUpdate([&](BatchUpdate& b) { b.deleteRows(paths); });
}

void CollectionView::moveItemAtIndexPath(const IndexPath& from, const IndexPath& to) {
    recordUpdate([&](BatchUpdate& b) { b.moveRow(from, to); });
}

void CollectionView::insertSections(const std::set<long>& sections) {
    recordUpdate([&](BatchUpdate& b) { b.insertSections(sections); });
}

void CollectionView::deleteSections(const std::set<long>& sections) {
    recordUpdate([&](BatchUpdate& b) { b.deleteSections(sections); });
}

void CollectionView::moveSection(long from, long to) {
    recordUpdate([&](BatchUpdate& b) { b.moveSection(from, to); });
}

void CollectionView::performBatchUpdates(const std::function<void()>& updates, std::function<void(bool)> completion) {
    batches_.perform(
        updates, [this](const BatchUpdate& batch) { applyUpdate(batch); }, std::move(completion));
}

void CollectionView::applyUpdate(const BatchUpdate& batch) {
    auto keepAlive = weak_from_this().lock();
    auto newCounts = counts_.afterBatch(
        batch, "item", [this] { return queryCounts(); }, [this] { loadData(); });
    if (!newCounts) {
        return;
    }

    visibleCells_ = batch.mapVisibleCells(visibleCells_,
                                          [this](const IndexPath& p, const auto& cell) { recycleCell(p, cell, true); });
    std::map<SupplementaryKey, std::shared_ptr<CollectionReusableView>> views;
    for (const auto& [key, view] : visibleSupplementary_) {
        const auto section = batch.mapSection(key.second.section);
        if (!section || batch.isReloaded({key.second.section, -1})) {
            recycleSupplementary(key, view);
        } else {
            views[{key.first, {*section, key.second.row}}] = view;
        }
    }
    visibleSupplementary_ = std::move(views);
    selected_ = batch.mapRows(selected_);
    counts_.set(std::move(*newCounts));
    layout_->invalidateLayout();
    setNeedsLayout();
    if (bounds().size.width > 0 && bounds().size.height > 0) {
        layoutIfNeeded();
        prepareLayoutIfNeeded();
        setContentOffset(clampedContentOffset(contentOffset()));
    }
}

// MARK: selection

std::vector<IndexPath> CollectionView::indexPathsForSelectedItems() const {
    return {selected_.begin(), selected_.end()};
}

void CollectionView::setItemSelected(const IndexPath& p, bool selected) {
    if (selected) {
        selected_.insert(p);
    } else {
        selected_.erase(p);
    }
    if (auto cell = cellForItemAtIndexPath(p)) {
        cell->setSelected(selected);
    }
}

void CollectionView::selectItemAtIndexPath(const std::optional<IndexPath>& p, bool animated,
                                           unsigned long scrollPosition) {
    ensureData();
    if (!allowsMultipleSelection_ || !p) {
        for (const auto& q : std::set<IndexPath>(selected_)) {
            if (!p || q != *p) {
                setItemSelected(q, false);
            }
        }
    }
    if (!p || !containsItem(*p)) {
        return;
    }
    setItemSelected(*p, true);
    if (scrollPosition != CollectionViewScrollPositionNone) {
        scrollToItemAtIndexPath(*p, scrollPosition, animated);
    }
}

void CollectionView::deselectItemAtIndexPath(const IndexPath& p, bool) {
    setItemSelected(p, false);
}

void CollectionView::tapItemAtIndexPath(const IndexPath& p) {
    ensureData();
    if (!containsItem(p) || !(allowsSelection_ || allowsMultipleSelection_)) {
        return;
    }
    auto keepAlive = weak_from_this().lock();
    auto d = delegate();
    if (d && d->shouldHighlightItemAtIndexPath(*this, p) == false) {
        return;
    }
    if (auto cell = cellForItemAtIndexPath(p)) {
        cell->setHighlighted(true);
    }
    if (d) {
        d->didHighlightItemAtIndexPath(*this, p);
    }
    if (auto cell = cellForItemAtIndexPath(p)) {
        cell->setHighlighted(false);
    }
    if (d) {
        d->didUnhighlightItemAtIndexPath(*this, p);
    }
    if (allowsMultipleSelection_ && selected_.contains(p)) {
        if (d && d->shouldDeselectItemAtIndexPath(*this, p) == false) {
            return;
        }
        setItemSelected(p, false);
        if (d) {
            d->didDeselectItemAtIndexPath(*this, p);
        }
        return;
    }
    if (d && d->shouldSelectItemAtIndexPath(*this, p) == false) {
        return;
    }
    if (!allowsMultipleSelection_) {
        for (const auto& q : std::set<IndexPath>(selected_)) {
            if (q != p) {
                setItemSelected(q, false);
                if (d) {
                    d->didDeselectItemAtIndexPath(*this, q);
                }
            }
        }
    }
    setItemSelected(p, true);
    if (d) {
        d->didSelectItemAtIndexPath(*this, p);
    }
}

void CollectionView::touchesBegan(const TouchSet& touches, const std::shared_ptr<Event>&) {
    touches_.began(ItemTouchTracker::itemAt(*this, touches, visibleCells_));
}

void CollectionView::touchesEnded(const TouchSet& touches, const std::shared_ptr<Event>&) {
    if (const auto item = touches_.ended(ItemTouchTracker::itemAt(*this, touches, visibleCells_), isDragging())) {
        tapItemAtIndexPath(*item);
    }
}

void CollectionView::touchesCancelled(const TouchSet&, const std::shared_ptr<Event>&) {
    touches_.cancelled();
}

// MARK: scrolling

void CollectionView::scrollToItemAtIndexPath(const IndexPath& p, unsigned long position, bool animated) {
    auto a = layoutAttributesForItemAtIndexPath(p);
    VL_ASSERT(a != nullptr,
              "Attempted to scroll the collection view to an out-of-bounds item (%ld) when there are only "
              "%ld items in section %ld.",
              p.row, numberOfItemsInSection(p.section), p.section);
    const Rect f = a->frame();
    const Rect b = bounds();
    const EdgeInsets in = adjustedContentInset();
    Point offset = b.origin;
    if (position & CollectionViewScrollPositionTop) {
        offset.y = f.minY() - in.top;
    } else if (position & CollectionViewScrollPositionCenteredVertically) {
        offset.y = f.midY() - (b.size.height + in.top - in.bottom) / 2;
    } else if (position & CollectionViewScrollPositionBottom) {
        offset.y = f.maxY() - b.size.height + in.bottom;
    }
    if (position & CollectionViewScrollPositionLeft) {
        offset.x = f.minX() - in.left;
    } else if (position & CollectionViewScrollPositionCenteredHorizontally) {
        offset.x = f.midX() - (b.size.width + in.left - in.right) / 2;
    } else if (position & CollectionViewScrollPositionRight) {
        offset.x = f.maxX() - b.size.width + in.right;
    }
    if (position == CollectionViewScrollPositionNone) {
        scrollRectToVisible(f, animated);
        return;
    }
    setContentOffset(clampedContentOffset(offset), animated);
}

Point CollectionView::targetContentOffsetForVelocity(Point velocity) const {
    return layout_->targetContentOffsetForProposedContentOffset(ScrollView::targetContentOffsetForVelocity(velocity),
                                                                velocity);
}

} // namespace ui
