// The layout side of View: the layout pass, sizes, constraints, margins, safe area and guides.
#include "Foundation/Core/Assert.h"
#include "Foundation/Core/SharedState.h"
#include "Foundation/Dispatch/RunLoop.h"
#include "UIKit/Core/Layer.h"
#include "UIKit/Core/LayoutEngine.h"
#include "UIKit/Core/LayoutGuide.h"
#include "UIKit/Core/View.h"
#include "UIKit/Core/ViewDelegate.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

struct PendingRoots {
    std::vector<std::weak_ptr<ns::Object>> roots;
    bool scheduled = false;
};

PendingRoots& pendingRoots() {
    static PendingRoots pending;
    return pending;
}

// The queued pass goes when the main loop's work is reset (between tests): forget that one is scheduled, or
// no layout pass would ever be scheduled again.
void resetPendingRoots() {
    auto& pending = pendingRoots();
    pending.roots.clear();
    pending.scheduled = false;
}

// Lays out, on the next turn of the main loop, the trees in windows that asked for layout (as the platform
// does at the end of each turn).
void scheduleLayout(View& view) {
    View* root = &view;
    while (root->superviewPointer()) {
        root = root->superviewPointer();
    }
    if (!root->window()) {
        return;
    }
    ns::enlistSharedState<&resetPendingRoots>("ui::pendingLayoutRoots");
    auto& pending = pendingRoots();
    auto weak = root->weak_from_this();
    const bool known = std::any_of(pending.roots.begin(), pending.roots.end(),
                                   [&](const auto& w) { return !w.owner_before(weak) && !weak.owner_before(w); });
    if (!known) {
        pending.roots.push_back(weak);
    }
    if (pending.scheduled) {
        return;
    }
    pending.scheduled = true;
    ns::RunLoop::main().perform([] {
        auto& p = pendingRoots();
        auto roots = std::move(p.roots);
        p.roots.clear();
        p.scheduled = false;
        for (const auto& w : roots) {
            if (auto object = w.lock()) {
                std::static_pointer_cast<View>(object)->layoutIfNeeded();
            }
        }
    });
}

bool differs(double a, double b) {
    return std::fabs(a - b) > 1e-6;
}

} // namespace

void View::markLayoutPending() {
    // Up to the root every time: a pass clears a view's mark before its children, so a mark set during a
    // pass must still reach the ancestors above the view being laid out.
    layoutPending_ = true;
    for (View* v = superview_; v; v = v->superview_) {
        v->layoutPending_ = true;
        v->layoutPendingBelow_ = true;
    }
}

void View::setNeedsLayout() {
    markLayoutPending();
    if (needsLayout_) {
        return;
    }
    needsLayout_ = true;
    layer_->setNeedsLayout();
    if (!window_.expired()) {
        scheduleLayout(*this);
    }
}

bool View::needsLayoutPass() const {
    if (needsLayout_) {
        return true;
    }
    auto& engine = LayoutEngine::shared();
    for (const auto& sub : subviews_) {
        if (!engine.isConstrained(*sub)) {
            continue;
        }
        const Rect solved = engine.solvedFrame(*sub);
        const Layer& l = *sub->layer_;
        const Size size = l.bounds().size;
        if (differs(size.width, solved.size.width) || differs(size.height, solved.size.height) ||
            differs(l.position().x - 0.5 * size.width, solved.origin.x) ||
            differs(l.position().y - 0.5 * size.height, solved.origin.y)) {
            return true;
        }
    }
    return false;
}

void View::applyEngineFrames() {
    auto& engine = LayoutEngine::shared();
    for (const auto& sub : std::vector<std::shared_ptr<View>>(subviews_)) {
        if (!engine.isConstrained(*sub)) {
            continue;
        }
        const Rect f = engine.solvedFrame(*sub);
        const Rect b = sub->bounds();
        if (differs(b.size.width, f.size.width) || differs(b.size.height, f.size.height)) {
            sub->setBounds(Rect(b.origin, f.size));
        }
        // As on the phone, the centre goes to the middle of the solved frame whatever the layer's anchor
        // point: a view with a moved anchor is drawn offset, and screens that move the anchor count on it.
        const Point c{f.origin.x + 0.5 * f.size.width, f.origin.y + 0.5 * f.size.height};
        if (differs(c.x, sub->center().x) || differs(c.y, sub->center().y)) {
            sub->setCenter(c);
        }
    }
}

void View::layoutSubviews() {
    applyEngineFrames();
}

void View::layoutIfNeeded() {
    VL_ASSERT(ns::RunLoop::isMainThread(), "Must call from main thread only");
    auto& engine = LayoutEngine::shared();
    engine.flush();
    View* top = this;
    while (top->superview_ && top->superview_->needsLayoutPass()) {
        top = top->superview_;
    }
    auto keep = top->weak_from_this().lock();
    for (int round = 0; round < 4; ++round) {
        top->updateConstraintsSubtree();
        engine.flush();
        const auto generation = engine.generation();
        top->layoutSubtree(0, false);
        if (engine.generation() == generation) {
            break;
        }
    }
}

bool View::layoutVisitNeeded(std::uint64_t generation) const {
    return layoutPending_ || layoutAll_ || layoutGeneration_ != generation;
}

void View::layoutSubtree(int depth, bool all) {
    if (depth > 512) {
        return;
    }
    auto keep = weak_from_this().lock();
    // Cleared before the work, so that whatever the pass itself invalidates marks this view again. A change of
    // this view's geometry (or a re-solve of the constraints) may move what every view below computes (safe
    // area, solved frames), so the whole subtree is visited then; otherwise only the marked branches.
    all = all || layoutAll_ || layoutGeneration_ != LayoutEngine::shared().generation();
    const bool below = all || layoutPendingBelow_;
    layoutPending_ = false;
    layoutPendingBelow_ = false;
    layoutAll_ = false;
    layoutGeneration_ = LayoutEngine::shared().generation();
    noteSafeAreaChange();
    // Constrained subviews can only be off their solved frames after a re-solve or a change of their own
    // geometry, and both mark; without either, only an explicit request lays this view out.
    for (int pass = 0; pass < 4 && (below ? needsLayoutPass() : needsLayout_); ++pass) {
        needsLayout_ = false;
        inLayout_ = true;
        auto delegate = viewDelegate_.lock();
        if (delegate) {
            delegate->viewWillLayoutSubviews();
        }
        applyEngineFrames();
        layoutSubviews();
        if (delegate) {
            delegate->viewDidLayoutSubviews();
        }
        inLayout_ = false;
        layer_->needsLayout_ = false;
        layer_->layoutSublayers();
        LayoutEngine::shared().flush();
    }
    const std::uint64_t generation = LayoutEngine::shared().generation();
    std::vector<std::shared_ptr<View>> marked;
    for (const auto& sub : subviews_) {
        if (!below && !layoutPendingBelow_) {
            break; // nothing below asked, before or during this view's own pass
        }
        if (all || sub->layoutVisitNeeded(generation)) {
            marked.push_back(sub);
        }
    }
    for (const auto& sub : marked) {
        sub->layoutSubtree(depth + 1, all);
    }
}

// ---- sizes

Size View::sizeThatFits(Size) const {
    return bounds().size;
}

void View::sizeToFit() {
    const Size size = sizeThatFits(bounds().size);
    const Rect f = frame();
    setFrame(Rect(f.origin, size));
}

Size View::intrinsicContentSize() const {
    return {ViewNoIntrinsicMetric, ViewNoIntrinsicMetric};
}

void View::invalidateIntrinsicContentSize() {
    LayoutEngine::shared().intrinsicInvalidated(*this);
    if (superview_) {
        superview_->setNeedsLayout();
    }
}

Size View::systemLayoutSizeFittingSize(Size target) {
    return systemLayoutSizeFittingSize(target, LayoutPriorityFittingSizeLevel, LayoutPriorityFittingSizeLevel);
}

Size View::systemLayoutSizeFittingSize(Size target, LayoutPriority horizontal, LayoutPriority vertical) {
    updateConstraintsSubtree();
    auto& engine = LayoutEngine::shared();
    // A view with nothing constrained inside fits its intrinsic size, else keeps its own.
    bool constrainedInside = false;
    for (const auto& sub : subviews_) {
        if (engine.isConstrained(*sub)) {
            constrainedInside = true;
            break;
        }
    }
    if (!constrainedInside && (!LayoutEngine::stateOf(*this) || LayoutEngine::stateOf(*this)->constraints.empty())) {
        const Size intrinsic = intrinsicContentSize();
        const Size own = bounds().size;
        return {intrinsic.width >= 0 ? intrinsic.width
                                     : (horizontal >= LayoutPriorityRequired ? target.width : own.width),
                intrinsic.height >= 0 ? intrinsic.height
                                      : (vertical >= LayoutPriorityRequired ? target.height : own.height)};
    }
    Size s = engine.fittingSize(*this, target, horizontal, vertical);
    return {std::round(s.width * 1e6) / 1e6, std::round(s.height * 1e6) / 1e6};
}

// ---- constraints

void View::setTranslatesAutoresizingMaskIntoConstraints(bool value) {
    if (value == translatesAutoresizing_) {
        return;
    }
    translatesAutoresizing_ = value;
    LayoutEngine::shared().translatesChanged(*this);
    if (superview_) {
        superview_->setNeedsLayout();
    }
}

void View::addConstraint(const LayoutConstraintPtr& constraint) {
    if (constraint) {
        constraint->setActive(true);
    }
}

void View::addConstraints(const std::vector<LayoutConstraintPtr>& constraints) {
    LayoutConstraint::activateConstraints(constraints);
}

void View::removeConstraint(const LayoutConstraintPtr& constraint) {
    if (constraint) {
        constraint->setActive(false);
    }
}

void View::removeConstraints(const std::vector<LayoutConstraintPtr>& constraints) {
    LayoutConstraint::deactivateConstraints(constraints);
}

LayoutPriority View::contentHuggingPriorityForAxis(LayoutConstraintAxis axis) const {
    return hugging_[axis ? 1 : 0];
}

void View::setContentHuggingPriority(LayoutPriority priority, LayoutConstraintAxis axis) {
    hugging_[axis ? 1 : 0] = priority;
    LayoutEngine::shared().contentPrioritiesChanged(*this);
}

LayoutPriority View::contentCompressionResistancePriorityForAxis(LayoutConstraintAxis axis) const {
    return compression_[axis ? 1 : 0];
}

void View::setContentCompressionResistancePriority(LayoutPriority priority, LayoutConstraintAxis axis) {
    compression_[axis ? 1 : 0] = priority;
    LayoutEngine::shared().contentPrioritiesChanged(*this);
}

void View::setNeedsUpdateConstraints() {
    needsUpdateConstraints_ = true;
    setNeedsLayout();
}

void View::updateConstraintsIfNeeded() {
    updateConstraintsSubtree();
}

void View::updateConstraints() {}

void View::updateConstraintsSubtree() {
    auto keep = weak_from_this().lock();
    // A constraint update request marks the way up (setNeedsUpdateConstraints goes through setNeedsLayout), so
    // branches without a mark have none pending.
    std::vector<std::shared_ptr<View>> marked;
    for (const auto& sub : subviews_) {
        if (!layoutPendingBelow_ && !layoutAll_) {
            break;
        }
        if (sub->layoutPending_ || sub->layoutAll_) {
            marked.push_back(sub);
        }
    }
    for (const auto& sub : marked) {
        sub->updateConstraintsSubtree();
    }
    if (needsUpdateConstraints_) {
        needsUpdateConstraints_ = false;
        updateConstraints();
        if (auto delegate = viewDelegate_.lock()) {
            delegate->updateViewConstraints();
        }
    }
}

// ---- margins and safe area

void View::setLayoutMargins(const EdgeInsets& margins) {
    if (margins == layoutMargins_) {
        return;
    }
    layoutMargins_ = margins;
    LayoutEngine::shared().guideInsetsChanged(*this);
    layoutMarginsDidChange();
    if (auto delegate = viewDelegate_.lock()) {
        delegate->viewLayoutMarginsDidChange();
    }
    setNeedsLayout();
}

DirectionalEdgeInsets View::directionalLayoutMargins() const {
    return {layoutMargins_.top, layoutMargins_.left, layoutMargins_.bottom, layoutMargins_.right};
}

void View::setDirectionalLayoutMargins(const DirectionalEdgeInsets& m) {
    setLayoutMargins({m.top, m.leading, m.bottom, m.trailing});
}

void View::setInsetsLayoutMarginsFromSafeArea(bool value) {
    insetsLayoutMarginsFromSafeArea_ = value;
    LayoutEngine::shared().guideInsetsChanged(*this);
    setNeedsLayout();
}

EdgeInsets View::safeAreaInsets() const {
    if (safeAreaInsetsOverride_) {
        return *safeAreaInsetsOverride_;
    }
    if (!superview_) {
        return {};
    }
    const EdgeInsets parent = superview_->safeAreaInsets();
    if (parent == EdgeInsets{}) {
        return {};
    }
    const Rect parentSafe = superview_->bounds().inset(parent);
    const Rect mine = convertRectFromView(parentSafe, superview_);
    const Rect b = bounds();
    return {std::max(0.0, mine.minY() - b.minY()), std::max(0.0, mine.minX() - b.minX()),
            std::max(0.0, b.maxY() - mine.maxY()), std::max(0.0, b.maxX() - mine.maxX())};
}

void View::setSafeAreaInsets(std::optional<EdgeInsets> insets) {
    safeAreaInsetsOverride_ = insets;
    layoutAll_ = true;
    markLayoutPending();
    noteSafeAreaChange();
}

void View::noteSafeAreaChange() {
    const EdgeInsets current = safeAreaInsets();
    if (current == lastSafeAreaInsets_) {
        return;
    }
    lastSafeAreaInsets_ = current;
    LayoutEngine::shared().guideInsetsChanged(*this);
    safeAreaInsetsDidChange();
    if (auto delegate = viewDelegate_.lock()) {
        delegate->viewSafeAreaInsetsDidChange();
    }
    setNeedsLayout();
    for (const auto& sub : std::vector<std::shared_ptr<View>>(subviews_)) {
        sub->noteSafeAreaChange();
    }
}

std::shared_ptr<LayoutGuide> View::layoutMarginsGuide() {
    if (!layoutMarginsGuide_) {
        layoutMarginsGuide_ = std::make_shared<LayoutGuide>();
        layoutMarginsGuide_->owningView_ = this;
        layoutMarginsGuide_->kind_ = LayoutGuide::Kind::Margins;
        layoutMarginsGuide_->setIdentifier("UIViewLayoutMarginsGuide");
    }
    return layoutMarginsGuide_;
}

std::shared_ptr<LayoutGuide> View::safeAreaLayoutGuide() {
    if (!safeAreaLayoutGuide_) {
        safeAreaLayoutGuide_ = std::make_shared<LayoutGuide>();
        safeAreaLayoutGuide_->owningView_ = this;
        safeAreaLayoutGuide_->kind_ = LayoutGuide::Kind::SafeArea;
        safeAreaLayoutGuide_->setIdentifier("UIViewSafeAreaLayoutGuide");
    }
    return safeAreaLayoutGuide_;
}

void View::addLayoutGuide(const std::shared_ptr<LayoutGuide>& guide) {
    VL_PARAMETER_ASSERT(guide != nullptr);
    if (guide->owningView_ == this) {
        return;
    }
    if (guide->owningView_) {
        guide->owningView_->removeLayoutGuide(guide);
    }
    guide->owningView_ = this;
    layoutGuides_.push_back(guide);
}

void View::removeLayoutGuide(const std::shared_ptr<LayoutGuide>& guide) {
    auto it = std::find(layoutGuides_.begin(), layoutGuides_.end(), guide);
    if (it == layoutGuides_.end()) {
        return;
    }
    LayoutEngine::shared().itemDestroyed(*guide);
    guide->owningView_ = nullptr;
    layoutGuides_.erase(it);
}

} // namespace ui
