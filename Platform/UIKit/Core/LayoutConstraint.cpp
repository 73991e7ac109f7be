#include "UIKit/Core/LayoutConstraint.h"

#include "Foundation/Core/Assert.h"
#include "Foundation/Core/Format.h"
#include "UIKit/Core/LayoutEngine.h"
#include "UIKit/Core/LayoutItem.h"
#include "UIKit/Core/View.h"

#include <algorithm>
#include <cmath>

namespace ui {

LayoutConstraint::LayoutConstraint(std::weak_ptr<LayoutItem*> firstItem, LayoutAttribute firstAttribute,
                                   LayoutRelation relation, std::weak_ptr<LayoutItem*> secondItem,
                                   LayoutAttribute secondAttribute, double multiplier, double constant)
    : firstItem_(std::move(firstItem)), firstAttribute_(firstAttribute), relation_(relation),
      secondItem_(std::move(secondItem)), secondAttribute_(secondAttribute), multiplier_(multiplier),
      constant_(constant) {}

LayoutConstraint::~LayoutConstraint() = default;

std::shared_ptr<LayoutConstraint> LayoutConstraint::constraintWithItem(const LayoutItem* item1, LayoutAttribute attr1,
                                                                       LayoutRelation relation, const LayoutItem* item2,
                                                                       LayoutAttribute attr2, double multiplier,
                                                                       double constant) {
    VL_PARAMETER_ASSERT(item1 != nullptr);
    std::weak_ptr<LayoutItem*> second;
    if (item2 && attr2 != LayoutAttributeNotAnAttribute) {
        second = item2->layoutToken();
    } else {
        attr2 = LayoutAttributeNotAnAttribute;
    }
    return std::make_shared<LayoutConstraint>(item1->layoutToken(), attr1, relation, second, attr2, multiplier,
                                              constant);
}

void LayoutConstraint::activateConstraints(const std::vector<std::shared_ptr<LayoutConstraint>>& constraints) {
    for (const auto& c : constraints) {
        if (c) {
            c->setActive(true);
        }
    }
}

void LayoutConstraint::deactivateConstraints(const std::vector<std::shared_ptr<LayoutConstraint>>& constraints) {
    for (const auto& c : constraints) {
        if (c) {
            c->setActive(false);
        }
    }
}

LayoutItem* LayoutConstraint::firstItem() const {
    return LayoutItem::resolve(firstItem_);
}
LayoutItem* LayoutConstraint::secondItem() const {
    return LayoutItem::resolve(secondItem_);
}

namespace {
std::shared_ptr<View> asView(LayoutItem* item) {
    if (!item || item->isLayoutGuide()) {
        return nullptr;
    }
    return std::static_pointer_cast<View>(static_cast<View*>(item)->weak_from_this().lock());
}
} // namespace

std::shared_ptr<View> LayoutConstraint::firstView() const {
    return asView(firstItem());
}
std::shared_ptr<View> LayoutConstraint::secondView() const {
    return asView(secondItem());
}

bool LayoutConstraint::refersTo(const LayoutItem* item) const {
    return item && (firstItem() == item || secondItem() == item);
}

void LayoutConstraint::setConstant(double constant) {
    if (constant == constant_) {
        return;
    }
    constant_ = constant;
    LayoutEngine::shared().constantChanged(*this);
}

void LayoutConstraint::setPriority(LayoutPriority priority) {
    if (priority == priority_) {
        return;
    }
    priority = std::clamp(priority, LayoutPriority(1), LayoutPriorityRequired);
    if (active_) {
        VL_ASSERT((priority_ >= LayoutPriorityRequired) == (priority >= LayoutPriorityRequired),
                  "Mutating a priority from required to not on an installed constraint (or vice-versa) is not "
                  "supported.  You passed priority %g and the existing priority was %g.",
                  static_cast<double>(priority), static_cast<double>(priority_));
    }
    priority_ = priority;
    LayoutEngine::shared().priorityChanged(*this);
}

void LayoutConstraint::setActive(bool active) {
    if (active == active_) {
        return;
    }
    if (active) {
        LayoutEngine::shared().activate(*this);
    } else {
        LayoutEngine::shared().deactivate(*this);
    }
}

std::string LayoutConstraint::description() const {
    auto side = [](LayoutItem* item, LayoutAttribute attribute) {
        return (item ? item->layoutItemDescription() : std::string("(null)")) + "." + layoutAttributeName(attribute);
    };
    const char* rel =
        relation_ == LayoutRelationEqual ? "==" : (relation_ == LayoutRelationLessThanOrEqual ? "<=" : ">=");
    std::string text = ns::format("<NSLayoutConstraint:%p ", static_cast<const void*>(this));
    if (!identifier_.empty()) {
        text += "'" + identifier_ + "' ";
    }
    text += side(firstItem(), firstAttribute_) + " " + rel + " ";
    if (secondAttribute_ != LayoutAttributeNotAnAttribute) {
        if (multiplier_ != 1) {
            text += ns::format("%g*", multiplier_);
        }
        text += side(secondItem(), secondAttribute_);
        if (constant_ != 0) {
            text += ns::format(" %s %g", constant_ < 0 ? "-" : "+", std::abs(constant_));
        }
    } else {
        text += ns::format("%g", constant_);
    }
    if (priority_ < LayoutPriorityRequired) {
        text += ns::format(" (priority %g)", static_cast<double>(priority_));
    }
    text += active_ ? "   (active)>" : "   (inactive)>";
    return text;
}

} // namespace ui
