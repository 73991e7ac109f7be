#include "UIKit/Core/LayoutEngine.h"

#include "Foundation/Core/Assert.h"
#include "Foundation/Core/Exception.h"
#include "Foundation/Core/SharedState.h"
#include "UIKit/Core/Layer.h"
#include "UIKit/Core/LayoutConstraint.h"
#include "UIKit/Core/LayoutGuide.h"
#include "UIKit/Core/LayoutItem.h"
#include "UIKit/Core/View.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace ui {

namespace {

std::function<void(const std::string&)>& logHandler() {
    static std::function<void(const std::string&)> handler;
    return handler;
}

View* commonAncestor(View* a, View* b) {
    std::vector<View*> chain;
    for (View* v = a; v; v = v->superviewPointer()) {
        chain.push_back(v);
    }
    for (View* v = b; v; v = v->superviewPointer()) {
        if (std::find(chain.begin(), chain.end(), v) != chain.end()) {
            return v;
        }
    }
    return nullptr;
}

bool isInSubtree(const View* v, const View* root) {
    for (; v; v = v->superviewPointer()) {
        if (v == root) {
            return true;
        }
    }
    return false;
}

Solver::Relation toSolver(LayoutRelation r) {
    switch (r) {
    case LayoutRelationLessThanOrEqual:
        return Solver::Relation::LessOrEqual;
    case LayoutRelationGreaterThanOrEqual:
        return Solver::Relation::GreaterOrEqual;
    default:
        return Solver::Relation::Equal;
    }
}

// Margin attributes are the plain attributes of the margins guide.
LayoutAttribute marginBase(LayoutAttribute a) {
    switch (a) {
    case LayoutAttributeLeftMargin:
        return LayoutAttributeLeft;
    case LayoutAttributeRightMargin:
        return LayoutAttributeRight;
    case LayoutAttributeTopMargin:
        return LayoutAttributeTop;
    case LayoutAttributeBottomMargin:
        return LayoutAttributeBottom;
    case LayoutAttributeLeadingMargin:
        return LayoutAttributeLeading;
    case LayoutAttributeTrailingMargin:
        return LayoutAttributeTrailing;
    case LayoutAttributeCenterXWithinMargins:
        return LayoutAttributeCenterX;
    case LayoutAttributeCenterYWithinMargins:
        return LayoutAttributeCenterY;
    default:
        return LayoutAttributeNotAnAttribute;
    }
}

} // namespace

LayoutEngine& LayoutEngine::shared() {
    static LayoutEngine* engine = new LayoutEngine(); // lives for the process; views may outlive statics
    return *engine;
}

static void resetLogHandler() {
    LayoutEngine::setLogHandler(nullptr);
}

void LayoutEngine::setLogHandler(std::function<void(const std::string&)> handler) {
    ns::enlistSharedState<&resetLogHandler>("ui::LayoutEngine::logHandler");
    logHandler() = std::move(handler);
}

void LayoutEngine::log(const std::string& message) {
    if (logHandler()) {
        logHandler()(message);
    } else {
        // stdio rather than std::cerr: <iostream> would construct the standard streams and the classic
        // locale at load time in every program that links the toolkit.
        std::fwrite(message.data(), 1, message.size(), stderr);
        std::fputc('\n', stderr);
    }
}

void LayoutEngine::reportUnsatisfiable(const std::string& what) {
    log("Unable to simultaneously satisfy constraints. Will attempt to recover by breaking constraint " + what);
}

LayoutItemState* LayoutEngine::stateOf(const LayoutItem& item) {
    return item.layoutState_.get();
}

bool LayoutEngine::isConstrained(const View& view) const {
    return view.layoutState_ && !view.translatesAutoresizingMaskIntoConstraints();
}

LayoutItemState& LayoutEngine::enter(LayoutItem& item) {
    if (item.layoutState_) {
        return *item.layoutState_;
    }
    item.layoutState_ = std::make_unique<LayoutItemState>();
    LayoutItemState& state = *item.layoutState_;
    state.minX = solver_.newVariable();
    state.minY = solver_.newVariable();
    state.width = solver_.newVariable();
    state.height = solver_.newVariable();
    if (item.isLayoutGuide()) {
        auto& guide = static_cast<LayoutGuide&>(item);
        if (guide.kind() != LayoutGuide::Kind::Plain && guide.layoutOwningView()) {
            enter(*guide.layoutOwningView());
            guideInsetsChanged(*guide.layoutOwningView());
        }
    } else {
        auto& view = static_cast<View&>(item);
        if (view.translatesAutoresizingMaskIntoConstraints()) {
            updateFrameConstraints(view, state);
        } else {
            intrinsicInvalidated(view);
        }
    }
    touch();
    return state;
}

void LayoutEngine::remove(std::optional<Solver::ConstraintId>& slot) {
    if (slot) {
        solver_.removeConstraint(*slot);
        slot.reset();
        touch();
    }
}

void LayoutEngine::setOrAdd(std::optional<Solver::ConstraintId>& slot, const std::vector<Solver::Term>& terms,
                            double constant, Solver::Relation relation, double strength, const std::string& what) {
    if (slot && solver_.hasConstraint(*slot)) {
        if (solver_.constantOf(*slot) != constant) {
            if (!solver_.setConstant(*slot, constant)) {
                slot.reset();
                reportUnsatisfiable(what);
            }
            touch();
        }
        return;
    }
    slot = solver_.addConstraint(terms, constant, relation, strength);
    if (!slot) {
        reportUnsatisfiable(what);
    }
    touch();
}

void LayoutEngine::updateFrameConstraints(View& view, LayoutItemState& state) {
    const Layer& layer = *view.layer();
    const Size size = layer.bounds().size;
    const Point anchor = layer.anchorPoint();
    const double values[4] = {layer.position().x - anchor.x * size.width, layer.position().y - anchor.y * size.height,
                              size.width, size.height};
    const Solver::Variable vars[4] = {state.minX, state.minY, state.width, state.height};
    static const char* names[4] = {"minX", "minY", "width", "height"};
    for (int i = 0; i < 4; ++i) {
        setOrAdd(state.frame[i], {{vars[i], 1.0}}, -values[i], Solver::Relation::Equal, Solver::kRequired,
                 view.layoutItemDescription() + " autoresizing " + names[i] + " == " + std::to_string(values[i]));
    }
}

void LayoutEngine::removeFrameConstraints(LayoutItemState& state) {
    for (auto& slot : state.frame) {
        remove(slot);
    }
}

void LayoutEngine::frameChanged(View& view) {
    if (LayoutItemState* state = stateOf(view); state && view.translatesAutoresizingMaskIntoConstraints()) {
        updateFrameConstraints(view, *state);
    }
}

void LayoutEngine::translatesChanged(View& view) {
    LayoutItemState* state = stateOf(view);
    if (!state) {
        return;
    }
    if (view.translatesAutoresizingMaskIntoConstraints()) {
        for (int axis = 0; axis < 2; ++axis) {
            remove(state->hug[axis]);
            remove(state->compress[axis]);
        }
        updateFrameConstraints(view, *state);
    } else {
        removeFrameConstraints(*state);
        intrinsicInvalidated(view);
    }
}

void LayoutEngine::intrinsicInvalidated(View& view) {
    LayoutItemState* state = stateOf(view);
    if (!state || state->intrinsicDirty) {
        return;
    }
    state->intrinsicDirty = true;
    dirtyIntrinsic_.push_back(&view);
    touch();
}

void LayoutEngine::contentPrioritiesChanged(View& view) {
    if (LayoutItemState* state = stateOf(view)) {
        for (int axis = 0; axis < 2; ++axis) {
            if (state->hugPriority[axis] != view.contentHuggingPriorityForAxis(LayoutConstraintAxis(axis))) {
                remove(state->hug[axis]);
            }
            if (state->compressPriority[axis] !=
                view.contentCompressionResistancePriorityForAxis(LayoutConstraintAxis(axis))) {
                remove(state->compress[axis]);
            }
        }
        intrinsicInvalidated(view);
    }
}

void LayoutEngine::updateIntrinsic(View& view, LayoutItemState& state) {
    state.intrinsicDirty = false;
    // Baseline offsets are folded into constraint constants: re-add the constraints that use this view's.
    const auto uses = state.constraints;
    for (LayoutConstraint* c : uses) {
        const bool firstBaseline = c->firstItem() == &view && (c->firstAttribute() == LayoutAttributeFirstBaseline ||
                                                               c->firstAttribute() == LayoutAttributeLastBaseline);
        const bool secondBaseline = c->secondItem() == &view && (c->secondAttribute() == LayoutAttributeFirstBaseline ||
                                                                 c->secondAttribute() == LayoutAttributeLastBaseline);
        if (firstBaseline || secondBaseline) {
            priorityChanged(*c);
        }
    }
    if (view.translatesAutoresizingMaskIntoConstraints()) {
        return;
    }
    const Size size = view.intrinsicContentSize();
    const double values[2] = {size.width, size.height};
    const Solver::Variable vars[2] = {state.width, state.height};
    for (int axis = 0; axis < 2; ++axis) {
        if (values[axis] == ViewNoIntrinsicMetric || values[axis] < 0) {
            remove(state.hug[axis]);
            remove(state.compress[axis]);
            continue;
        }
        const auto hugP = view.contentHuggingPriorityForAxis(LayoutConstraintAxis(axis));
        const auto compP = view.contentCompressionResistancePriorityForAxis(LayoutConstraintAxis(axis));
        if (state.hugPriority[axis] != hugP) {
            remove(state.hug[axis]);
            state.hugPriority[axis] = hugP;
        }
        if (state.compressPriority[axis] != compP) {
            remove(state.compress[axis]);
            state.compressPriority[axis] = compP;
        }
        if (hugP >= LayoutPriorityRequired && compP >= LayoutPriorityRequired) {
            // Both required pin the size: moved one after the other, a new size would meet the other's old
            // one and read as a conflict, so both go and come back together.
            remove(state.hug[axis]);
            remove(state.compress[axis]);
        }
        const std::string what =
            view.layoutItemDescription() + (axis == 0 ? " intrinsic width " : " intrinsic height ");
        setOrAdd(state.hug[axis], {{vars[axis], 1.0}}, -values[axis], Solver::Relation::LessOrEqual,
                 Solver::strengthForPriority(hugP), what + "hugging");
        setOrAdd(state.compress[axis], {{vars[axis], 1.0}}, -values[axis], Solver::Relation::GreaterOrEqual,
                 Solver::strengthForPriority(compP), what + "compression resistance");
    }
}

void LayoutEngine::flush() {
    // Measuring may invalidate further views (a stack view asking its arranged views), so drain by swapping.
    for (int round = 0; round < 8 && !dirtyIntrinsic_.empty(); ++round) {
        std::vector<View*> dirty;
        dirty.swap(dirtyIntrinsic_);
        for (View* view : dirty) {
            if (LayoutItemState* state = stateOf(*view); state && state->intrinsicDirty) {
                updateIntrinsic(*view, *state);
            }
        }
    }
}

void LayoutEngine::guideInsetsChanged(View& owner) {
    LayoutItemState* ownerState = stateOf(owner);
    for (LayoutGuide* guide : {owner.layoutMarginsGuide_.get(), owner.safeAreaLayoutGuide_.get()}) {
        if (!guide) {
            continue;
        }
        LayoutItemState* state = stateOf(*guide);
        if (!state || !ownerState) {
            continue;
        }
        EdgeInsets insets =
            guide->kind() == LayoutGuide::Kind::SafeArea ? owner.safeAreaInsets() : owner.layoutMargins();
        if (guide->kind() == LayoutGuide::Kind::Margins && owner.insetsLayoutMarginsFromSafeArea()) {
            const EdgeInsets safe = owner.safeAreaInsets();
            insets = {insets.top + safe.top, insets.left + safe.left, insets.bottom + safe.bottom,
                      insets.right + safe.right};
        }
        const bool fresh = !state->follow[0];
        if (!fresh && insets == state->followInsets) {
            continue;
        }
        state->followInsets = insets;
        const std::string what = guide->layoutItemDescription() + " follows " + owner.layoutItemDescription();
        setOrAdd(state->follow[0], {{state->minX, 1.0}}, -insets.left, Solver::Relation::Equal, Solver::kRequired,
                 what);
        setOrAdd(state->follow[1], {{state->minY, 1.0}}, -insets.top, Solver::Relation::Equal, Solver::kRequired, what);
        setOrAdd(state->follow[2], {{state->width, 1.0}, {ownerState->width, -1.0}}, insets.left + insets.right,
                 Solver::Relation::Equal, Solver::kRequired, what);
        setOrAdd(state->follow[3], {{state->height, 1.0}, {ownerState->height, -1.0}}, insets.top + insets.bottom,
                 Solver::Relation::Equal, Solver::kRequired, what);
    }
}

void LayoutEngine::addPositionTerms(std::vector<Solver::Term>& terms, LayoutItem& item, bool horizontal,
                                    View* container, double sign) {
    if (item.isLayoutGuide()) {
        LayoutItemState& state = enter(item);
        terms.push_back({horizontal ? state.minX : state.minY, sign});
        if (View* owner = item.layoutOwningView()) {
            addPositionTerms(terms, *owner, horizontal, container, sign);
        }
        return;
    }
    for (View* v = static_cast<View*>(&item); v && v != container; v = v->superviewPointer()) {
        LayoutItemState& state = enter(*v);
        terms.push_back({horizontal ? state.minX : state.minY, sign});
    }
}

void LayoutEngine::addItemTerms(std::vector<Solver::Term>& terms, double& constant, LayoutItem& item,
                                LayoutAttribute attribute, View* container, double sign) {
    if (const LayoutAttribute base = marginBase(attribute); base != LayoutAttributeNotAnAttribute) {
        if (!item.isLayoutGuide()) {
            auto guide = static_cast<View&>(item).layoutMarginsGuide();
            addItemTerms(terms, constant, *guide, base, container, sign);
            return;
        }
        attribute = base;
    }
    LayoutItemState& state = enter(item);
    switch (attribute) {
    case LayoutAttributeWidth:
        terms.push_back({state.width, sign});
        return;
    case LayoutAttributeHeight:
        terms.push_back({state.height, sign});
        return;
    case LayoutAttributeLeft:
    case LayoutAttributeLeading:
        addPositionTerms(terms, item, true, container, sign);
        return;
    case LayoutAttributeRight:
    case LayoutAttributeTrailing:
        addPositionTerms(terms, item, true, container, sign);
        terms.push_back({state.width, sign});
        return;
    case LayoutAttributeCenterX:
        addPositionTerms(terms, item, true, container, sign);
        terms.push_back({state.width, 0.5 * sign});
        return;
    case LayoutAttributeTop:
        addPositionTerms(terms, item, false, container, sign);
        return;
    case LayoutAttributeBottom:
        addPositionTerms(terms, item, false, container, sign);
        terms.push_back({state.height, sign});
        return;
    case LayoutAttributeCenterY:
        addPositionTerms(terms, item, false, container, sign);
        terms.push_back({state.height, 0.5 * sign});
        return;
    case LayoutAttributeFirstBaseline:
    case LayoutAttributeLastBaseline: {
        addPositionTerms(terms, item, false, container, sign);
        std::optional<double> fromTop, fromBottom;
        if (!item.isLayoutGuide()) {
            auto& view = static_cast<View&>(item);
            if (attribute == LayoutAttributeFirstBaseline) {
                fromTop = view.firstBaselineOffsetFromTop();
            } else {
                fromBottom = view.lastBaselineOffsetFromBottom();
            }
        }
        if (fromTop) {
            constant += sign * *fromTop;
        } else {
            terms.push_back({state.height, sign});
            constant -= sign * fromBottom.value_or(0);
        }
        return;
    }
    default:
        VL_ASSERT(false, "Invalid layout attribute %ld", static_cast<long>(attribute));
    }
}

bool LayoutEngine::buildTerms(LayoutConstraint& c, std::vector<Solver::Term>& terms, double& constant,
                              View*& container) {
    LayoutItem* first = c.firstItem();
    LayoutItem* second = c.secondItem();
    if (!first) {
        return false;
    }
    View* v1 = first->layoutOwningView();
    if (!v1) {
        return false;
    }
    if (second && c.secondAttribute() != LayoutAttributeNotAnAttribute) {
        View* v2 = second->layoutOwningView();
        container = v2 ? commonAncestor(v1, v2) : nullptr;
        if (!container) {
            throw ns::Exception(ns::NSGenericException,
                                "Unable to activate constraint with anchors " + first->layoutItemDescription() +
                                    " and " + second->layoutItemDescription() +
                                    " because they have no common ancestor.  Does the constraint or its anchors "
                                    "reference items in different view hierarchies?  That's illegal.");
        }
    } else {
        container = v1;
        second = nullptr;
    }
    constant = -c.constant();
    addItemTerms(terms, constant, *first, c.firstAttribute(), container, 1.0);
    if (second) {
        addItemTerms(terms, constant, *second, c.secondAttribute(), container, -c.multiplier());
    }
    return true;
}

void LayoutEngine::activate(LayoutConstraint& c) {
    std::vector<Solver::Term> terms;
    double constant = 0;
    View* container = nullptr;
    if (!buildTerms(c, terms, constant, container)) {
        return;
    }
    c.active_ = true;
    c.installedOn_ = container;
    container->constraints_.push_back(c.selfAs<LayoutConstraint>());
    for (LayoutItem* item : {c.firstItem(), c.secondItem()}) {
        if (item) {
            auto& list = enter(*item).constraints;
            if (std::find(list.begin(), list.end(), &c) == list.end()) {
                list.push_back(&c);
            }
        }
    }
    flush();
    c.solverBias_ = constant + c.constant();
    c.solverId_ =
        solver_.addConstraint(terms, constant, toSolver(c.relation()), Solver::strengthForPriority(c.priority()));
    if (!c.solverId_) {
        reportUnsatisfiable(c.description());
    }
    touch();
    container->setNeedsLayout();
}

void LayoutEngine::deactivate(LayoutConstraint& c) {
    if (!c.active_) {
        return;
    }
    auto self = c.weak_from_this().lock(); // keep alive while the container lets go of it
    if (c.solverId_) {
        solver_.removeConstraint(*c.solverId_);
        c.solverId_.reset();
    }
    if (View* container = c.installedOn_) {
        auto& list = container->constraints_;
        list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; }), list.end());
        container->setNeedsLayout();
    }
    for (LayoutItem* item : {c.firstItem(), c.secondItem()}) {
        if (item && item->layoutState_) {
            auto& list = item->layoutState_->constraints;
            list.erase(std::remove(list.begin(), list.end(), &c), list.end());
        }
    }
    c.installedOn_ = nullptr;
    c.active_ = false;
    touch();
}

void LayoutEngine::constantChanged(LayoutConstraint& c) {
    if (!c.active_) {
        return;
    }
    if (c.solverId_) {
        if (!solver_.setConstant(*c.solverId_, c.solverBias_ - c.constant())) {
            c.solverId_.reset();
            reportUnsatisfiable(c.description());
        }
        touch();
        if (c.installedOn_) {
            c.installedOn_->setNeedsLayout();
        }
        return;
    }
    // A broken constraint gets another chance with its new constant.
    priorityChanged(c);
}

void LayoutEngine::priorityChanged(LayoutConstraint& c) {
    if (!c.active_) {
        return;
    }
    if (c.solverId_) {
        solver_.removeConstraint(*c.solverId_);
        c.solverId_.reset();
    }
    std::vector<Solver::Term> terms;
    double constant = 0;
    View* container = nullptr;
    buildTerms(c, terms, constant, container);
    c.solverBias_ = constant + c.constant();
    c.solverId_ =
        solver_.addConstraint(terms, constant, toSolver(c.relation()), Solver::strengthForPriority(c.priority()));
    if (!c.solverId_) {
        reportUnsatisfiable(c.description());
    }
    touch();
    if (c.installedOn_) {
        c.installedOn_->setNeedsLayout();
    }
}

void LayoutEngine::itemDestroyed(LayoutItem& item) {
    LayoutItemState* state = item.layoutState_.get();
    if (!state) {
        return;
    }
    const auto constraints = state->constraints;
    for (LayoutConstraint* c : constraints) {
        deactivate(*c);
    }
    for (auto* slots : {&state->frame, &state->follow}) {
        for (auto& slot : *slots) {
            remove(slot);
        }
    }
    for (int axis = 0; axis < 2; ++axis) {
        remove(state->hug[axis]);
        remove(state->compress[axis]);
    }
    if (state->intrinsicDirty) {
        dirtyIntrinsic_.erase(std::remove(dirtyIntrinsic_.begin(), dirtyIntrinsic_.end(), static_cast<View*>(&item)),
                              dirtyIntrinsic_.end());
    }
    item.layoutState_.reset();
    touch();
}

void LayoutEngine::detachSubtree(View& view, View& oldSuperview) {
    for (View* ancestor = &oldSuperview; ancestor; ancestor = ancestor->superviewPointer()) {
        if (ancestor->constraints_.empty()) {
            continue;
        }
        const auto list = ancestor->constraints_;
        for (const auto& c : list) {
            bool reaches = false;
            for (LayoutItem* item : {c->firstItem(), c->secondItem()}) {
                if (item && isInSubtree(item->layoutOwningView(), &view)) {
                    reaches = true;
                }
            }
            if (reaches) {
                deactivate(*c);
            }
        }
    }
}

Rect LayoutEngine::solvedFrame(const LayoutItem& item) {
    flush();
    const LayoutItemState* state = stateOf(item);
    if (!state) {
        return {};
    }
    // Solutions carry rounding noise (99.99999999); snap it away so frames compare exactly.
    auto snap = [](double v) { return std::round(v * 1e6) / 1e6 + 0.0; };
    return Rect(snap(solver_.value(state->minX)), snap(solver_.value(state->minY)), snap(solver_.value(state->width)),
                snap(solver_.value(state->height)));
}

Size LayoutEngine::fittingSize(View& view, Size target, LayoutPriority horizontal, LayoutPriority vertical) {
    LayoutItemState& state = enter(view);
    // The view's own frame must not hold its size while it is measured.
    const bool translating = view.translatesAutoresizingMaskIntoConstraints();
    if (translating) {
        remove(state.frame[2]);
        remove(state.frame[3]);
    }
    flush();
    std::optional<Solver::ConstraintId> wish[2];
    wish[0] = solver_.addConstraint(std::vector<Solver::Term>{{state.width, 1.0}}, -target.width,
                                    Solver::Relation::Equal, Solver::strengthForPriority(horizontal));
    wish[1] = solver_.addConstraint(std::vector<Solver::Term>{{state.height, 1.0}}, -target.height,
                                    Solver::Relation::Equal, Solver::strengthForPriority(vertical));
    Size result{solver_.value(state.width), solver_.value(state.height)};
    // Wrapping text inside gets the widths just found, then the size is taken again.
    for (int round = 0; round < 3; ++round) {
        bool changed = false;
        std::vector<View*> stack{&view};
        while (!stack.empty()) {
            View* v = stack.back();
            stack.pop_back();
            for (const auto& sub : v->subviews()) {
                stack.push_back(sub.get());
            }
            if (v != &view && v->intrinsicContentSizeDependsOnWidth() && isConstrained(*v)) {
                const double width = solver_.value(stateOf(*v)->width);
                if (std::abs(v->bounds().size.width - width) > 0.001) {
                    Rect b = v->bounds();
                    b.size.width = width;
                    v->setBounds(b);
                    changed = true;
                }
            }
        }
        if (!changed) {
            break;
        }
        flush();
        result = {solver_.value(state.width), solver_.value(state.height)};
    }
    for (auto& w : wish) {
        if (w) {
            solver_.removeConstraint(*w);
        }
    }
    if (translating && view.translatesAutoresizingMaskIntoConstraints()) {
        updateFrameConstraints(view, state);
    }
    touch();
    return result;
}

} // namespace ui
