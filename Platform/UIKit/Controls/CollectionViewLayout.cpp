#include "UIKit/Controls/CollectionViewLayout.h"

#include "UIKit/Controls/CollectionView.h"

namespace ui {

void CollectionViewLayout::invalidateLayout() {
    invalid_ = true;
    if (collectionView_) {
        collectionView_->setNeedsLayout();
    }
}

} // namespace ui
