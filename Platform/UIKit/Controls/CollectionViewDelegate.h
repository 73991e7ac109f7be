#pragma once
// What a collection view asks and tells its delegate: highlight, selection and display of items and
// supplementary views. Questions whose absence matters answer std::nullopt by default.

#include "UIKit/Controls/CollectionReusableView.h"
#include "UIKit/Controls/CollectionViewCell.h"
#include "UIKit/Controls/IndexPath.h"
#include "UIKit/Controls/ScrollViewDelegate.h"

#include <optional>
#include <string>

namespace ui {

class CollectionView;

class CollectionViewDelegate : public virtual ScrollViewDelegate {
public:
    virtual std::optional<bool> shouldHighlightItemAtIndexPath(CollectionView& cv, const IndexPath& indexPath) {
        return std::nullopt;
    }
    virtual void didHighlightItemAtIndexPath(CollectionView& cv, const IndexPath& indexPath) {}
    virtual void didUnhighlightItemAtIndexPath(CollectionView& cv, const IndexPath& indexPath) {}
    virtual std::optional<bool> shouldSelectItemAtIndexPath(CollectionView& cv, const IndexPath& indexPath) {
        return std::nullopt;
    }
    virtual std::optional<bool> shouldDeselectItemAtIndexPath(CollectionView& cv, const IndexPath& indexPath) {
        return std::nullopt;
    }
    virtual void didSelectItemAtIndexPath(CollectionView& cv, const IndexPath& indexPath) {}
    virtual void didDeselectItemAtIndexPath(CollectionView& cv, const IndexPath& indexPath) {}

    virtual void willDisplayCell(CollectionView& cv, CollectionViewCell& cell, const IndexPath& indexPath) {}
    virtual void didEndDisplayingCell(CollectionView& cv, CollectionViewCell& cell, const IndexPath& indexPath) {}
    virtual void willDisplaySupplementaryView(CollectionView& cv, CollectionReusableView& view, const std::string& kind,
                                              const IndexPath& indexPath) {}
    virtual void didEndDisplayingSupplementaryView(CollectionView& cv, CollectionReusableView& view,
                                                   const std::string& kind, const IndexPath& indexPath) {}
};

} // namespace ui
