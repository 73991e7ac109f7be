#pragma once
// Anchors: an attribute of a view or layout guide, from which constraints are made. The three kinds keep
// x-axis, y-axis and size constraints apart at compile time. Anchors are small values.

#include "UIKit/Core/LayoutTypes.h"

#include <memory>
#include <string>

namespace ui {

class LayoutItem;
class LayoutConstraint;
using LayoutConstraintPtr = std::shared_ptr<LayoutConstraint>;

class LayoutAnchorBase {
public:
    LayoutAnchorBase(std::weak_ptr<LayoutItem*> item, LayoutAttribute attribute)
        : item_(std::move(item)), attribute_(attribute) {}

    // The view or guide; null once it is gone.
    [[nodiscard]] LayoutItem* item() const;
    [[nodiscard]] const std::weak_ptr<LayoutItem*>& itemToken() const { return item_; }
    [[nodiscard]] LayoutAttribute attribute() const { return attribute_; }
    [[nodiscard]] std::string description() const;

protected:
    [[nodiscard]] LayoutConstraintPtr make(LayoutRelation relation, const LayoutAnchorBase* other, double multiplier,
                                           double constant) const;

    std::weak_ptr<LayoutItem*> item_;
    LayoutAttribute attribute_;
};

// Anchors of one kind constrain only anchors of the same kind.
template <class Kind> class LayoutAnchor : public LayoutAnchorBase {
public:
    using LayoutAnchorBase::LayoutAnchorBase;

    [[nodiscard]] LayoutConstraintPtr constraintEqualToAnchor(const Kind& anchor, double constant = 0) const {
        return make(LayoutRelationEqual, &anchor, 1, constant);
    }
    [[nodiscard]] LayoutConstraintPtr constraintGreaterThanOrEqualToAnchor(const Kind& anchor,
                                                                           double constant = 0) const {
        return make(LayoutRelationGreaterThanOrEqual, &anchor, 1, constant);
    }
    [[nodiscard]] LayoutConstraintPtr constraintLessThanOrEqualToAnchor(const Kind& anchor, double constant = 0) const {
        return make(LayoutRelationLessThanOrEqual, &anchor, 1, constant);
    }
};

class LayoutXAxisAnchor : public LayoutAnchor<LayoutXAxisAnchor> {
public:
    using LayoutAnchor::LayoutAnchor;
    // Standard spacing (8 points) times `multiplier` after `anchor`.
    [[nodiscard]] LayoutConstraintPtr constraintEqualToSystemSpacingAfterAnchor(const LayoutXAxisAnchor& anchor,
                                                                                double multiplier = 1) const {
        return make(LayoutRelationEqual, &anchor, 1, 8 * multiplier);
    }
};

class LayoutYAxisAnchor : public LayoutAnchor<LayoutYAxisAnchor> {
public:
    using LayoutAnchor::LayoutAnchor;
    [[nodiscard]] LayoutConstraintPtr constraintEqualToSystemSpacingBelowAnchor(const LayoutYAxisAnchor& anchor,
                                                                                double multiplier = 1) const {
        return make(LayoutRelationEqual, &anchor, 1, 8 * multiplier);
    }
};

class LayoutDimension : public LayoutAnchor<LayoutDimension> {
public:
    using LayoutAnchor::constraintEqualToAnchor;
    using LayoutAnchor::constraintGreaterThanOrEqualToAnchor;
    using LayoutAnchor::constraintLessThanOrEqualToAnchor;
    using LayoutAnchor::LayoutAnchor;

    [[nodiscard]] LayoutConstraintPtr constraintEqualToConstant(double constant) const {
        return make(LayoutRelationEqual, nullptr, 1, constant);
    }
    [[nodiscard]] LayoutConstraintPtr constraintGreaterThanOrEqualToConstant(double constant) const {
        return make(LayoutRelationGreaterThanOrEqual, nullptr, 1, constant);
    }
    [[nodiscard]] LayoutConstraintPtr constraintLessThanOrEqualToConstant(double constant) const {
        return make(LayoutRelationLessThanOrEqual, nullptr, 1, constant);
    }
    [[nodiscard]] LayoutConstraintPtr constraintEqualToAnchor(const LayoutDimension& anchor, double multiplier,
                                                              double constant) const {
        return make(LayoutRelationEqual, &anchor, multiplier, constant);
    }
    [[nodiscard]] LayoutConstraintPtr constraintEqualToAnchorMultiplier(const LayoutDimension& anchor,
                                                                        double multiplier) const {
        return make(LayoutRelationEqual, &anchor, multiplier, 0);
    }
    [[nodiscard]] LayoutConstraintPtr constraintGreaterThanOrEqualToAnchor(const LayoutDimension& anchor,
                                                                           double multiplier, double constant) const {
        return make(LayoutRelationGreaterThanOrEqual, &anchor, multiplier, constant);
    }
    [[nodiscard]] LayoutConstraintPtr constraintLessThanOrEqualToAnchor(const LayoutDimension& anchor,
                                                                        double multiplier, double constant) const {
        return make(LayoutRelationLessThanOrEqual, &anchor, multiplier, constant);
    }
};

} // namespace ui
