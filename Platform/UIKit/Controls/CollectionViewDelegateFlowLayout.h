#pragma once
// The flow layout's questions to the collection view's delegate: per-item sizes and per-section insets,
// spacings and header/footer sizes. std::nullopt (the default) takes the layout's own value.

#include "UIKit/Controls/CollectionViewDelegate.h"
#include "UIKit/Core/Geometry.h"

#include <optional>

namespace ui {

class CollectionViewLayout;

class CollectionViewDelegateFlowLayout : public virtual CollectionViewDelegate {
public:
    virtual std::optional<Size> sizeForItemAtIndexPath(CollectionView& cv, CollectionViewLayout& layout,
                                                       const IndexPath& indexPath) {
        return std::nullopt;
    }
    virtual std::optional<EdgeInsets> insetForSectionAtIndex(CollectionView& cv, CollectionViewLayout& layout,
                                                             long section) {
        return std::nullopt;
    }
    virtual std::optional<double> minimumLineSpacingForSectionAtIndex(CollectionView& cv, CollectionViewLayout& layout,
                                                                      long section) {
        return std::nullopt;
    }
    virtual std::optional<double> minimumInteritemSpacingForSectionAtIndex(CollectionView& cv,
                                                                           CollectionViewLayout& layout, long section) {
        return std::nullopt;
    }
    virtual std::optional<Size> referenceSizeForHeaderInSection(CollectionView& cv, CollectionViewLayout& layout,
                                                                long section) {
        return std::nullopt;
    }
    virtual std::optional<Size> referenceSizeForFooterInSection(CollectionView& cv, CollectionViewLayout& layout,
                                                                long section) {
        return std::nullopt;
    }
};

} // namespace ui
