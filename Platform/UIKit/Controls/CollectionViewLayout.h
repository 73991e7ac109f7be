#pragma once
// Decides where a collection view's cells and supplementary views go. Subclasses compute attributes in
// prepareLayout and answer the queries; the collection view calls prepareLayout again after
// invalidateLayout or when a bounds change asks for it.

#include "Foundation/Core/Object.h"
#include "UIKit/Controls/CollectionViewLayoutAttributes.h"
#include "UIKit/Core/ReferenceType.h"

#include <memory>
#include <string>
#include <vector>

namespace ui {

class CollectionView;

class CollectionViewLayout : public ns::Object, private ReferenceType {
public:
    [[nodiscard]] std::string className() const override { return "UICollectionViewLayout"; }

    // The collection view using this layout (null when none).
    [[nodiscard]] CollectionView* collectionView() const { return collectionView_; }

    virtual void prepareLayout() {}
    [[nodiscard]] virtual Size collectionViewContentSize() const { return Size::zero(); }
    [[nodiscard]] virtual std::vector<CollectionViewLayoutAttributesPtr>
    layoutAttributesForElementsInRect(const Rect& rect) const {
        return {};
    }
    [[nodiscard]] virtual CollectionViewLayoutAttributesPtr
    layoutAttributesForItemAtIndexPath(const IndexPath& indexPath) const {
        return nullptr;
    }
    [[nodiscard]] virtual CollectionViewLayoutAttributesPtr
    layoutAttributesForSupplementaryViewOfKind(const std::string& kind, const IndexPath& indexPath) const {
        return nullptr;
    }
    // Where an item being inserted starts and an item being deleted ends (for animations; null: in place).
    [[nodiscard]] virtual CollectionViewLayoutAttributesPtr
    initialLayoutAttributesForAppearingItemAtIndexPath(const IndexPath& indexPath) const {
        return nullptr;
    }
    [[nodiscard]] virtual CollectionViewLayoutAttributesPtr
    finalLayoutAttributesForDisappearingItemAtIndexPath(const IndexPath& indexPath) const {
        return nullptr;
    }
    [[nodiscard]] virtual bool shouldInvalidateLayoutForBoundsChange(const Rect& newBounds) const { return false; }
    // Where scrolling should stop given where it would (paging layouts snap here).
    [[nodiscard]] virtual Point targetContentOffsetForProposedContentOffset(Point proposed, Point velocity) const {
        return proposed;
    }
    [[nodiscard]] virtual Point targetContentOffsetForProposedContentOffset(Point proposed) const { return proposed; }

    // Self-sizing: told the size a shown view prefers; returns whether the layout must be prepared again.
    virtual bool shouldInvalidateLayoutForPreferredLayoutAttributes(const CollectionViewLayoutAttributes& preferred,
                                                                    const CollectionViewLayoutAttributes& original) {
        return false;
    }

    // Marks the layout as out of date; the collection view prepares it again on its next layout pass.
    virtual void invalidateLayout();
    [[nodiscard]] bool isInvalid() const { return invalid_; }

private:
    friend class CollectionView;
    void attach(CollectionView* view) { collectionView_ = view; }
    void markPrepared() { invalid_ = false; }

    CollectionView* collectionView_ = nullptr;
    bool invalid_ = true;
};

} // namespace ui
