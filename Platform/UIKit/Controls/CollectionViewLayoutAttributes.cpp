#include "UIKit/Controls/CollectionViewLayoutAttributes.h"

namespace ui {

std::shared_ptr<CollectionViewLayoutAttributes> CollectionViewLayoutAttributes::forCell(const IndexPath& indexPath) {
    auto a = std::make_shared<CollectionViewLayoutAttributes>();
    a->indexPath_ = indexPath;
    return a;
}

std::shared_ptr<CollectionViewLayoutAttributes>
CollectionViewLayoutAttributes::forSupplementaryView(const std::string& kind, const IndexPath& indexPath) {
    auto a = forCell(indexPath);
    a->category_ = CollectionElementCategorySupplementaryView;
    a->kind_ = kind;
    return a;
}

std::shared_ptr<CollectionViewLayoutAttributes>
CollectionViewLayoutAttributes::forDecorationView(const std::string& kind, const IndexPath& indexPath) {
    auto a = forCell(indexPath);
    a->category_ = CollectionElementCategoryDecorationView;
    a->kind_ = kind;
    a->zIndex_ = -1;
    return a;
}

std::shared_ptr<CollectionViewLayoutAttributes> CollectionViewLayoutAttributes::copy() const {
    return std::shared_ptr<CollectionViewLayoutAttributes>(new CollectionViewLayoutAttributes(*this));
}

void CollectionViewLayoutAttributes::setCenter(Point center) {
    frame_.origin = {center.x - frame_.size.width / 2, center.y - frame_.size.height / 2};
}

void CollectionViewLayoutAttributes::setSize(Size size) {
    const Point c = center();
    frame_.size = size;
    setCenter(c);
}

bool CollectionViewLayoutAttributes::isEqual(const ns::Object* other) const {
    const auto* o = dynamic_cast<const CollectionViewLayoutAttributes*>(other);
    return o && o->frame_ == frame_ && o->zIndex_ == zIndex_ && o->alpha_ == alpha_ && o->transform_ == transform_ &&
           o->hidden_ == hidden_ && o->indexPath_ == indexPath_ && o->category_ == category_ && o->kind_ == kind_;
}

} // namespace ui
