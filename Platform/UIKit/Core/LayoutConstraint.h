#pragma once
// One linear relation between two layout attributes: first = multiplier × second + constant, with a
// priority. Active constraints live in the layout engine; changing the constant or priority of an active
// constraint re-solves incrementally and relayouts the views it touches.

#include "Foundation/Core/Object.h"
#include "UIKit/Core/LayoutTypes.h"
#include "UIKit/Core/ReferenceType.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

class LayoutItem;
class LayoutAnchorBase;
class View;

class LayoutConstraint : public ns::Object, private ReferenceType {
public:
    // Use the anchors or constraintWithItem; public for make_shared.
    LayoutConstraint(std::weak_ptr<LayoutItem*> firstItem, LayoutAttribute firstAttribute, LayoutRelation relation,
                     std::weak_ptr<LayoutItem*> secondItem, LayoutAttribute secondAttribute, double multiplier,
                     double constant);
    ~LayoutConstraint() override;

    [[nodiscard]] std::string className() const override { return "NSLayoutConstraint"; }
    [[nodiscard]] std::string description() const override;

    // The explicit form; `item2` may be null (then `attr2` is NotAnAttribute and the constant is the value).
    [[nodiscard]] static std::shared_ptr<LayoutConstraint>
    constraintWithItem(const LayoutItem* item1, LayoutAttribute attr1, LayoutRelation relation, const LayoutItem* item2,
                       LayoutAttribute attr2, double multiplier, double constant);

    // The visual format language, e.g. "H:|-16-[title]-(>=8)-[badge(44)]-16-|" or "V:|[web]|": superview
    // edges, spacings (number, metric name, "-" for the standard 8 between views and 20 to an edge, or a
    // parenthesised predicate list such as (>=8@750)), and sizes in brackets ([a(==b)], [a(>=50,<=200)]).
    // Asserts on a malformed format or an unknown view, naming the problem.
    [[nodiscard]] static std::vector<std::shared_ptr<LayoutConstraint>>
    constraintsWithVisualFormat(std::string_view format, unsigned long options,
                                const std::map<std::string, double>& metrics,
                                const std::map<std::string, std::shared_ptr<View>>& views);

    static void activateConstraints(const std::vector<std::shared_ptr<LayoutConstraint>>& constraints);
    static void deactivateConstraints(const std::vector<std::shared_ptr<LayoutConstraint>>& constraints);

    // Null once the item is gone.
    [[nodiscard]] LayoutItem* firstItem() const;
    [[nodiscard]] LayoutItem* secondItem() const;
    [[nodiscard]] std::shared_ptr<View> firstView() const; // when the first item is a view
    [[nodiscard]] std::shared_ptr<View> secondView() const;
    [[nodiscard]] LayoutAttribute firstAttribute() const { return firstAttribute_; }
    [[nodiscard]] LayoutAttribute secondAttribute() const { return secondAttribute_; }
    [[nodiscard]] LayoutRelation relation() const { return relation_; }
    [[nodiscard]] double multiplier() const { return multiplier_; }

    [[nodiscard]] double constant() const { return constant_; }
    void setConstant(double constant);
    [[nodiscard]] LayoutPriority priority() const { return priority_; }
    // An active constraint may not move between required and optional (asserts, as the platform raises).
    void setPriority(LayoutPriority priority);

    [[nodiscard]] bool isActive() const { return active_; }
    void setActive(bool active);

    [[nodiscard]] const std::string& identifier() const { return identifier_; }
    void setIdentifier(std::string_view identifier) { identifier_ = identifier; }

    [[nodiscard]] bool shouldBeArchived() const { return shouldBeArchived_; }
    void setShouldBeArchived(bool value) { shouldBeArchived_ = value; }

    // Whether it refers to `item` on either side.
    [[nodiscard]] bool refersTo(const LayoutItem* item) const;

private:
    friend class LayoutEngine;

    std::weak_ptr<LayoutItem*> firstItem_;
    LayoutAttribute firstAttribute_;
    LayoutRelation relation_;
    std::weak_ptr<LayoutItem*> secondItem_;
    LayoutAttribute secondAttribute_;
    double multiplier_;
    double constant_;
    LayoutPriority priority_ = LayoutPriorityRequired;
    bool active_ = false;
    bool shouldBeArchived_ = false;
    std::string identifier_;
    // Engine bookkeeping while active.
    std::optional<std::size_t> solverId_;
    double solverBias_ = 0; // solver constant = bias - constant (baseline offsets live in the bias)
    View* installedOn_ = nullptr;
};

using LayoutConstraintPtr = std::shared_ptr<LayoutConstraint>;

} // namespace ui
