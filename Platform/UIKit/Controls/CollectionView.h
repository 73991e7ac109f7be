#pragma once
// A scrolling grid of sections and items placed by a layout object. Only elements the layout puts in the
// visible area exist as views; they go to reuse pools keyed by identifier (and kind) when they leave it.
// Updates apply at once; batches are checked against the data source's new counts.

#include "UIKit/Controls/BatchRecorder.h"
#include "UIKit/Controls/CollectionViewCell.h"
#include "UIKit/Controls/CollectionViewDataSource.h"
#include "UIKit/Controls/CollectionViewDelegate.h"
#include "UIKit/Controls/CollectionViewLayout.h"
#include "UIKit/Controls/ItemTouchTracker.h"
#include "UIKit/Controls/ReusePool.h"
#include "UIKit/Controls/ScrollView.h"
#include "UIKit/Controls/SectionCounts.h"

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

enum CollectionViewScrollPosition : unsigned long {
    CollectionViewScrollPositionNone = 0,
    CollectionViewScrollPositionTop = 1 << 0,
    CollectionViewScrollPositionCenteredVertically = 1 << 1,
    CollectionViewScrollPositionBottom = 1 << 2,
    CollectionViewScrollPositionLeft = 1 << 3,
    CollectionViewScrollPositionCenteredHorizontally = 1 << 4,
    CollectionViewScrollPositionRight = 1 << 5,
};

class CollectionView : public ScrollView {
public:
    using CellFactory = std::function<std::shared_ptr<CollectionViewCell>(const std::string& reuseIdentifier)>;
    using SupplementaryFactory =
        std::function<std::shared_ptr<CollectionReusableView>(const std::string& reuseIdentifier)>;

    CollectionView(const Rect& frame, std::shared_ptr<CollectionViewLayout> layout);
    ~CollectionView() override;

    [[nodiscard]] std::string className() const override { return "UICollectionView"; }

    [[nodiscard]] const std::shared_ptr<CollectionViewLayout>& collectionViewLayout() const { return layout_; }
    void setCollectionViewLayout(std::shared_ptr<CollectionViewLayout> layout, bool animated = false);

    [[nodiscard]] std::shared_ptr<CollectionViewDataSource> dataSource() const { return dataSource_.lock(); }
    void setDataSource(std::weak_ptr<CollectionViewDataSource> dataSource);
    [[nodiscard]] std::shared_ptr<CollectionViewDelegate> delegate() const { return delegate_.lock(); }
    // Also the scroll view's delegate (and, when it is one, the flow layout's delegate).
    void setDelegate(std::weak_ptr<CollectionViewDelegate> delegate);

    // Registration and reuse.
    void registerCellFactory(std::string_view identifier, CellFactory factory);
    // T is made with a zero frame (the frame initialiser) when it has one, else with ().
    template <class T> void registerClass(std::string_view identifier);
    void registerNib(const std::shared_ptr<Nib>& nib, std::string_view identifier);
    void registerSupplementaryFactory(std::string_view kind, std::string_view identifier, SupplementaryFactory factory);
    template <class T> void registerSupplementaryClass(std::string_view kind, std::string_view identifier);
    void registerSupplementaryNib(const std::shared_ptr<Nib>& nib, std::string_view kind, std::string_view identifier);
    // A pooled view prepared for reuse, else a new one; asserts when nothing is registered.
    [[nodiscard]] std::shared_ptr<CollectionViewCell> dequeueReusableCell(std::string_view identifier,
                                                                          const IndexPath& indexPath);
    template <class T>
    [[nodiscard]] std::shared_ptr<T> dequeueReusableCellAs(std::string_view identifier, const IndexPath& indexPath) {
        return std::dynamic_pointer_cast<T>(dequeueReusableCell(identifier, indexPath));
    }
    [[nodiscard]] std::shared_ptr<CollectionReusableView>
    dequeueReusableSupplementaryView(std::string_view kind, std::string_view identifier, const IndexPath& indexPath);
    [[nodiscard]] std::size_t reusableCellCount(std::string_view identifier) const;

    // Counts as the view knows them.
    [[nodiscard]] long numberOfSections();
    [[nodiscard]] long numberOfItemsInSection(long section);

    // Visible elements (after the last layout pass).
    [[nodiscard]] std::vector<std::shared_ptr<CollectionViewCell>> visibleCells() const;
    [[nodiscard]] std::vector<IndexPath> indexPathsForVisibleItems() const;
    [[nodiscard]] std::shared_ptr<CollectionViewCell> cellForItemAtIndexPath(const IndexPath& indexPath) const;
    [[nodiscard]] std::optional<IndexPath> indexPathForCell(const CollectionViewCell& cell) const;
    [[nodiscard]] std::optional<IndexPath> indexPathForCell(const std::shared_ptr<CollectionViewCell>& cell) const {
        return cell ? indexPathForCell(*cell) : std::nullopt;
    }
    [[nodiscard]] std::shared_ptr<CollectionReusableView>
    supplementaryViewForElementKind(const std::string& kind, const IndexPath& indexPath) const;
    [[nodiscard]] std::vector<std::shared_ptr<CollectionReusableView>>
    visibleSupplementaryViewsOfKind(const std::string& kind) const;
    [[nodiscard]] std::optional<IndexPath> indexPathForItemAtPoint(Point point);
    [[nodiscard]] CollectionViewLayoutAttributesPtr layoutAttributesForItemAtIndexPath(const IndexPath& indexPath);
    [[nodiscard]] CollectionViewLayoutAttributesPtr
    layoutAttributesForSupplementaryElementOfKind(const std::string& kind, const IndexPath& indexPath);

    // Reloading and updating.
    void reloadData();
    void reloadSections(const std::set<long>& sections);
    void reloadItemsAtIndexPaths(const std::vector<IndexPath>& indexPaths);
    void insertItemsAtIndexPaths(const std::vector<IndexPath>& indexPaths);
    void deleteItemsAtIndexPaths(const std::vector<IndexPath>& indexPaths);
    void moveItemAtIndexPath(const IndexPath& from, const IndexPath& to);
    void insertSections(const std::set<long>& sections);
    void deleteSections(const std::set<long>& sections);
    void moveSection(long from, long to);
    // Runs `updates` as one batch; completion(true) runs on a later turn of the run loop.
    void performBatchUpdates(const std::function<void()>& updates, std::function<void(bool)> completion = nullptr);

    // Selection.
    [[nodiscard]] bool allowsSelection() const { return allowsSelection_; }
    void setAllowsSelection(bool value) { allowsSelection_ = value; }
    [[nodiscard]] bool allowsMultipleSelection() const { return allowsMultipleSelection_; }
    void setAllowsMultipleSelection(bool value) { allowsMultipleSelection_ = value; }
    [[nodiscard]] std::vector<IndexPath> indexPathsForSelectedItems() const;
    // From code: no delegate calls.
    void selectItemAtIndexPath(const std::optional<IndexPath>& indexPath, bool animated, unsigned long scrollPosition);
    void deselectItemAtIndexPath(const IndexPath& indexPath, bool animated);
    // What a tap on an item does: should-highlight, highlight, should-select, (deselect of others in single
    // selection), select, did-select; a tap on a selected item in multiple selection deselects it.
    void tapItemAtIndexPath(const IndexPath& indexPath);

    void scrollToItemAtIndexPath(const IndexPath& indexPath, unsigned long scrollPosition, bool animated);

    [[nodiscard]] const std::shared_ptr<View>& backgroundView() const { return backgroundView_; }
    void setBackgroundView(std::shared_ptr<View> view);

    void layoutSubviews() override;
    void touchesBegan(const TouchSet& touches, const std::shared_ptr<Event>& event) override;
    void touchesEnded(const TouchSet& touches, const std::shared_ptr<Event>& event) override;
    void touchesCancelled(const TouchSet& touches, const std::shared_ptr<Event>& event) override;

    // The layout has the last word on where a drag comes to rest.
    [[nodiscard]] Point targetContentOffsetForVelocity(Point velocity) const override;

protected:
    void contentOffsetDidChange() override;

private:
    using SupplementaryKey = std::pair<std::string, IndexPath>;

    void ensureData();
    void loadData();
    [[nodiscard]] std::vector<long> queryCounts();
    void prepareLayoutIfNeeded();
    void tile();
    void recycleCell(const IndexPath& p, const std::shared_ptr<CollectionViewCell>& cell, bool tellDelegate);
    void recycleSupplementary(const SupplementaryKey& key, const std::shared_ptr<CollectionReusableView>& view);
    void recycleAll();
    void recordUpdate(const std::function<void(BatchUpdate&)>& change);
    void applyUpdate(const BatchUpdate& batch);
    void setItemSelected(const IndexPath& p, bool selected);
    [[nodiscard]] bool containsItem(const IndexPath& p) const;

    std::shared_ptr<CollectionViewLayout> layout_;
    std::weak_ptr<CollectionViewDataSource> dataSource_;
    std::weak_ptr<CollectionViewDelegate> delegate_;
    std::shared_ptr<View> backgroundView_;
    ReusePool<std::string, CollectionViewCell> cells_;
    ReusePool<std::pair<std::string, std::string>, CollectionReusableView> supplementary_;
    std::map<IndexPath, std::shared_ptr<CollectionViewCell>> visibleCells_;
    std::map<SupplementaryKey, std::shared_ptr<CollectionReusableView>> visibleSupplementary_;
    std::set<IndexPath> selected_;
    ItemTouchTracker touches_;
    SectionCounts counts_;
    bool tiling_ = false;
    BatchRecorder batches_;
    Rect lastLayoutBounds_;
    bool allowsSelection_ = true;
    bool allowsMultipleSelection_ = false;
};

template <class T> void CollectionView::registerClass(std::string_view identifier) {
    registerCellFactory(identifier, [](const std::string& id) -> std::shared_ptr<CollectionViewCell> {
        std::shared_ptr<T> cell;
        if constexpr (std::is_constructible_v<T, const Rect&>) {
            cell = std::make_shared<T>(Rect::zero());
        } else {
            cell = std::make_shared<T>();
        }
        cell->setReuseIdentifier(id);
        return cell;
    });
}

template <class T> void CollectionView::registerSupplementaryClass(std::string_view kind, std::string_view identifier) {
    registerSupplementaryFactory(kind, identifier,
                                 [](const std::string& id) -> std::shared_ptr<CollectionReusableView> {
                                     std::shared_ptr<T> view;
                                     if constexpr (std::is_constructible_v<T, const Rect&>) {
                                         view = std::make_shared<T>(Rect::zero());
                                     } else {
                                         view = std::make_shared<T>();
                                     }
                                     view->setReuseIdentifier(id);
                                     return view;
                                 });
}

} // namespace ui
