#pragma once
// The line-based layout: items flow along a line (a row when scrolling vertically, a column when scrolling
// horizontally) and break to the next line when the next item would not fit. Lines with several items are
// spread so that their first and last items touch the section insets; a line with one item is centred.
// Items are centred across their line. Sizes, insets and spacings may come per item or section from a
// CollectionViewDelegateFlowLayout; estimated sizes let shown cells size themselves.

#include "UIKit/Controls/CollectionViewLayout.h"

#include <limits>
#include <map>
#include <unordered_map>
#include <vector>

namespace ui {

enum CollectionViewScrollDirection : long {
    CollectionViewScrollDirectionVertical = 0,
    CollectionViewScrollDirectionHorizontal = 1,
};

// As estimatedItemSize: cells size themselves, starting from itemSize.
inline const Size CollectionViewFlowLayoutAutomaticSize{std::numeric_limits<double>::max(),
                                                        std::numeric_limits<double>::max()};

class CollectionViewFlowLayout : public CollectionViewLayout {
public:
    [[nodiscard]] std::string className() const override { return "UICollectionViewFlowLayout"; }

    [[nodiscard]] CollectionViewScrollDirection scrollDirection() const { return scrollDirection_; }
    void setScrollDirection(CollectionViewScrollDirection direction);
    [[nodiscard]] Size itemSize() const { return itemSize_; }
    void setItemSize(Size size);
    [[nodiscard]] Size estimatedItemSize() const { return estimatedItemSize_; }
    void setEstimatedItemSize(Size size);
    [[nodiscard]] double minimumLineSpacing() const { return minimumLineSpacing_; }
    void setMinimumLineSpacing(double spacing);
    [[nodiscard]] double minimumInteritemSpacing() const { return minimumInteritemSpacing_; }
    void setMinimumInteritemSpacing(double spacing);
    [[nodiscard]] EdgeInsets sectionInset() const { return sectionInset_; }
    void setSectionInset(const EdgeInsets& insets);
    [[nodiscard]] Size headerReferenceSize() const { return headerReferenceSize_; }
    void setHeaderReferenceSize(Size size);
    [[nodiscard]] Size footerReferenceSize() const { return footerReferenceSize_; }
    void setFooterReferenceSize(Size size);
    [[nodiscard]] bool sectionHeadersPinToVisibleBounds() const { return pinHeaders_; }
    void setSectionHeadersPinToVisibleBounds(bool value);

    void prepareLayout() override;
    [[nodiscard]] Size collectionViewContentSize() const override { return contentSize_; }
    [[nodiscard]] std::vector<CollectionViewLayoutAttributesPtr>
    layoutAttributesForElementsInRect(const Rect& rect) const override;
    [[nodiscard]] CollectionViewLayoutAttributesPtr
    layoutAttributesForItemAtIndexPath(const IndexPath& indexPath) const override;
    [[nodiscard]] CollectionViewLayoutAttributesPtr
    layoutAttributesForSupplementaryViewOfKind(const std::string& kind, const IndexPath& indexPath) const override;
    [[nodiscard]] bool shouldInvalidateLayoutForBoundsChange(const Rect& newBounds) const override;
    bool shouldInvalidateLayoutForPreferredLayoutAttributes(const CollectionViewLayoutAttributes& preferred,
                                                            const CollectionViewLayoutAttributes& original) override;
    void invalidateLayout() override;

private:
    [[nodiscard]] bool selfSizing() const { return estimatedItemSize_.width > 0 && estimatedItemSize_.height > 0; }
    [[nodiscard]] CollectionViewLayoutAttributesPtr pinned(const CollectionViewLayoutAttributesPtr& header) const;

    CollectionViewScrollDirection scrollDirection_ = CollectionViewScrollDirectionVertical;
    Size itemSize_{50, 50};
    Size estimatedItemSize_;
    double minimumLineSpacing_ = 10;
    double minimumInteritemSpacing_ = 10;
    EdgeInsets sectionInset_;
    Size headerReferenceSize_;
    Size footerReferenceSize_;
    bool pinHeaders_ = false;

    Size contentSize_;
    Rect preparedBounds_;
    std::vector<std::vector<CollectionViewLayoutAttributesPtr>> items_;
    std::map<std::pair<std::string, long>, CollectionViewLayoutAttributesPtr> supplementary_;
    std::vector<Rect> sectionRects_; // header to footer, for pinning
    std::unordered_map<IndexPath, Size> measured_;
};

} // namespace ui
