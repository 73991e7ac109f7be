#pragma once
// Where and how a layout places one element of a collection view: a cell, a supplementary view of some kind,
// or a decoration view. Layouts may subclass it to carry more.

#include "Foundation/Core/Object.h"
#include "UIKit/Controls/IndexPath.h"
#include "UIKit/Core/AffineTransform.h"
#include "UIKit/Core/Geometry.h"

#include <memory>
#include <string>

namespace ui {

enum CollectionElementCategory : unsigned long {
    CollectionElementCategoryCell = 0,
    CollectionElementCategorySupplementaryView = 1,
    CollectionElementCategoryDecorationView = 2,
};

inline const std::string CollectionElementKindSectionHeader = "UICollectionElementKindSectionHeader";
inline const std::string CollectionElementKindSectionFooter = "UICollectionElementKindSectionFooter";

class CollectionViewLayoutAttributes : public ns::Object {
public:
    CollectionViewLayoutAttributes() = default;

    [[nodiscard]] std::string className() const override { return "UICollectionViewLayoutAttributes"; }

    [[nodiscard]] static std::shared_ptr<CollectionViewLayoutAttributes> forCell(const IndexPath& indexPath);
    [[nodiscard]] static std::shared_ptr<CollectionViewLayoutAttributes>
    forSupplementaryView(const std::string& kind, const IndexPath& indexPath);
    [[nodiscard]] static std::shared_ptr<CollectionViewLayoutAttributes> forDecorationView(const std::string& kind,
                                                                                           const IndexPath& indexPath);

    // A copy of the same dynamic type; subclasses with more state override it.
    [[nodiscard]] virtual std::shared_ptr<CollectionViewLayoutAttributes> copy() const;

    [[nodiscard]] const Rect& frame() const { return frame_; }
    void setFrame(const Rect& frame) { frame_ = frame; }
    [[nodiscard]] Point center() const { return frame_.center(); }
    void setCenter(Point center);
    [[nodiscard]] Size size() const { return frame_.size; }
    void setSize(Size size);
    [[nodiscard]] long zIndex() const { return zIndex_; }
    void setZIndex(long z) { zIndex_ = z; }
    [[nodiscard]] double alpha() const { return alpha_; }
    void setAlpha(double alpha) { alpha_ = alpha; }
    [[nodiscard]] const AffineTransform& transform() const { return transform_; }
    void setTransform(const AffineTransform& t) { transform_ = t; }
    [[nodiscard]] bool isHidden() const { return hidden_; }
    void setHidden(bool hidden) { hidden_ = hidden; }

    [[nodiscard]] const IndexPath& indexPath() const { return indexPath_; }
    void setIndexPath(const IndexPath& indexPath) { indexPath_ = indexPath; }
    [[nodiscard]] CollectionElementCategory representedElementCategory() const { return category_; }
    // Empty for cells.
    [[nodiscard]] const std::string& representedElementKind() const { return kind_; }

    [[nodiscard]] bool isEqual(const ns::Object* other) const override;

protected:
    CollectionViewLayoutAttributes(const CollectionViewLayoutAttributes&) = default;

private:
    Rect frame_;
    long zIndex_ = 0;
    double alpha_ = 1;
    AffineTransform transform_;
    bool hidden_ = false;
    IndexPath indexPath_;
    CollectionElementCategory category_ = CollectionElementCategoryCell;
    std::string kind_;
};

using CollectionViewLayoutAttributesPtr = std::shared_ptr<CollectionViewLayoutAttributes>;

} // namespace ui
