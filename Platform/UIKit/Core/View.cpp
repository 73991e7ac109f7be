#include "UIKit/Core/View.h"

#include "Foundation/Core/Assert.h"
#include "Foundation/Core/Format.h"
#include "Foundation/Dispatch/RunLoop.h"
#include "UIKit/Core/BitmapContext.h"
#include "UIKit/Core/GraphicsContext.h"
#include "UIKit/Core/Image.h"
#include "UIKit/Core/Layer.h"
#include "UIKit/Core/LayoutEngine.h"
#include "UIKit/Core/LayoutGuide.h"
#include "UIKit/Core/StackView.h"
#include "UIKit/Core/ViewDelegate.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

void assertMainThread() {
    VL_ASSERT(ns::RunLoop::isMainThread(), "Must call from main thread only");
}

View::GestureAttachHook& gestureHook() {
    static View::GestureAttachHook hook;
    return hook;
}

} // namespace

View::View() : View(Rect{}, nullptr) {}

View::View(const Rect& frame) : View(frame, nullptr) {}

View::View(const Rect& frame, std::shared_ptr<Layer> layer) : layer_(layer ? std::move(layer) : Layer::layer()) {
    assertMainThread();
    layer_->ownerView_ = this;
    const Rect f = frame.standardized();
    layer_->bounds_ = Rect(0, 0, f.size.width, f.size.height);
    layer_->position_ = {f.origin.x + f.size.width / 2, f.origin.y + f.size.height / 2};
}

View::~View() {
    // Subviews may outlive this view (held elsewhere): cut their back pointers first.
    for (auto& sub : subviews_) {
        sub->superview_ = nullptr;
        sub->layer_->superlayer_ = nullptr;
        auto& sublayers = layer_->sublayers_;
        sublayers.erase(std::remove(sublayers.begin(), sublayers.end(), sub->layer_), sublayers.end());
    }
    auto& engine = LayoutEngine::shared();
    const auto installed = constraints_;
    for (const auto& c : installed) {
        engine.deactivate(*c);
    }
    for (auto* guides : {&layoutGuides_}) {
        for (auto& g : *guides) {
            engine.itemDestroyed(*g);
            g->owningView_ = nullptr;
        }
    }
    for (auto& g : {layoutMarginsGuide_, safeAreaLayoutGuide_}) {
        if (g) {
            engine.itemDestroyed(*g);
            g->owningView_ = nullptr;
        }
    }
    engine.itemDestroyed(*this);
    layer_->ownerView_ = nullptr;
    for (const auto& recognizer : gestureRecognizers_) {
        if (gestureHook()) {
            gestureHook()(recognizer, nullptr);
        }
    }
}

std::string View::description() const {
    std::string text =
        ns::format("<%s: %p; frame = (%g %g; %g %g)", className().c_str(), static_cast<const void*>(this),
                   frame().origin.x, frame().origin.y, frame().size.width, frame().size.height);
    if (isHidden()) {
        text += "; hidden = YES";
    }
    if (!accessibilityIdentifier_.empty()) {
        text += "; accessibilityIdentifier = '" + accessibilityIdentifier_ + "'";
    }
    return text + ">";
}

std::string View::layoutItemDescription() const {
    std::string text = ns::format("%s:%p", className().c_str(), static_cast<const void*>(this));
    if (!accessibilityIdentifier_.empty()) {
        text += " '" + accessibilityIdentifier_ + "'";
    }
    return text;
}

// ---- geometry

Rect View::frame() const {
    return layer_->frame();
}

void View::setFrame(const Rect& frame) {
    layer_->setFrame(frame);
}

Rect View::bounds() const {
    return layer_->bounds();
}

void View::setBounds(const Rect& bounds) {
    layer_->setBounds(bounds);
}

Point View::center() const {
    return layer_->position();
}

void View::setCenter(Point center) {
    layer_->setPosition(center);
}

AffineTransform View::transform() const {
    return layer_->affineTransform();
}

void View::setTransform(const AffineTransform& transform) {
    layer_->setAffineTransform(transform);
}

void View::geometryChanged(bool sizeChanged, Size oldSize) {
    layoutAll_ = true;
    markLayoutPending();
    if (sizeChanged) {
        assertMainThread();
        setNeedsLayout();
        if (autoresizesSubviews_) {
            resizeSubviews(oldSize);
        }
        if (contentMode_ == ViewContentModeRedraw) {
            setNeedsDisplay();
        }
        if (intrinsicContentSizeDependsOnWidth() && oldSize.width != bounds().size.width) {
            invalidateIntrinsicContentSize();
        }
        if (layoutMarginsGuide_ || safeAreaLayoutGuide_) {
            LayoutEngine::shared().guideInsetsChanged(*this);
        }
    }
    if (superview_) {
        superview_->layer_->noteChange();
    }
    LayoutEngine::shared().frameChanged(*this);
}

void View::resizeSubviews(Size oldSize) {
    const Size newSize = bounds().size;
    for (const auto& sub : subviews_) {
        const unsigned long mask = sub->autoresizingMask_;
        if (mask == ViewAutoresizingNone || !sub->translatesAutoresizing_) {
            continue;
        }
        Rect f = sub->frame();
        // Spreads the change over the flexible parts in proportion to their sizes (evenly if all are empty).
        auto distribute = [](double delta, double oldTotal, double& lead, double& size, bool flexLead, bool flexSize,
                             bool flexTrail) {
            double trail = oldTotal - lead - size;
            const double parts[3] = {flexLead ? lead : 0, flexSize ? size : 0, flexTrail ? trail : 0};
            const int count = int(flexLead) + int(flexSize) + int(flexTrail);
            if (count == 0) {
                return;
            }
            double sum = parts[0] + parts[1] + parts[2];
            double share[3];
            for (int i = 0; i < 3; ++i) {
                const bool flex = i == 0 ? flexLead : (i == 1 ? flexSize : flexTrail);
                share[i] = !flex ? 0 : (sum > 0 ? parts[i] / sum : 1.0 / count);
            }
            lead += delta * share[0];
            size += delta * share[1];
            (void)trail;
        };
        double x = f.origin.x, w = f.size.width, y = f.origin.y, h = f.size.height;
        distribute(newSize.width - oldSize.width, oldSize.width, x, w, mask & ViewAutoresizingFlexibleLeftMargin,
                   mask & ViewAutoresizingFlexibleWidth, mask & ViewAutoresizingFlexibleRightMargin);
        distribute(newSize.height - oldSize.height, oldSize.height, y, h, mask & ViewAutoresizingFlexibleTopMargin,
                   mask & ViewAutoresizingFlexibleHeight, mask & ViewAutoresizingFlexibleBottomMargin);
        if (sub->transform().isIdentity()) {
            sub->setFrame(Rect(x, y, w, h));
        } else {
            sub->setCenter({x + w / 2, y + h / 2});
            Rect b = sub->bounds();
            b.size = {w, h};
            sub->setBounds(b);
        }
    }
}

// ---- look

double View::alpha() const {
    return layer_->opacity();
}
void View::setAlpha(double alpha) {
    layer_->setOpacity(alpha);
}
bool View::isHidden() const {
    return layer_->isHidden();
}

void View::setHidden(bool hidden) {
    if (hidden == layer_->isHidden()) {
        return;
    }
    layer_->setHidden(hidden);
    if (auto* stack = dynamic_cast<StackView*>(superview_)) {
        stack->arrangedSubviewVisibilityChanged();
    }
}

std::optional<Color> View::backgroundColor() const {
    return layer_->backgroundColor();
}
void View::setBackgroundColor(std::optional<Color> color) {
    layer_->setBackgroundColor(color);
}

Color View::tintColor() const {
    for (const View* v = this; v; v = v->superview_) {
        if (v->tintAdjustmentMode_ == ViewTintAdjustmentModeDimmed) {
            return Color(0.5, 0.5, 0.5, 1);
        }
        if (v->tintColor_) {
            return *v->tintColor_;
        }
    }
    return Color::defaultTintColor();
}

void View::setTintColor(std::optional<Color> color) {
    if (color == tintColor_) {
        return;
    }
    tintColor_ = color;
    tintChangedRecursively();
}

void View::tintChangedRecursively() {
    tintColorDidChange();
    for (const auto& sub : std::vector<std::shared_ptr<View>>(subviews_)) {
        if (!sub->tintColor_) {
            sub->tintChangedRecursively();
        }
    }
    setNeedsDisplay();
}

ViewTintAdjustmentMode View::tintAdjustmentMode() const {
    for (const View* v = this; v; v = v->superview_) {
        if (v->tintAdjustmentMode_ != ViewTintAdjustmentModeAutomatic) {
            return v->tintAdjustmentMode_;
        }
    }
    return ViewTintAdjustmentModeNormal;
}

void View::setTintAdjustmentMode(ViewTintAdjustmentMode mode) {
    if (mode == tintAdjustmentMode_) {
        return;
    }
    tintAdjustmentMode_ = mode;
    tintChangedRecursively();
}

bool View::clipsToBounds() const {
    return layer_->masksToBounds();
}
void View::setClipsToBounds(bool clips) {
    layer_->setMasksToBounds(clips);
}
bool View::isOpaque() const {
    return layer_->isOpaque();
}
void View::setOpaque(bool opaque) {
    layer_->setOpaque(opaque);
}

void View::setContentMode(ViewContentMode mode) {
    contentMode_ = mode;
    setNeedsDisplay();
}

void View::setMaskView(std::shared_ptr<View> mask) {
    maskView_ = std::move(mask);
    layer_->setMask(maskView_ ? maskView_->layer() : nullptr);
}

std::shared_ptr<View> View::viewWithTag(long tag) {
    if (tag_ == tag) {
        return selfAs<View>();
    }
    for (const auto& sub : subviews_) {
        if (auto found = sub->viewWithTag(tag)) {
            return found;
        }
    }
    return nullptr;
}

// ---- hierarchy

std::shared_ptr<View> View::superview() const {
    return superview_ ? std::static_pointer_cast<View>(superview_->weak_from_this().lock()) : nullptr;
}

std::shared_ptr<Window> View::window() const {
    return window_.lock();
}

void View::addSubview(const std::shared_ptr<View>& view) {
    insertSubviewAt(view, subviews_.size());
}

void View::insertSubview(const std::shared_ptr<View>& view, std::size_t index) {
    insertSubviewAt(view, index);
}

void View::insertSubviewAboveSubview(const std::shared_ptr<View>& view, const std::shared_ptr<View>& sibling) {
    auto it = std::find(subviews_.begin(), subviews_.end(), sibling);
    insertSubviewAt(view,
                    it == subviews_.end() ? subviews_.size() : static_cast<std::size_t>(it - subviews_.begin()) + 1);
}

void View::insertSubviewBelowSubview(const std::shared_ptr<View>& view, const std::shared_ptr<View>& sibling) {
    auto it = std::find(subviews_.begin(), subviews_.end(), sibling);
    insertSubviewAt(view, it == subviews_.end() ? 0 : static_cast<std::size_t>(it - subviews_.begin()));
}

void View::insertSubviewAt(const std::shared_ptr<View>& view, std::size_t index) {
    assertMainThread();
    VL_PARAMETER_ASSERT(view != nullptr);
    VL_ASSERT(view.get() != this && !isDescendantOfView(view.get()), "Can't add self as subview");
    auto keep = view;
    std::shared_ptr<View> self = std::static_pointer_cast<View>(weak_from_this().lock());
    const bool sameParent = view->superview_ == this;
    if (sameParent) {
        // Reordering among siblings: no move hooks, as the platform does.
        auto it = std::find(subviews_.begin(), subviews_.end(), view);
        const auto old = static_cast<std::size_t>(it - subviews_.begin());
        subviews_.erase(it);
        if (old < index) {
            --index;
        }
    } else {
        view->willMoveToSuperview(self);
        if (view->superview_) {
            view->detachFromSuperview(false);
        }
    }
    index = std::min(index, subviews_.size());
    subviews_.insert(subviews_.begin() + static_cast<std::ptrdiff_t>(index), keep);
    view->superview_ = this;

    // The subview's layer goes just below the layer of the next subview, or last.
    const std::shared_ptr<Layer> before =
        index + 1 < subviews_.size() ? subviews_[index + 1]->layer_ : std::shared_ptr<Layer>();
    if (before) {
        layer_->insertSublayerBelow(view->layer_, before);
    } else {
        layer_->insertSublayer(view->layer_, layer_->sublayers().size());
    }
    if (sameParent) {
        layer_->noteChange();
        return;
    }
    const auto newWindow = window();
    if (newWindow != view->window()) {
        view->setWindowRecursively(newWindow);
    }
    view->layoutAll_ = true;
    view->setNeedsLayout();
    setNeedsLayout();
    view->noteSafeAreaChange();
    didAddSubview(view);
    view->didMoveToSuperview();
    if (view->tintColor_ == std::nullopt) {
        view->tintChangedRecursively();
    }
}

void View::detachFromSuperview(bool notify) {
    View* parent = superview_;
    if (!parent) {
        return;
    }
    auto keep = std::static_pointer_cast<View>(weak_from_this().lock());
    parent->willRemoveSubview(keep);
    if (notify) {
        willMoveToSuperview(nullptr);
    }
    LayoutEngine::shared().detachSubtree(*this, *parent);
    if (auto first = currentFirstResponder()) {
        if (auto* fv = dynamic_cast<View*>(first.get()); fv && fv->isDescendantOfView(this)) {
            first->resignFirstResponder();
        }
    }
    auto& list = parent->subviews_;
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& v) { return v.get() == this; }), list.end());
    layer_->removeFromSuperlayer();
    superview_ = nullptr;
    parent->setNeedsLayout();
    if (notify) {
        if (window()) {
            setWindowRecursively(nullptr);
        }
        didMoveToSuperview();
    }
}

void View::removeFromSuperview() {
    assertMainThread();
    if (!superview_) {
        return;
    }
    detachFromSuperview(true);
}

void View::setWindowRecursively(const std::shared_ptr<Window>& window) {
    auto keep = weak_from_this().lock();
    auto delegate = viewDelegate_.lock();
    willMoveToWindow(window);
    if (delegate) {
        delegate->viewWillMoveToWindow(window != nullptr);
    }
    window_ = window;
    for (const auto& sub : std::vector<std::shared_ptr<View>>(subviews_)) {
        sub->setWindowRecursively(window);
    }
    didMoveToWindow();
    if (delegate) {
        delegate->viewDidMoveToWindow(window != nullptr);
    }
}

void View::bringSubviewToFront(const std::shared_ptr<View>& view) {
    if (view && view->superview_ == this) {
        insertSubviewAt(view, subviews_.size());
    }
}

void View::sendSubviewToBack(const std::shared_ptr<View>& view) {
    if (view && view->superview_ == this) {
        insertSubviewAt(view, 0);
    }
}

void View::exchangeSubviewAtIndex(std::size_t index1, std::size_t index2) {
    if (index1 >= subviews_.size() || index2 >= subviews_.size() || index1 == index2) {
        return;
    }
    std::swap(subviews_[index1], subviews_[index2]);
    // Rebuild the order of the subviews' layers, keeping other sublayers where they are.
    std::vector<std::size_t> slots;
    auto& sublayers = layer_->sublayers_;
    for (std::size_t i = 0; i < sublayers.size(); ++i) {
        if (sublayers[i]->ownerView_ && sublayers[i]->ownerView_->superview_ == this) {
            slots.push_back(i);
        }
    }
    for (std::size_t i = 0; i < slots.size() && i < subviews_.size(); ++i) {
        sublayers[slots[i]] = subviews_[i]->layer_;
    }
    // Their places in the drawing order changed: what they cover is drawn again.
    subviews_[index1]->layer_->noteContentChange();
    subviews_[index2]->layer_->noteContentChange();
}

bool View::isDescendantOfView(const View* view) const {
    for (const View* v = this; v; v = v->superview_) {
        if (v == view) {
            return true;
        }
    }
    return false;
}

// ---- coordinates

Point View::convertToSuperview(Point p) const {
    return layer_->pointToSuperlayer(p);
}
Point View::convertFromSuperview(Point p) const {
    return layer_->pointFromSuperlayer(p);
}

Point View::convertPointToView(Point point, const View* view) const {
    for (const View* v = this; v; v = v->superview_) {
        if (v == view) {
            return point;
        }
        if (v->superview_) {
            point = v->convertToSuperview(point);
        }
    }
    // Now in root coordinates.
    return view ? view->convertPointFromView(point, nullptr) : point;
}

Point View::convertPointFromView(Point point, const View* view) const {
    if (view) {
        // Fast path when `view` is an ancestor.
        std::vector<const View*> chain;
        const View* v = this;
        for (; v && v != view; v = v->superview_) {
            chain.push_back(v);
        }
        if (v == view) {
            for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
                point = (*it)->convertFromSuperview(point);
            }
            return point;
        }
        point = view->convertPointToView(point, nullptr);
    }
    std::vector<const View*> chain;
    for (const View* v = this; v->superview_; v = v->superview_) {
        chain.push_back(v);
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        point = (*it)->convertFromSuperview(point);
    }
    return point;
}

namespace {
template <class F> Rect convertCorners(const Rect& r, F&& f) {
    const Point pts[4] = {f(Point{r.minX(), r.minY()}), f(Point{r.maxX(), r.minY()}), f(Point{r.minX(), r.maxY()}),
                          f(Point{r.maxX(), r.maxY()})};
    double x0 = pts[0].x, x1 = x0, y0 = pts[0].y, y1 = y0;
    for (const auto& q : pts) {
        x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}
} // namespace

Rect View::convertRectToView(const Rect& rect, const View* view) const {
    return convertCorners(rect, [&](Point p) { return convertPointToView(p, view); });
}

Rect View::convertRectFromView(const Rect& rect, const View* view) const {
    return convertCorners(rect, [&](Point p) { return convertPointFromView(p, view); });
}

// ---- hit testing

bool View::pointInside(Point point, const std::shared_ptr<Event>&) {
    return bounds().contains(point);
}

std::shared_ptr<View> View::hitTest(Point point, const std::shared_ptr<Event>& event) {
    if (isHidden() || !userInteractionEnabled_ || alpha() < 0.01) {
        return nullptr;
    }
    if (!pointInside(point, event)) {
        return nullptr;
    }
    const auto children = subviews_;
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (auto hit = (*it)->hitTest((*it)->convertFromSuperview(point), event)) {
            return hit;
        }
    }
    return selfAs<View>();
}

// ---- responder chain

std::shared_ptr<Responder> View::nextResponder() const {
    if (auto delegate = viewDelegate_.lock()) {
        if (auto responder = delegate->viewDelegateResponder()) {
            return responder;
        }
    }
    return superview();
}

void View::setViewDelegate(std::weak_ptr<ViewDelegate> delegate) {
    viewDelegate_ = std::move(delegate);
}

bool View::endEditing(bool force) {
    auto first = currentFirstResponder();
    auto* view = dynamic_cast<View*>(first.get());
    if (!view || !view->isDescendantOfView(this)) {
        return true;
    }
    const bool resigned = first->resignFirstResponder();
    return resigned || force;
}

// ---- gestures

void View::setGestureAttachHook(GestureAttachHook hook) {
    gestureHook() = std::move(hook);
}

void View::addGestureRecognizer(const std::shared_ptr<GestureRecognizer>& recognizer) {
    if (!recognizer ||
        std::find(gestureRecognizers_.begin(), gestureRecognizers_.end(), recognizer) != gestureRecognizers_.end()) {
        return;
    }
    gestureRecognizers_.push_back(recognizer);
    if (gestureHook()) {
        gestureHook()(recognizer, this);
    }
}

void View::removeGestureRecognizer(const std::shared_ptr<GestureRecognizer>& recognizer) {
    auto it = std::find(gestureRecognizers_.begin(), gestureRecognizers_.end(), recognizer);
    if (it == gestureRecognizers_.end()) {
        return;
    }
    auto keep = *it;
    gestureRecognizers_.erase(it);
    if (gestureHook()) {
        gestureHook()(keep, nullptr);
    }
}

// ---- traits

TraitCollectionPtr View::traitCollection() const {
    for (const View* v = this; v; v = v->superview_) {
        if (v->overrideTraits_) {
            return v->overrideTraits_;
        }
    }
    return TraitCollection::current();
}

void View::setOverrideTraitCollection(TraitCollectionPtr traits) {
    auto previous = traitCollection();
    overrideTraits_ = std::move(traits);
    if (!ns::safeIsEqual(previous, traitCollection())) {
        propagateTraitCollectionChange(previous);
    }
}

void View::propagateTraitCollectionChange(const TraitCollectionPtr& previous) {
    traitCollectionDidChange(previous);
    if (auto delegate = viewDelegate_.lock()) {
        delegate->viewTraitCollectionDidChange();
    }
    for (const auto& sub : std::vector<std::shared_ptr<View>>(subviews_)) {
        if (!sub->overrideTraits_) {
            sub->propagateTraitCollectionChange(previous);
        }
    }
}

// ---- display

void View::setNeedsDisplay() {
    layer_->setNeedsDisplay();
}
void View::setNeedsDisplayInRect(const Rect&) {
    layer_->setNeedsDisplay();
}
bool View::needsDisplay() const {
    return layer_->needsDisplay();
}

bool View::drawViewHierarchyInRect(const Rect& rect, bool afterScreenUpdates) {
    GraphicsContext* context = GraphicsContext::current();
    const Size size = bounds().size;
    if (!context || size.width <= 0 || size.height <= 0) {
        return false;
    }
    if (afterScreenUpdates) {
        layoutIfNeeded();
    }
    context->saveGState();
    context->translateCTM(rect.origin.x, rect.origin.y);
    context->scaleCTM(rect.size.width / size.width, rect.size.height / size.height);
    layer()->renderInContext(*context);
    context->restoreGState();
    return true;
}

std::shared_ptr<Image> View::snapshotImage(double scale) {
    BitmapContext context(bounds().size, scale);
    layer()->renderInContext(context);
    return context.makeImage();
}

} // namespace ui
