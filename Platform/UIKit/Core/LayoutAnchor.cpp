#include "UIKit/Core/LayoutAnchor.h"

#include "Foundation/Core/Assert.h"
#include "UIKit/Core/LayoutConstraint.h"
#include "UIKit/Core/LayoutItem.h"

namespace ui {

LayoutItem* LayoutAnchorBase::item() const {
    return LayoutItem::resolve(item_);
}

std::string LayoutAnchorBase::description() const {
    LayoutItem* i = item();
    return (i ? i->layoutItemDescription() : std::string("(null)")) + "." + layoutAttributeName(attribute_);
}

LayoutConstraintPtr LayoutAnchorBase::make(LayoutRelation relation, const LayoutAnchorBase* other, double multiplier,
                                           double constant) const {
    VL_ASSERT(item() != nullptr, "A constraint cannot be made from an anchor whose item is gone");
    if (!other) {
        return std::make_shared<LayoutConstraint>(item_, attribute_, relation, std::weak_ptr<LayoutItem*>{},
                                                  LayoutAttributeNotAnAttribute, multiplier, constant);
    }
    VL_ASSERT(other->item() != nullptr, "A constraint cannot be made to an anchor whose item is gone");
    return std::make_shared<LayoutConstraint>(item_, attribute_, relation, other->item_, other->attribute_, multiplier,
                                              constant);
}

} // namespace ui
