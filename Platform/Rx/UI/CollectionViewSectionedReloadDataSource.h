#pragma once
// A collection view data source over a list of sections that reloads the whole collection for each new list.
// `configureCell` makes the cell of an item (usually by dequeueing).

#include "Rx/UI/SectionModel.h"
#include "Rx/UI/detail/SectionedItems.h"
#include "UIKit/Controls/CollectionView.h"
#include "UIKit/Controls/CollectionViewDataSource.h"

#include <functional>
#include <memory>

namespace rx {

template <class Section>
class CollectionViewSectionedReloadDataSource : public ui::CollectionViewDataSource,
                                                public detail::SectionedItems<Section> {
public:
    using Item = typename Section::ItemType;
    using ConfigureCell = std::function<std::shared_ptr<ui::CollectionViewCell>(
        CollectionViewSectionedReloadDataSource&, ui::CollectionView&, const ui::IndexPath&, const Item&)>;

    explicit CollectionViewSectionedReloadDataSource(ConfigureCell configureCell)
        : configureCell_(std::move(configureCell)) {}

    long numberOfSectionsInCollectionView(ui::CollectionView&) override { return this->sectionCount(); }
    long numberOfItemsInSection(ui::CollectionView&, long section) override { return this->itemCount(section); }
    std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(ui::CollectionView& collectionView,
                                                                   const ui::IndexPath& indexPath) override {
        return configureCell_(*this, collectionView, indexPath, this->itemAt(indexPath));
    }

private:
    ConfigureCell configureCell_;
};

} // namespace rx
