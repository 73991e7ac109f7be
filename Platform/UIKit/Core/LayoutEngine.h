#pragma once
// The process-wide bridge between constraints and the solver (main thread only). Every view or guide that a
// constraint touches gets four variables: minX and minY in its superview's (a guide: its owner's) coordinates,
// width and height. An attribute seen from the constraint's container adds the minX/minY of the views on the
// way down. Views that translate autoresizing masks hold their frame with required constraints; views that
// do not get hugging and compression-resistance constraints from their intrinsic size (measured lazily).

#include "UIKit/Core/Geometry.h"
#include "UIKit/Core/LayoutTypes.h"
#include "UIKit/Core/Solver.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ui {

class LayoutItem;
class LayoutConstraint;
class View;

struct LayoutItemState {
    Solver::Variable minX = 0, minY = 0, width = 0, height = 0;
    std::optional<Solver::ConstraintId> frame[4];    // x, y, width, height (views translating their frame)
    std::optional<Solver::ConstraintId> hug[2];      // size <= intrinsic, per axis
    std::optional<Solver::ConstraintId> compress[2]; // size >= intrinsic, per axis
    LayoutPriority hugPriority[2] = {0, 0};
    LayoutPriority compressPriority[2] = {0, 0};
    std::optional<Solver::ConstraintId> follow[4]; // built-in guides: x, y, width, height from the owner
    EdgeInsets followInsets;
    bool intrinsicDirty = false;
    std::vector<LayoutConstraint*> constraints; // active constraints naming the item
};

class LayoutEngine {
public:
    [[nodiscard]] static LayoutEngine& shared();

    void activate(LayoutConstraint& constraint);
    void deactivate(LayoutConstraint& constraint);
    void constantChanged(LayoutConstraint& constraint);
    void priorityChanged(LayoutConstraint& constraint);

    // The item's state, creating its variables and internal constraints on first use.
    LayoutItemState& enter(LayoutItem& item);
    [[nodiscard]] static LayoutItemState* stateOf(const LayoutItem& item);
    void itemDestroyed(LayoutItem& item);

    // A view's frame, flag or intrinsic size changed.
    void frameChanged(View& view);
    void translatesChanged(View& view);
    void intrinsicInvalidated(View& view);
    void contentPrioritiesChanged(View& view);
    // A built-in guide's insets may have changed (margins, safe area).
    void guideInsetsChanged(View& owner);
    // Removes the constraints of `view`'s ancestors that reach into its subtree (it leaves its superview).
    void detachSubtree(View& view, View& oldSuperview);

    // Measures dirty intrinsic sizes into the solver.
    void flush();
    // The solved frame (minX, minY, width, height) of an item in its superview's (or owner's) coordinates.
    [[nodiscard]] Rect solvedFrame(const LayoutItem& item);
    [[nodiscard]] bool isConstrained(const View& view) const;
    // Fitting size of a view's content (see View::systemLayoutSizeFittingSize).
    [[nodiscard]] Size fittingSize(View& view, Size target, LayoutPriority horizontal, LayoutPriority vertical);

    // Bumped by every change of the solver's system.
    [[nodiscard]] std::uint64_t generation() const { return generation_; }
    [[nodiscard]] Solver& solver() { return solver_; }

    // Where messages about unsatisfiable constraints go (default: standard error).
    static void setLogHandler(std::function<void(const std::string&)> handler);
    static void log(const std::string& message);

private:
    LayoutEngine() = default;
    bool buildTerms(LayoutConstraint& c, std::vector<Solver::Term>& terms, double& constant, View*& container);
    void addItemTerms(std::vector<Solver::Term>& terms, double& constant, LayoutItem& item, LayoutAttribute attribute,
                      View* container, double sign);
    void addPositionTerms(std::vector<Solver::Term>& terms, LayoutItem& item, bool horizontal, View* container,
                          double sign);
    void updateFrameConstraints(View& view, LayoutItemState& state);
    void removeFrameConstraints(LayoutItemState& state);
    void updateIntrinsic(View& view, LayoutItemState& state);
    void setOrAdd(std::optional<Solver::ConstraintId>& slot, const std::vector<Solver::Term>& terms, double constant,
                  Solver::Relation relation, double strength, const std::string& what);
    void remove(std::optional<Solver::ConstraintId>& slot);
    void touch() { ++generation_; }
    void reportUnsatisfiable(const std::string& what);

    Solver solver_;
    std::vector<View*> dirtyIntrinsic_;
    std::uint64_t generation_ = 0;
};

} // namespace ui
