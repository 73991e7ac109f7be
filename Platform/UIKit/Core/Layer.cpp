#include "UIKit/Core/Layer.h"

#include "Foundation/Core/Assert.h"
#include "Foundation/Core/Format.h"
#include "Foundation/Dispatch/RunLoop.h"
#include "UIKit/Core/Animation.h"
#include "UIKit/Core/Image.h"
#include "UIKit/Core/Transaction.h"
#include "UIKit/Core/View.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace ui {

namespace {
std::atomic<std::uint64_t> gChangeCount{0};

template <class T> const T* get(const AnimationValue& v) {
    return std::get_if<T>(&v);
}
} // namespace

namespace {
std::uint64_t gRevision = 0; // main thread only, like every layer
} // namespace

// A fresh stamp, so that a new layer never passes for one that lived at the same address before.
Layer::Layer() : revision_(++gRevision), treeRevision_(revision_) {}

Layer::~Layer() {
    for (auto& [key, animation] : animations_) {
        if (animation->timer_) {
            ns::RunLoop::main().cancel(animation->timer_);
        }
    }
    for (auto& sub : sublayers_) {
        sub->superlayer_ = nullptr;
    }
}

std::uint64_t Layer::changeCount() {
    return gChangeCount.load();
}
void Layer::noteChange() {
    gChangeCount.fetch_add(1);
}

void Layer::noteContentChange() {
    revision_ = ++gRevision;
    noteTreeChange();
    noteChange();
}

void Layer::noteTreeChange() {
    const std::uint64_t stamp = ++gRevision;
    for (Layer* layer = this; layer; layer = layer->superlayer_) {
        layer->treeRevision_ = stamp;
    }
}

namespace {
Layer::Renderer& rendererSlot() {
    static Layer::Renderer renderer;
    return renderer;
}
} // namespace

void Layer::setRenderer(Renderer renderer) {
    rendererSlot() = std::move(renderer);
}

void Layer::renderInContext(GraphicsContext& context) {
    if (const auto& renderer = rendererSlot()) {
        renderer(*this, context);
    }
}

std::string Layer::description() const {
    return ns::format("<%s: %p; frame = %s>", className().c_str(), static_cast<const void*>(this),
                      frame().description().c_str());
}

void Layer::geometryDidChange(Size oldSize) {
    noteTreeChange();
    noteChange();
    if (needsDisplayOnBoundsChange_ && oldSize != bounds_.size) {
        needsDisplay_ = true;
    }
    if (oldSize != bounds_.size) {
        needsLayout_ = true;
    }
    if (ownerView_) {
        ownerView_->geometryChanged(oldSize != bounds_.size, oldSize);
    }
}

void Layer::setBounds(const Rect& bounds) {
    if (bounds == bounds_) {
        return;
    }
    const Size old = bounds_.size;
    bounds_ = bounds;
    geometryDidChange(old);
}

struct Layer::PositionObservers {
    std::uint64_t nextID = 1;
    std::vector<std::pair<std::uint64_t, PositionObserver>> entries;
};

ns::ObserverToken Layer::observePosition(PositionObserver observer) {
    if (!positionObservers_) {
        positionObservers_ = std::make_shared<PositionObservers>();
    }
    const std::uint64_t id = positionObservers_->nextID++;
    positionObservers_->entries.emplace_back(id, std::move(observer));
    std::weak_ptr<PositionObservers> weak = positionObservers_;
    return ns::ObserverToken([weak, id] {
        if (auto observers = weak.lock()) {
            std::erase_if(observers->entries, [id](const auto& entry) { return entry.first == id; });
        }
    });
}

void Layer::notifyPosition(Point old) {
    if (!positionObservers_ || old == position_) {
        return;
    }
    // A copy: an observer may end its observation or add another.
    const auto entries = positionObservers_->entries;
    const Point now = position_;
    for (const auto& [id, observer] : entries) {
        observer(old, now);
    }
}

void Layer::setPosition(Point position) {
    if (position == position_) {
        return;
    }
    const Point old = position_;
    position_ = position;
    geometryDidChange(bounds_.size);
    notifyPosition(old);
}

void Layer::setAnchorPoint(Point anchorPoint) {
    if (anchorPoint == anchorPoint_) {
        return;
    }
    anchorPoint_ = anchorPoint;
    geometryDidChange(bounds_.size);
}

void Layer::setZPosition(double z) {
    zPosition_ = z;
    noteContentChange();
}

Rect Layer::frame() const {
    const Rect local(-anchorPoint_.x * bounds_.size.width, -anchorPoint_.y * bounds_.size.height, bounds_.size.width,
                     bounds_.size.height);
    const AffineTransform t = transform_.affineTransform();
    const Rect r = t.isIdentity() ? local : t.apply(local);
    return r.offsetBy(position_.x, position_.y);
}

void Layer::setFrame(const Rect& frame) {
    const Rect f = frame.standardized();
    const AffineTransform t = transform_.affineTransform();
    Size size = f.size;
    if (!t.isIdentity() && t.b == 0 && t.c == 0 && t.a != 0 && t.d != 0) {
        size = {f.size.width / std::fabs(t.a), f.size.height / std::fabs(t.d)};
    } else if (!t.isIdentity()) {
        size = bounds_.size;
    }
    const Size old = bounds_.size;
    const Point oldPosition = position_;
    bounds_.size = size;
    position_ = {f.origin.x + anchorPoint_.x * f.size.width, f.origin.y + anchorPoint_.y * f.size.height};
    geometryDidChange(old);
    notifyPosition(oldPosition);
}

void Layer::setTransform(const Transform3D& transform) {
    if (transform == transform_) {
        return;
    }
    transform_ = transform;
    noteContentChange();
    geometryDidChange(bounds_.size);
}

void Layer::setAffineTransform(const AffineTransform& transform) {
    setTransform(Transform3D::makeAffineTransform(transform));
}

void Layer::setSublayerTransform(const Transform3D& t) {
    sublayerTransform_ = t;
    noteContentChange();
}

void Layer::setOpacity(double opacity) {
    const double clamped = std::clamp(opacity, 0.0, 1.0);
    // Lists set their cells' opacity on every layout pass; an unchanged one must not redraw the cell.
    if (clamped == opacity_) {
        return;
    }
    opacity_ = clamped;
    noteContentChange();
}
void Layer::setHidden(bool hidden) {
    hidden_ = hidden;
    noteContentChange();
}
void Layer::setBackgroundColor(std::optional<Color> color) {
    backgroundColor_ = color;
    noteContentChange();
}
void Layer::setCornerRadius(double radius) {
    cornerRadius_ = radius;
    noteContentChange();
}
void Layer::setMaskedCorners(unsigned long corners) {
    maskedCorners_ = corners;
    noteContentChange();
}
void Layer::setBorderWidth(double width) {
    borderWidth_ = width;
    noteContentChange();
}
void Layer::setBorderColor(const Color& color) {
    borderColor_ = color;
    noteContentChange();
}
void Layer::setMasksToBounds(bool masks) {
    masksToBounds_ = masks;
    noteContentChange();
}
void Layer::setShadowColor(std::optional<Color> color) {
    shadowColor_ = color;
    noteContentChange();
}
void Layer::setShadowOpacity(double opacity) {
    shadowOpacity_ = std::clamp(opacity, 0.0, 1.0);
    noteContentChange();
}
void Layer::setShadowOffset(Size offset) {
    shadowOffset_ = offset;
    noteContentChange();
}
void Layer::setShadowRadius(double radius) {
    shadowRadius_ = radius;
    noteContentChange();
}
void Layer::setShadowPath(std::optional<BezierPath> path) {
    shadowPath_ = std::move(path);
    noteContentChange();
}
void Layer::setMask(std::shared_ptr<Layer> mask) {
    mask_ = std::move(mask);
    noteContentChange();
}
void Layer::setContents(std::shared_ptr<Image> image) {
    contents_ = std::move(image);
    noteContentChange();
}
void Layer::setContentsGravity(std::string_view gravity) {
    contentsGravity_ = gravity;
    noteContentChange();
}
void Layer::setContentsScale(double scale) {
    contentsScale_ = scale;
    noteContentChange();
}
void Layer::setShouldRasterize(bool value) {
    shouldRasterize_ = value;
}
void Layer::setRasterizationScale(double scale) {
    rasterizationScale_ = scale;
}
void Layer::setOpaque(bool opaque) {
    opaque_ = opaque;
}

// ---- tree

std::shared_ptr<Layer> Layer::superlayer() const {
    return superlayer_ ? superlayer_->selfAs<Layer>() : nullptr;
}

void Layer::insertSublayer(const std::shared_ptr<Layer>& layer, std::size_t index) {
    VL_PARAMETER_ASSERT(layer != nullptr);
    VL_ASSERT(layer.get() != this, "A layer cannot be its own sublayer");
    auto keep = layer;
    if (layer->superlayer_ == this) {
        auto it = std::find(sublayers_.begin(), sublayers_.end(), layer);
        const auto old = static_cast<std::size_t>(it - sublayers_.begin());
        sublayers_.erase(it);
        if (old < index) {
            --index;
        }
    } else {
        layer->removeFromSuperlayer();
    }
    index = std::min(index, sublayers_.size());
    sublayers_.insert(sublayers_.begin() + static_cast<std::ptrdiff_t>(index), keep);
    keep->superlayer_ = this;
    // Its place in the drawing order changed: what it covers is drawn again.
    keep->noteContentChange();
}

void Layer::addSublayer(const std::shared_ptr<Layer>& layer) {
    insertSublayer(layer, layer && layer->superlayer_ == this ? sublayers_.size() : sublayers_.size());
}

void Layer::insertSublayerAbove(const std::shared_ptr<Layer>& layer, const std::shared_ptr<Layer>& sibling) {
    auto it = std::find(sublayers_.begin(), sublayers_.end(), sibling);
    insertSublayer(layer,
                   it == sublayers_.end() ? sublayers_.size() : static_cast<std::size_t>(it - sublayers_.begin()) + 1);
}

void Layer::insertSublayerBelow(const std::shared_ptr<Layer>& layer, const std::shared_ptr<Layer>& sibling) {
    auto it = std::find(sublayers_.begin(), sublayers_.end(), sibling);
    insertSublayer(layer, it == sublayers_.end() ? 0 : static_cast<std::size_t>(it - sublayers_.begin()));
}

void Layer::replaceSublayer(const std::shared_ptr<Layer>& oldLayer, const std::shared_ptr<Layer>& newLayer) {
    auto it = std::find(sublayers_.begin(), sublayers_.end(), oldLayer);
    if (it == sublayers_.end()) {
        return;
    }
    const auto index = static_cast<std::size_t>(it - sublayers_.begin());
    oldLayer->removeFromSuperlayer();
    insertSublayer(newLayer, index);
}

void Layer::removeFromSuperlayer() {
    if (!superlayer_) {
        return;
    }
    auto& list = superlayer_->sublayers_;
    auto keep = selfAs<Layer>();
    list.erase(std::remove(list.begin(), list.end(), keep), list.end());
    superlayer_->noteTreeChange();
    superlayer_ = nullptr;
    noteChange();
}

// ---- coordinates

Point Layer::pointToSuperlayer(Point p) const {
    const Point local{p.x - bounds_.origin.x - anchorPoint_.x * bounds_.size.width,
                      p.y - bounds_.origin.y - anchorPoint_.y * bounds_.size.height};
    const Point t = transform_.isIdentity() ? local : transform_.affineTransform().apply(local);
    return {t.x + position_.x, t.y + position_.y};
}

Point Layer::pointFromSuperlayer(Point p) const {
    Point local{p.x - position_.x, p.y - position_.y};
    if (!transform_.isIdentity()) {
        local = transform_.affineTransform().inverted().apply(local);
    }
    return {local.x + bounds_.origin.x + anchorPoint_.x * bounds_.size.width,
            local.y + bounds_.origin.y + anchorPoint_.y * bounds_.size.height};
}

Point Layer::convertPointToLayer(Point p, const Layer* layer) const {
    for (const Layer* l = this; l; l = l->superlayer_) {
        if (l == layer) {
            return p;
        }
        if (l->superlayer_) {
            p = l->pointToSuperlayer(p);
        }
    }
    if (!layer) {
        return p;
    }
    return layer->convertPointFromLayer(p, nullptr);
}

Point Layer::convertPointFromLayer(Point p, const Layer* layer) const {
    if (layer) {
        p = layer->convertPointToLayer(p, nullptr);
    }
    std::vector<const Layer*> chain;
    for (const Layer* l = this; l->superlayer_; l = l->superlayer_) {
        chain.push_back(l);
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        p = (*it)->pointFromSuperlayer(p);
    }
    return p;
}

Rect Layer::convertRectToLayer(const Rect& r, const Layer* layer) const {
    const Point pts[4] = {
        convertPointToLayer({r.minX(), r.minY()}, layer), convertPointToLayer({r.maxX(), r.minY()}, layer),
        convertPointToLayer({r.minX(), r.maxY()}, layer), convertPointToLayer({r.maxX(), r.maxY()}, layer)};
    double x0 = pts[0].x, x1 = x0, y0 = pts[0].y, y1 = y0;
    for (const auto& q : pts) {
        x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

Rect Layer::convertRectFromLayer(const Rect& r, const Layer* layer) const {
    const Point pts[4] = {
        convertPointFromLayer({r.minX(), r.minY()}, layer), convertPointFromLayer({r.maxX(), r.minY()}, layer),
        convertPointFromLayer({r.minX(), r.maxY()}, layer), convertPointFromLayer({r.maxX(), r.maxY()}, layer)};
    double x0 = pts[0].x, x1 = x0, y0 = pts[0].y, y1 = y0;
    for (const auto& q : pts) {
        x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

bool Layer::containsPoint(Point p) const {
    return bounds_.contains(p);
}

std::shared_ptr<Layer> Layer::hitTest(Point p) {
    if (hidden_ || opacity_ <= 0) {
        return nullptr;
    }
    const Point local = pointFromSuperlayer(p);
    if (masksToBounds_ && !containsPoint(local)) {
        return nullptr;
    }
    for (auto it = sublayers_.rbegin(); it != sublayers_.rend(); ++it) {
        if (auto hit = (*it)->hitTest(local)) {
            return hit;
        }
    }
    return containsPoint(local) ? selfAs<Layer>() : nullptr;
}

// ---- layout and display

void Layer::setNeedsLayout() {
    needsLayout_ = true;
}

void Layer::layoutIfNeeded() {
    if (ownerView_) {
        ownerView_->layoutIfNeeded();
        return;
    }
    if (needsLayout_) {
        needsLayout_ = false;
        layoutSublayers();
    }
    for (const auto& sub : std::vector<std::shared_ptr<Layer>>(sublayers_)) {
        if (!sub->ownerView_) {
            sub->layoutIfNeeded();
        }
    }
}

void Layer::setNeedsDisplay() {
    needsDisplay_ = true;
    noteContentChange();
}

// ---- key-value access

bool Layer::setValueForKeyPath(std::string_view key, const AnimationValue& value) {
    if (const double* d = get<double>(value)) {
        if (key == "opacity")
            return setOpacity(*d), true;
        if (key == "cornerRadius")
            return setCornerRadius(*d), true;
        if (key == "borderWidth")
            return setBorderWidth(*d), true;
        if (key == "shadowOpacity")
            return setShadowOpacity(*d), true;
        if (key == "shadowRadius")
            return setShadowRadius(*d), true;
        if (key == "zPosition")
            return setZPosition(*d), true;
        if (key == "position.x")
            return setPosition({*d, position_.y}), true;
        if (key == "position.y")
            return setPosition({position_.x, *d}), true;
        if (key == "bounds.size.width")
            return setBounds(Rect(bounds_.origin, {*d, bounds_.size.height})), true;
        if (key == "bounds.size.height")
            return setBounds(Rect(bounds_.origin, {bounds_.size.width, *d})), true;
        if (key == "transform.scale")
            return setTransform(Transform3D::makeScale(*d, *d, 1)), true;
        if (key == "transform.scale.x")
            return setTransform(Transform3D::makeScale(*d, transform_.m22, 1)), true;
        if (key == "transform.scale.y")
            return setTransform(Transform3D::makeScale(transform_.m11, *d, 1)), true;
        if (key == "transform.rotation" || key == "transform.rotation.z")
            return setTransform(Transform3D::makeRotation(*d, 0, 0, 1)), true;
        if (key == "transform.rotation.x")
            return setTransform(Transform3D::makeRotation(*d, 1, 0, 0)), true;
        if (key == "transform.rotation.y")
            return setTransform(Transform3D::makeRotation(*d, 0, 1, 0)), true;
        if (key == "transform.translation.x")
            return setTransform(Transform3D::makeTranslation(*d, transform_.m42, 0)), true;
        if (key == "transform.translation.y")
            return setTransform(Transform3D::makeTranslation(transform_.m41, *d, 0)), true;
        return false;
    }
    if (const Point* p = get<Point>(value)) {
        if (key == "position")
            return setPosition(*p), true;
        if (key == "anchorPoint")
            return setAnchorPoint(*p), true;
        return false;
    }
    if (const Size* s = get<Size>(value)) {
        if (key == "bounds.size")
            return setBounds(Rect(bounds_.origin, *s)), true;
        if (key == "shadowOffset")
            return setShadowOffset(*s), true;
        if (key == "transform.scale")
            return setTransform(Transform3D::makeScale(s->width, s->height, 1)), true;
        return false;
    }
    if (const Rect* r = get<Rect>(value)) {
        if (key == "bounds")
            return setBounds(*r), true;
        if (key == "frame")
            return setFrame(*r), true;
        return false;
    }
    if (const Color* c = get<Color>(value)) {
        if (key == "backgroundColor")
            return setBackgroundColor(*c), true;
        if (key == "borderColor")
            return setBorderColor(*c), true;
        if (key == "shadowColor")
            return setShadowColor(*c), true;
        return false;
    }
    if (const Transform3D* t = get<Transform3D>(value)) {
        if (key == "transform")
            return setTransform(*t), true;
        if (key == "sublayerTransform")
            return setSublayerTransform(*t), true;
        return false;
    }
    if (const BezierPath* path = get<BezierPath>(value)) {
        if (key == "shadowPath")
            return setShadowPath(*path), true;
        return false;
    }
    return false;
}

AnimationValue Layer::valueForKeyPath(std::string_view key) const {
    if (key == "opacity")
        return opacity_;
    if (key == "cornerRadius")
        return cornerRadius_;
    if (key == "borderWidth")
        return borderWidth_;
    if (key == "shadowOpacity")
        return shadowOpacity_;
    if (key == "shadowRadius")
        return shadowRadius_;
    if (key == "zPosition")
        return zPosition_;
    if (key == "position")
        return position_;
    if (key == "position.x")
        return position_.x;
    if (key == "position.y")
        return position_.y;
    if (key == "anchorPoint")
        return anchorPoint_;
    if (key == "bounds")
        return bounds_;
    if (key == "frame")
        return frame();
    if (key == "bounds.size")
        return bounds_.size;
    if (key == "bounds.size.width")
        return bounds_.size.width;
    if (key == "bounds.size.height")
        return bounds_.size.height;
    if (key == "shadowOffset")
        return shadowOffset_;
    if (key == "transform")
        return transform_;
    if (key == "sublayerTransform")
        return sublayerTransform_;
    if (key == "transform.scale" || key == "transform.scale.x")
        return transform_.m11;
    if (key == "transform.scale.y")
        return transform_.m22;
    if (key == "transform.rotation" || key == "transform.rotation.z")
        return std::atan2(transform_.m12, transform_.m11);
    if (key == "transform.translation.x")
        return transform_.m41;
    if (key == "transform.translation.y")
        return transform_.m42;
    if (key == "backgroundColor")
        return backgroundColor_ ? AnimationValue(*backgroundColor_) : AnimationValue{};
    if (key == "borderColor")
        return borderColor_;
    if (key == "shadowColor")
        return shadowColor_ ? AnimationValue(*shadowColor_) : AnimationValue{};
    if (key == "shadowPath")
        return shadowPath_ ? AnimationValue(*shadowPath_) : AnimationValue{};
    return {};
}

// ---- animations

void Layer::addAnimation(const std::shared_ptr<Animation>& animation, std::string_view key) {
    VL_PARAMETER_ASSERT(animation != nullptr);
    // The platform copies the animation when it is added; a running one re-added is a fresh run.
    if (!key.empty()) {
        if (auto old = animationForKey(key)) {
            stopAnimation(old, false);
        }
    }
    if (!animation->keyPath.empty()) {
        const AnimationValue current = valueForKeyPath(animation->keyPath);
        const AnimationValue end = animation->endValue(current);
        // Only an animation that stays on screen after it ends changes what the layer shows.
        const bool persists = !animation->removedOnCompletion &&
                              (animation->fillMode == kCAFillModeForwards || animation->fillMode == kCAFillModeBoth);
        if (persists && !std::holds_alternative<std::monostate>(end)) {
            setValueForKeyPath(animation->keyPath, end);
        }
    }
    animations_.emplace_back(std::string(key), animation);
    animation->running_ = true;
    noteContentChange();

    const auto active = animation->activeDuration();
    double delay = std::max(0.0, animation->beginTime);
    if (!View::areAnimationsEnabled()) {
        delay = 0;
    }
    std::weak_ptr<Layer> weakLayer = selfAs<Layer>();
    std::weak_ptr<Animation> weakAnimation = animation;
    ns::RunLoop::main().perform([weakAnimation] {
        if (auto a = weakAnimation.lock(); a && a->running_ && a->delegate) {
            a->delegate->animationDidStart(a);
        }
    });
    if (!active) {
        return; // repeats until removed
    }
    const double total = View::areAnimationsEnabled() ? delay + *active : 0.0;
    Transaction::noteAnimation(total);
    animation->timer_ = ns::RunLoop::main().scheduleAfter(total, [weakLayer, weakAnimation] {
        auto layer = weakLayer.lock();
        auto a = weakAnimation.lock();
        if (a) {
            a->timer_ = 0;
        }
        if (layer && a && a->running_) {
            layer->stopAnimation(a, true);
        }
    });
}

void Layer::stopAnimation(const std::shared_ptr<Animation>& animation, bool finished) {
    if (!animation->running_) {
        return;
    }
    animation->running_ = false;
    if (animation->timer_) {
        ns::RunLoop::main().cancel(animation->timer_);
        animation->timer_ = 0;
    }
    if (!finished || animation->removedOnCompletion) {
        animations_.erase(std::remove_if(animations_.begin(), animations_.end(),
                                         [&](const auto& entry) { return entry.second == animation; }),
                          animations_.end());
    }
    auto report = [animation, finished] {
        if (animation->delegate) {
            animation->delegate->animationDidStop(animation, finished);
        }
        if (animation->completion) {
            animation->completion(finished);
        }
    };
    if (finished) {
        report();
    } else {
        ns::RunLoop::main().perform(report);
    }
}

std::shared_ptr<Animation> Layer::animationForKey(std::string_view key) const {
    for (const auto& [k, a] : animations_) {
        if (k == key) {
            return a;
        }
    }
    return nullptr;
}

void Layer::removeAnimationForKey(std::string_view key) {
    if (auto a = animationForKey(key)) {
        stopAnimation(a, false);
        animations_.erase(std::remove_if(animations_.begin(), animations_.end(),
                                         [&](const auto& entry) { return entry.second == a; }),
                          animations_.end());
    }
}

void Layer::removeAllAnimations() {
    const auto all = animations_;
    for (const auto& [key, a] : all) {
        stopAnimation(a, false);
    }
    animations_.clear();
}

std::vector<std::string> Layer::animationKeys() const {
    std::vector<std::string> keys;
    for (const auto& [k, a] : animations_) {
        if (!k.empty()) {
            keys.push_back(k);
        }
    }
    return keys;
}

} // namespace ui
