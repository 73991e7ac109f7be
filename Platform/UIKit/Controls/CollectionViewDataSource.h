#pragma once
// Where a collection view gets its sections, items, cells and supplementary views.

#include "UIKit/Controls/CollectionReusableView.h"
#include "UIKit/Controls/CollectionViewCell.h"
#include "UIKit/Controls/IndexPath.h"

#include <memory>
#include <string>

namespace ui {

class CollectionView;

class CollectionViewDataSource {
public:
    virtual ~CollectionViewDataSource() = default;

    virtual long numberOfSectionsInCollectionView(CollectionView& collectionView) { return 1; }
    virtual long numberOfItemsInSection(CollectionView& collectionView, long section) = 0;
    // Must not return null.
    virtual std::shared_ptr<CollectionViewCell> cellForItemAtIndexPath(CollectionView& collectionView,
                                                                       const IndexPath& indexPath) = 0;
    virtual std::shared_ptr<CollectionReusableView> viewForSupplementaryElementOfKind(CollectionView& collectionView,
                                                                                      const std::string& kind,
                                                                                      const IndexPath& indexPath) {
        return nullptr;
    }
};

} // namespace ui
