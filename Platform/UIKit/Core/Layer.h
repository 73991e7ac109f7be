#pragma once
// The drawn side of a view: geometry (bounds, position, anchor point, 3-D transform), look (background,
// corner radius, border, shadow, mask, contents image) and a tree of sublayers. A view's layer holds the
// view's geometry; the layers of its subviews are sublayers in subview order, interleaved with any layers
// code adds. Property animations apply their end values at once (see Animation).

#include "Foundation/Core/Object.h"
#include "Foundation/IO/ObserverToken.h"
#include "UIKit/Core/AnimationValue.h"
#include "UIKit/Core/BezierPath.h"
#include "UIKit/Core/Color.h"
#include "UIKit/Core/Geometry.h"
#include "UIKit/Core/ReferenceType.h"
#include "UIKit/Core/Transform3D.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

class View;
class Image;
class Animation;
class GraphicsContext;

enum CornerMask : unsigned long {
    LayerMinXMinYCorner = 1 << 0,
    LayerMaxXMinYCorner = 1 << 1,
    LayerMinXMaxYCorner = 1 << 2,
    LayerMaxXMaxYCorner = 1 << 3,
    LayerAllCorners = 0xF,
};

// How `contents` fits the bounds (the platform's gravity names).
inline const std::string kCAGravityResize = "resize";
inline const std::string kCAGravityResizeAspect = "resizeAspect";
inline const std::string kCAGravityResizeAspectFill = "resizeAspectFill";
inline const std::string kCAGravityCenter = "center";

class Layer : public ns::Object, private ReferenceType {
public:
    Layer();
    ~Layer() override;

    [[nodiscard]] static std::shared_ptr<Layer> layer() { return std::make_shared<Layer>(); }
    [[nodiscard]] std::string className() const override { return "CALayer"; }
    [[nodiscard]] std::string description() const override;

    // Geometry.
    [[nodiscard]] const Rect& bounds() const { return bounds_; }
    virtual void setBounds(const Rect& bounds);
    [[nodiscard]] Point position() const { return position_; }
    virtual void setPosition(Point position);
    // The change signal of the position (key-value observing of "position"): called with the old and the new
    // value after every change, through setPosition or setFrame; the token ends the observation.
    using PositionObserver = std::function<void(Point oldPosition, Point newPosition)>;
    [[nodiscard]] ns::ObserverToken observePosition(PositionObserver observer);
    [[nodiscard]] Point anchorPoint() const { return anchorPoint_; }
    void setAnchorPoint(Point anchorPoint);
    [[nodiscard]] double zPosition() const { return zPosition_; }
    void setZPosition(double z);
    // Bounding box of the transformed bounds in the superlayer.
    [[nodiscard]] Rect frame() const;
    void setFrame(const Rect& frame);
    [[nodiscard]] const Transform3D& transform() const { return transform_; }
    void setTransform(const Transform3D& transform);
    [[nodiscard]] AffineTransform affineTransform() const { return transform_.affineTransform(); }
    void setAffineTransform(const AffineTransform& transform);
    [[nodiscard]] const Transform3D& sublayerTransform() const { return sublayerTransform_; }
    void setSublayerTransform(const Transform3D& t);

    // Look.
    [[nodiscard]] double opacity() const { return opacity_; }
    void setOpacity(double opacity);
    [[nodiscard]] bool isHidden() const { return hidden_; }
    void setHidden(bool hidden);
    [[nodiscard]] const std::optional<Color>& backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(std::optional<Color> color);
    [[nodiscard]] double cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(double radius);
    [[nodiscard]] unsigned long maskedCorners() const { return maskedCorners_; }
    void setMaskedCorners(unsigned long corners);
    [[nodiscard]] double borderWidth() const { return borderWidth_; }
    void setBorderWidth(double width);
    [[nodiscard]] const Color& borderColor() const { return borderColor_; }
    void setBorderColor(const Color& color);
    [[nodiscard]] bool masksToBounds() const { return masksToBounds_; }
    void setMasksToBounds(bool masks);
    [[nodiscard]] const std::optional<Color>& shadowColor() const { return shadowColor_; }
    void setShadowColor(std::optional<Color> color);
    [[nodiscard]] double shadowOpacity() const { return shadowOpacity_; }
    void setShadowOpacity(double opacity);
    [[nodiscard]] Size shadowOffset() const { return shadowOffset_; }
    void setShadowOffset(Size offset);
    [[nodiscard]] double shadowRadius() const { return shadowRadius_; }
    void setShadowRadius(double radius);
    [[nodiscard]] const std::optional<BezierPath>& shadowPath() const { return shadowPath_; }
    void setShadowPath(std::optional<BezierPath> path);
    // A layer whose alpha masks this one (in this layer's coordinates).
    [[nodiscard]] const std::shared_ptr<Layer>& mask() const { return mask_; }
    void setMask(std::shared_ptr<Layer> mask);
    [[nodiscard]] const std::shared_ptr<Image>& contents() const { return contents_; }
    void setContents(std::shared_ptr<Image> image);
    [[nodiscard]] const std::string& contentsGravity() const { return contentsGravity_; }
    void setContentsGravity(std::string_view gravity);
    [[nodiscard]] double contentsScale() const { return contentsScale_; }
    void setContentsScale(double scale);
    [[nodiscard]] bool shouldRasterize() const { return shouldRasterize_; }
    void setShouldRasterize(bool value);
    [[nodiscard]] double rasterizationScale() const { return rasterizationScale_; }
    void setRasterizationScale(double scale);
    [[nodiscard]] bool isOpaque() const { return opaque_; }
    void setOpaque(bool opaque);
    [[nodiscard]] const std::string& name() const { return name_; }
    void setName(std::string_view name) { name_ = name; }
    [[nodiscard]] bool needsDisplayOnBoundsChange() const { return needsDisplayOnBoundsChange_; }
    void setNeedsDisplayOnBoundsChange(bool value) { needsDisplayOnBoundsChange_ = value; }

    // Tree.
    [[nodiscard]] const std::vector<std::shared_ptr<Layer>>& sublayers() const { return sublayers_; }
    [[nodiscard]] std::shared_ptr<Layer> superlayer() const;
    void addSublayer(const std::shared_ptr<Layer>& layer);
    void insertSublayer(const std::shared_ptr<Layer>& layer, std::size_t index);
    void insertSublayerAbove(const std::shared_ptr<Layer>& layer, const std::shared_ptr<Layer>& sibling);
    void insertSublayerBelow(const std::shared_ptr<Layer>& layer, const std::shared_ptr<Layer>& sibling);
    void replaceSublayer(const std::shared_ptr<Layer>& oldLayer, const std::shared_ptr<Layer>& newLayer);
    void removeFromSuperlayer();
    // The view this layer backs (null for plain layers).
    [[nodiscard]] View* ownerView() const { return ownerView_; }

    // Coordinates.
    [[nodiscard]] Point convertPointToLayer(Point p, const Layer* layer) const;
    [[nodiscard]] Point convertPointFromLayer(Point p, const Layer* layer) const;
    [[nodiscard]] Rect convertRectToLayer(const Rect& r, const Layer* layer) const;
    [[nodiscard]] Rect convertRectFromLayer(const Rect& r, const Layer* layer) const;
    [[nodiscard]] bool containsPoint(Point p) const;
    // One step of conversion between this layer's coordinates and its superlayer's.
    [[nodiscard]] Point pointToSuperlayer(Point p) const;
    [[nodiscard]] Point pointFromSuperlayer(Point p) const;
    // Deepest visible layer under `p` (in the superlayer's coordinates).
    [[nodiscard]] std::shared_ptr<Layer> hitTest(Point p);
    [[nodiscard]] virtual Size preferredFrameSize() const { return bounds_.size; }

    // Layout and display.
    void setNeedsLayout();
    [[nodiscard]] bool needsLayout() const { return needsLayout_; }
    void layoutIfNeeded();
    virtual void layoutSublayers() {}
    void setNeedsDisplay();
    [[nodiscard]] bool needsDisplay() const { return needsDisplay_; }
    void clearNeedsDisplay() { needsDisplay_ = false; }
    // Custom content; the default draws nothing (views draw through View::draw).
    virtual void drawInContext(GraphicsContext& context) {}
    // Draws this layer and its sublayers into `context` in the layer's own coordinate space (its position
    // and transform are not applied), as snapshots do. The drawing comes from the renderer, which installs
    // itself with setRenderer; without one nothing is drawn.
    void renderInContext(GraphicsContext& context);
    using Renderer = std::function<void(Layer& layer, GraphicsContext& context)>;
    static void setRenderer(Renderer renderer);
    // This layer with its current values (end values are applied at once, so it is itself).
    [[nodiscard]] std::shared_ptr<Layer> presentationLayer() { return selfAs<Layer>(); }
    [[nodiscard]] std::shared_ptr<Layer> modelLayer() { return selfAs<Layer>(); }

    // Property animations: the end value is applied at once; the delegate hears start and stop later.
    void addAnimation(const std::shared_ptr<Animation>& animation, std::string_view key = {});
    [[nodiscard]] std::shared_ptr<Animation> animationForKey(std::string_view key) const;
    void removeAnimationForKey(std::string_view key);
    void removeAllAnimations();
    [[nodiscard]] std::vector<std::string> animationKeys() const;

    // Key-value access to animatable properties ("opacity", "position", "position.x", "bounds",
    // "bounds.size", "transform", "transform.scale", "transform.rotation(.z)", "cornerRadius",
    // "backgroundColor", "borderWidth", "shadowOpacity", "shadowRadius", "shadowOffset", …; subclasses add
    // theirs). Returns false for an unknown key path.
    virtual bool setValueForKeyPath(std::string_view keyPath, const AnimationValue& value);
    [[nodiscard]] virtual AnimationValue valueForKeyPath(std::string_view keyPath) const;

    // Bumped on every visible change anywhere (the window host redraws when it moves).
    [[nodiscard]] static std::uint64_t changeCount();
    // Stamp of the last change to what this layer draws or how it composites its tree (look, contents,
    // setNeedsDisplay, transform, place in the drawing order); geometry alone does not move it. Stamps are
    // unique across layers and only grow, so a renderer keeps the stamp it drew to know what to draw again.
    [[nodiscard]] std::uint64_t revision() const { return revision_; }
    // Stamp of the last change anywhere in this layer's tree that can change what the tree draws or where
    // (a revision() move, geometry, a sublayer added or removed): every change stamps its layer and each
    // superlayer, so a renderer whose stamp still matches may keep the whole tree as it drew it.
    [[nodiscard]] std::uint64_t treeRevision() const { return treeRevision_; }
    // Scratch mark a renderer sets on the layers it is about to draw in a pass; means nothing to the layer.
    [[nodiscard]] std::uint64_t rendererMark() const { return rendererMark_; }
    void setRendererMark(std::uint64_t mark) const { rendererMark_ = mark; }

protected:
    static void noteChange();
    // noteChange for a change to this layer's drawing (moves revision()).
    void noteContentChange();

private:
    void notifyPosition(Point old);
    struct PositionObservers;
    std::shared_ptr<PositionObservers> positionObservers_;
    friend class View;
    friend class Animation;
    void stopAnimation(const std::shared_ptr<Animation>& animation, bool finished);
    void geometryDidChange(Size oldSize);
    void noteTreeChange();

    View* ownerView_ = nullptr; // set by the owning view, cleared when it goes
    Layer* superlayer_ = nullptr;
    std::vector<std::shared_ptr<Layer>> sublayers_;
    Rect bounds_;
    Point position_;
    Point anchorPoint_{0.5, 0.5};
    double zPosition_ = 0;
    Transform3D transform_;
    Transform3D sublayerTransform_;
    double opacity_ = 1;
    bool hidden_ = false;
    std::optional<Color> backgroundColor_;
    double cornerRadius_ = 0;
    unsigned long maskedCorners_ = LayerAllCorners;
    double borderWidth_ = 0;
    Color borderColor_ = Color::blackColor();
    bool masksToBounds_ = false;
    std::optional<Color> shadowColor_ = Color::blackColor();
    double shadowOpacity_ = 0;
    Size shadowOffset_{0, -3};
    double shadowRadius_ = 3;
    std::optional<BezierPath> shadowPath_;
    std::shared_ptr<Layer> mask_;
    std::shared_ptr<Image> contents_;
    std::string contentsGravity_ = kCAGravityResize;
    double contentsScale_ = 1;
    bool shouldRasterize_ = false;
    double rasterizationScale_ = 1;
    bool opaque_ = false;
    bool needsDisplayOnBoundsChange_ = false;
    bool needsLayout_ = false;
    bool needsDisplay_ = false;
    std::uint64_t revision_ = 0;
    std::uint64_t treeRevision_ = 0;
    mutable std::uint64_t rendererMark_ = 0;
    std::string name_;
    std::vector<std::pair<std::string, std::shared_ptr<Animation>>> animations_;
};

using LayerPtr = std::shared_ptr<Layer>;

} // namespace ui
