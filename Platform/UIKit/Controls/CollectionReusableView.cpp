#include "UIKit/Controls/CollectionReusableView.h"

#include "UIKit/Core/LayoutTypes.h"

#include <cmath>

namespace ui {

CollectionReusableView::CollectionReusableView() : CollectionReusableView(Rect::zero()) {}

CollectionReusableView::CollectionReusableView(const Rect& frame) : View(frame) {}

void CollectionReusableView::applyLayoutAttributes(const CollectionViewLayoutAttributes& a) {
    // The frame is set with the identity transform so that it means the untransformed box.
    setTransform(AffineTransform::identity());
    setFrame(a.frame());
    setTransform(a.transform());
    setAlpha(a.alpha());
    setHidden(a.isHidden());
}

CollectionViewLayoutAttributesPtr
CollectionReusableView::preferredLayoutAttributesFittingAttributes(const CollectionViewLayoutAttributes& a) {
    auto preferred = a.copy();
    View& view = sizingView();
    bool constrained = !view.constraints().empty();
    for (const auto& sub : view.subviews()) {
        constrained = constrained || !sub->translatesAutoresizingMaskIntoConstraints();
    }
    Size size = a.size();
    if (constrained) {
        size = view.systemLayoutSizeFittingSize(LayoutFittingCompressedSize, LayoutPriorityFittingSizeLevel,
                                                LayoutPriorityFittingSizeLevel);
    } else {
        size = sizeThatFits(a.size());
    }
    if (size.width > 0 && size.height > 0) {
        preferred->setFrame({a.frame().origin, {std::ceil(size.width), std::ceil(size.height)}});
    }
    return preferred;
}

} // namespace ui
