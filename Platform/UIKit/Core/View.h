#pragma once
// The rectangle everything on screen is made of: geometry (kept in its layer), look, a tree of subviews,
// coordinate conversion, hit testing, the layout pass (frames from code, autoresizing masks or constraints),
// custom drawing, accessibility, gestures and the animation model. Main thread only.

#include "UIKit/Core/AffineTransform.h"
#include "UIKit/Core/Color.h"
#include "UIKit/Core/Geometry.h"
#include "UIKit/Core/LayoutConstraint.h"
#include "UIKit/Core/LayoutItem.h"
#include "UIKit/Core/LayoutTypes.h"
#include "UIKit/Core/Responder.h"
#include "UIKit/Core/TraitCollection.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

class Layer;
class Window;
class GestureRecognizer;
class GraphicsContext;
class Image;
class LayoutGuide;
class ViewDelegate;

enum ViewAutoresizing : unsigned long {
    ViewAutoresizingNone = 0,
    ViewAutoresizingFlexibleLeftMargin = 1 << 0,
    ViewAutoresizingFlexibleWidth = 1 << 1,
    ViewAutoresizingFlexibleRightMargin = 1 << 2,
    ViewAutoresizingFlexibleTopMargin = 1 << 3,
    ViewAutoresizingFlexibleHeight = 1 << 4,
    ViewAutoresizingFlexibleBottomMargin = 1 << 5,
};

enum ViewContentMode : long {
    ViewContentModeScaleToFill = 0,
    ViewContentModeScaleAspectFit,
    ViewContentModeScaleAspectFill,
    ViewContentModeRedraw,
    ViewContentModeCenter,
    ViewContentModeTop,
    ViewContentModeBottom,
    ViewContentModeLeft,
    ViewContentModeRight,
    ViewContentModeTopLeft,
    ViewContentModeTopRight,
    ViewContentModeBottomLeft,
    ViewContentModeBottomRight,
};

enum ViewTintAdjustmentMode : long {
    ViewTintAdjustmentModeAutomatic = 0,
    ViewTintAdjustmentModeNormal,
    ViewTintAdjustmentModeDimmed,
};

enum ViewAnimationOptions : unsigned long {
    ViewAnimationOptionNone = 0,
    ViewAnimationOptionLayoutSubviews = 1 << 0,
    ViewAnimationOptionAllowUserInteraction = 1 << 1,
    ViewAnimationOptionBeginFromCurrentState = 1 << 2,
    ViewAnimationOptionRepeat = 1 << 3,
    ViewAnimationOptionAutoreverse = 1 << 4,
    ViewAnimationOptionOverrideInheritedDuration = 1 << 5,
    ViewAnimationOptionOverrideInheritedCurve = 1 << 6,
    ViewAnimationOptionAllowAnimatedContent = 1 << 7,
    ViewAnimationOptionShowHideTransitionViews = 1 << 8,
    ViewAnimationOptionOverrideInheritedOptions = 1 << 9,
    ViewAnimationOptionCurveEaseInOut = 0 << 16,
    ViewAnimationOptionCurveEaseIn = 1 << 16,
    ViewAnimationOptionCurveEaseOut = 2 << 16,
    ViewAnimationOptionCurveLinear = 3 << 16,
    ViewAnimationOptionTransitionNone = 0 << 20,
    ViewAnimationOptionTransitionFlipFromLeft = 1 << 20,
    ViewAnimationOptionTransitionFlipFromRight = 2 << 20,
    ViewAnimationOptionTransitionCurlUp = 3 << 20,
    ViewAnimationOptionTransitionCurlDown = 4 << 20,
    ViewAnimationOptionTransitionCrossDissolve = 5 << 20,
    ViewAnimationOptionTransitionFlipFromTop = 6 << 20,
    ViewAnimationOptionTransitionFlipFromBottom = 7 << 20,
};

enum ViewKeyframeAnimationOptions : unsigned long {
    ViewKeyframeAnimationOptionLayoutSubviews = ViewAnimationOptionLayoutSubviews,
    ViewKeyframeAnimationOptionAllowUserInteraction = ViewAnimationOptionAllowUserInteraction,
    ViewKeyframeAnimationOptionBeginFromCurrentState = ViewAnimationOptionBeginFromCurrentState,
    ViewKeyframeAnimationOptionRepeat = ViewAnimationOptionRepeat,
    ViewKeyframeAnimationOptionAutoreverse = ViewAnimationOptionAutoreverse,
    ViewKeyframeAnimationOptionCalculationModeLinear = 0 << 10,
    ViewKeyframeAnimationOptionCalculationModeDiscrete = 1 << 10,
    ViewKeyframeAnimationOptionCalculationModePaced = 2 << 10,
    ViewKeyframeAnimationOptionCalculationModeCubic = 3 << 10,
    ViewKeyframeAnimationOptionCalculationModeCubicPaced = 4 << 10,
};

using AccessibilityTraits = std::uint64_t;
inline constexpr AccessibilityTraits AccessibilityTraitNone = 0;
inline constexpr AccessibilityTraits AccessibilityTraitButton = 1 << 0;
inline constexpr AccessibilityTraits AccessibilityTraitLink = 1 << 1;
inline constexpr AccessibilityTraits AccessibilityTraitImage = 1 << 2;
inline constexpr AccessibilityTraits AccessibilityTraitSelected = 1 << 3;
inline constexpr AccessibilityTraits AccessibilityTraitPlaysSound = 1 << 4;
inline constexpr AccessibilityTraits AccessibilityTraitKeyboardKey = 1 << 5;
inline constexpr AccessibilityTraits AccessibilityTraitStaticText = 1 << 6;
inline constexpr AccessibilityTraits AccessibilityTraitSummaryElement = 1 << 7;
inline constexpr AccessibilityTraits AccessibilityTraitNotEnabled = 1 << 8;
inline constexpr AccessibilityTraits AccessibilityTraitUpdatesFrequently = 1 << 9;
inline constexpr AccessibilityTraits AccessibilityTraitSearchField = 1 << 10;
inline constexpr AccessibilityTraits AccessibilityTraitStartsMediaSession = 1 << 11;
inline constexpr AccessibilityTraits AccessibilityTraitAdjustable = 1 << 12;
inline constexpr AccessibilityTraits AccessibilityTraitAllowsDirectInteraction = 1 << 13;
inline constexpr AccessibilityTraits AccessibilityTraitCausesPageTurn = 1 << 14;
inline constexpr AccessibilityTraits AccessibilityTraitHeader = 1 << 16;

class View : public Responder, public LayoutItem {
public:
    using Animations = std::function<void()>;
    using Completion = std::function<void(bool finished)>;

    View();
    explicit View(const Rect& frame);
    ~View() override;

    [[nodiscard]] std::string className() const override { return "UIView"; }
    [[nodiscard]] std::string description() const override;

    // Geometry (stored in the layer). The frame is the bounding box of the transformed bounds around the
    // centre; with a non-identity transform set bounds and centre rather than the frame.
    [[nodiscard]] Rect frame() const;
    virtual void setFrame(const Rect& frame);
    [[nodiscard]] Rect bounds() const;
    virtual void setBounds(const Rect& bounds);
    [[nodiscard]] Point center() const;
    virtual void setCenter(Point center);
    [[nodiscard]] AffineTransform transform() const;
    virtual void setTransform(const AffineTransform& transform);

    // Look.
    [[nodiscard]] double alpha() const;
    virtual void setAlpha(double alpha);
    [[nodiscard]] bool isHidden() const;
    virtual void setHidden(bool hidden);
    [[nodiscard]] std::optional<Color> backgroundColor() const;
    virtual void setBackgroundColor(std::optional<Color> color);
    // The own tint, or the nearest ancestor's, or the default tint; dimmed when the adjustment mode says so.
    [[nodiscard]] Color tintColor() const;
    virtual void setTintColor(std::optional<Color> color);
    [[nodiscard]] const std::optional<Color>& ownTintColor() const { return tintColor_; }
    // Called on the view and every descendant that inherits when the effective tint changes.
    virtual void tintColorDidChange() {}
    [[nodiscard]] ViewTintAdjustmentMode tintAdjustmentMode() const;
    void setTintAdjustmentMode(ViewTintAdjustmentMode mode);
    [[nodiscard]] bool clipsToBounds() const;
    void setClipsToBounds(bool clips);
    [[nodiscard]] bool isOpaque() const;
    void setOpaque(bool opaque);
    [[nodiscard]] ViewContentMode contentMode() const { return contentMode_; }
    virtual void setContentMode(ViewContentMode mode);
    [[nodiscard]] const std::shared_ptr<View>& maskView() const { return maskView_; }
    void setMaskView(std::shared_ptr<View> mask);

    [[nodiscard]] long tag() const { return tag_; }
    void setTag(long tag) { tag_ = tag; }
    // This view or the first descendant (depth first) with the tag.
    [[nodiscard]] std::shared_ptr<View> viewWithTag(long tag);

    [[nodiscard]] bool isUserInteractionEnabled() const { return userInteractionEnabled_; }
    virtual void setUserInteractionEnabled(bool enabled) { userInteractionEnabled_ = enabled; }
    [[nodiscard]] bool isMultipleTouchEnabled() const { return multipleTouchEnabled_; }
    void setMultipleTouchEnabled(bool enabled) { multipleTouchEnabled_ = enabled; }
    [[nodiscard]] bool isExclusiveTouch() const { return exclusiveTouch_; }
    void setExclusiveTouch(bool exclusive) { exclusiveTouch_ = exclusive; }

    // The layer holding this view's geometry and look. Subclasses that need another kind of layer pass it
    // to the protected constructor (the platform's layerClass).
    [[nodiscard]] const std::shared_ptr<Layer>& layer() const { return layer_; }

    // Hierarchy.
    [[nodiscard]] std::shared_ptr<View> superview() const;
    [[nodiscard]] View* superviewPointer() const { return superview_; }
    [[nodiscard]] const std::vector<std::shared_ptr<View>>& subviews() const { return subviews_; }
    // The window the view is in (windows answer themselves).
    [[nodiscard]] virtual std::shared_ptr<Window> window() const;
    void addSubview(const std::shared_ptr<View>& view);
    void insertSubview(const std::shared_ptr<View>& view, std::size_t index);
    void insertSubviewAboveSubview(const std::shared_ptr<View>& view, const std::shared_ptr<View>& sibling);
    void insertSubviewBelowSubview(const std::shared_ptr<View>& view, const std::shared_ptr<View>& sibling);
    void bringSubviewToFront(const std::shared_ptr<View>& view);
    void sendSubviewToBack(const std::shared_ptr<View>& view);
    void exchangeSubviewAtIndex(std::size_t index1, std::size_t index2);
    void removeFromSuperview();
    // True for the view itself and its descendants.
    [[nodiscard]] bool isDescendantOfView(const View* view) const;
    [[nodiscard]] bool isDescendantOfView(const std::shared_ptr<View>& view) const {
        return isDescendantOfView(view.get());
    }

    // Hierarchy hooks.
    virtual void willMoveToSuperview(const std::shared_ptr<View>& newSuperview) {}
    virtual void didMoveToSuperview() {}
    virtual void willMoveToWindow(const std::shared_ptr<Window>& newWindow) {}
    virtual void didMoveToWindow() {}
    virtual void didAddSubview(const std::shared_ptr<View>& subview) {}
    virtual void willRemoveSubview(const std::shared_ptr<View>& subview) {}

    // Coordinates; a null view means the window (the root of the tree).
    [[nodiscard]] Point convertPointToView(Point point, const View* view) const;
    [[nodiscard]] Point convertPointFromView(Point point, const View* view) const;
    [[nodiscard]] Rect convertRectToView(const Rect& rect, const View* view) const;
    [[nodiscard]] Rect convertRectFromView(const Rect& rect, const View* view) const;
    [[nodiscard]] Point convertPointToView(Point p, const std::shared_ptr<View>& v) const {
        return convertPointToView(p, v.get());
    }
    [[nodiscard]] Point convertPointFromView(Point p, const std::shared_ptr<View>& v) const {
        return convertPointFromView(p, v.get());
    }
    [[nodiscard]] Rect convertRectToView(const Rect& r, const std::shared_ptr<View>& v) const {
        return convertRectToView(r, v.get());
    }
    [[nodiscard]] Rect convertRectFromView(const Rect& r, const std::shared_ptr<View>& v) const {
        return convertRectFromView(r, v.get());
    }

    // Hit testing: the deepest visible, interactive descendant containing the point (in this view's
    // coordinates), front-most first.
    [[nodiscard]] virtual std::shared_ptr<View> hitTest(Point point, const std::shared_ptr<Event>& event);
    [[nodiscard]] virtual bool pointInside(Point point, const std::shared_ptr<Event>& event);

    // Layout. layoutIfNeeded lays out from the highest ancestor that needs it, parents before children.
    virtual void layoutSubviews();
    void setNeedsLayout();
    void layoutIfNeeded();
    [[nodiscard]] bool needsLayout() const { return needsLayout_; }
    virtual Size sizeThatFits(Size size) const;
    void sizeToFit();
    [[nodiscard]] virtual Size intrinsicContentSize() const;
    void invalidateIntrinsicContentSize();
    // True when the intrinsic height follows the width (wrapping text): the layout pass then re-asks after
    // the width is known.
    [[nodiscard]] virtual bool intrinsicContentSizeDependsOnWidth() const { return false; }
    [[nodiscard]] bool autoresizesSubviews() const { return autoresizesSubviews_; }
    void setAutoresizesSubviews(bool value) { autoresizesSubviews_ = value; }
    [[nodiscard]] unsigned long autoresizingMask() const { return autoresizingMask_; }
    void setAutoresizingMask(unsigned long mask) { autoresizingMask_ = mask; }

    // Constraints.
    [[nodiscard]] bool translatesAutoresizingMaskIntoConstraints() const { return translatesAutoresizing_; }
    void setTranslatesAutoresizingMaskIntoConstraints(bool value);
    // Constraints installed on this view (whose items' nearest common ancestor it is).
    [[nodiscard]] const std::vector<LayoutConstraintPtr>& constraints() const { return constraints_; }
    void addConstraint(const LayoutConstraintPtr& constraint);
    void addConstraints(const std::vector<LayoutConstraintPtr>& constraints);
    void removeConstraint(const LayoutConstraintPtr& constraint);
    void removeConstraints(const std::vector<LayoutConstraintPtr>& constraints);
    [[nodiscard]] LayoutPriority contentHuggingPriorityForAxis(LayoutConstraintAxis axis) const;
    void setContentHuggingPriority(LayoutPriority priority, LayoutConstraintAxis axis);
    [[nodiscard]] LayoutPriority contentCompressionResistancePriorityForAxis(LayoutConstraintAxis axis) const;
    void setContentCompressionResistancePriority(LayoutPriority priority, LayoutConstraintAxis axis);
    [[nodiscard]] LayoutYAxisAnchor firstBaselineAnchor() const {
        return {layoutToken(), LayoutAttributeFirstBaseline};
    }
    [[nodiscard]] LayoutYAxisAnchor lastBaselineAnchor() const { return {layoutToken(), LayoutAttributeLastBaseline}; }
    // Distance of the first baseline below the top, and of the last baseline above the bottom; nullopt for
    // views without text (their baselines are the bottom edge).
    [[nodiscard]] virtual std::optional<double> firstBaselineOffsetFromTop() const { return std::nullopt; }
    [[nodiscard]] virtual std::optional<double> lastBaselineOffsetFromBottom() const { return std::nullopt; }
    // Smallest (or, per the priorities, best) size satisfying the constraints inside the view for `target`
    // (LayoutFittingCompressedSize / LayoutFittingExpandedSize or a size to hold to).
    [[nodiscard]] Size systemLayoutSizeFittingSize(Size target);
    [[nodiscard]] Size systemLayoutSizeFittingSize(Size target, LayoutPriority horizontalFittingPriority,
                                                   LayoutPriority verticalFittingPriority);
    void setNeedsUpdateConstraints();
    [[nodiscard]] bool needsUpdateConstraints() const { return needsUpdateConstraints_; }
    void updateConstraintsIfNeeded();
    // Override to add or change constraints; call the base last.
    virtual void updateConstraints();
    [[nodiscard]] bool hasAmbiguousLayout() const { return false; }

    // Margins, safe area and guides.
    [[nodiscard]] EdgeInsets layoutMargins() const { return layoutMargins_; }
    void setLayoutMargins(const EdgeInsets& margins);
    [[nodiscard]] DirectionalEdgeInsets directionalLayoutMargins() const;
    void setDirectionalLayoutMargins(const DirectionalEdgeInsets& margins);
    virtual void layoutMarginsDidChange() {}
    [[nodiscard]] bool preservesSuperviewLayoutMargins() const { return preservesSuperviewLayoutMargins_; }
    void setPreservesSuperviewLayoutMargins(bool value) { preservesSuperviewLayoutMargins_ = value; }
    [[nodiscard]] bool insetsLayoutMarginsFromSafeArea() const { return insetsLayoutMarginsFromSafeArea_; }
    void setInsetsLayoutMarginsFromSafeArea(bool value);
    // The part of the view not covered by bars and the screen's rounded corners: what the window (or a
    // controller) set on this view, else the superview's safe area clipped to this view.
    [[nodiscard]] EdgeInsets safeAreaInsets() const;
    // Windows and controllers set the insets of their root views; nullopt inherits again.
    void setSafeAreaInsets(std::optional<EdgeInsets> insets);
    virtual void safeAreaInsetsDidChange() {}
    [[nodiscard]] std::shared_ptr<LayoutGuide> layoutMarginsGuide();
    [[nodiscard]] std::shared_ptr<LayoutGuide> safeAreaLayoutGuide();
    [[nodiscard]] const std::vector<std::shared_ptr<LayoutGuide>>& layoutGuides() const { return layoutGuides_; }
    void addLayoutGuide(const std::shared_ptr<LayoutGuide>& guide);
    void removeLayoutGuide(const std::shared_ptr<LayoutGuide>& guide);

    // Drawing. draw() is the custom-drawing hook the renderer calls with the view's bounds in effect.
    virtual void draw(GraphicsContext& context, const Rect& rect) {}
    void setNeedsDisplay();
    void setNeedsDisplayInRect(const Rect& rect);
    [[nodiscard]] bool needsDisplay() const;
    // Draws the view's tree, scaled to fill `rect`, into the current graphics context (false without one).
    bool drawViewHierarchyInRect(const Rect& rect, bool afterScreenUpdates);
    // A picture of the view's tree: its bounds drawn through the layer at `scale` pixels per point.
    [[nodiscard]] std::shared_ptr<Image> snapshotImage(double scale = 1);

    // Accessibility.
    [[nodiscard]] const std::string& accessibilityIdentifier() const { return accessibilityIdentifier_; }
    void setAccessibilityIdentifier(std::string_view identifier) { accessibilityIdentifier_ = identifier; }
    [[nodiscard]] virtual std::string accessibilityLabel() const { return accessibilityLabel_; }
    void setAccessibilityLabel(std::string_view label) { accessibilityLabel_ = label; }
    [[nodiscard]] virtual std::string accessibilityHint() const { return accessibilityHint_; }
    void setAccessibilityHint(std::string_view hint) { accessibilityHint_ = hint; }
    [[nodiscard]] virtual std::string accessibilityValue() const { return accessibilityValue_; }
    void setAccessibilityValue(std::string_view value) { accessibilityValue_ = value; }
    [[nodiscard]] virtual AccessibilityTraits accessibilityTraits() const { return accessibilityTraits_; }
    void setAccessibilityTraits(AccessibilityTraits traits) { accessibilityTraits_ = traits; }
    [[nodiscard]] virtual bool isAccessibilityElement() const { return isAccessibilityElement_; }
    void setIsAccessibilityElement(bool value) { isAccessibilityElement_ = value; }
    [[nodiscard]] bool accessibilityElementsHidden() const { return accessibilityElementsHidden_; }
    void setAccessibilityElementsHidden(bool value) { accessibilityElementsHidden_ = value; }
    [[nodiscard]] bool accessibilityViewIsModal() const { return accessibilityViewIsModal_; }
    void setAccessibilityViewIsModal(bool value) { accessibilityViewIsModal_ = value; }

    // Traits: the window's (or the device's outside a window), unless overridden on this view.
    [[nodiscard]] virtual TraitCollectionPtr traitCollection() const;
    void setOverrideTraitCollection(TraitCollectionPtr traits);
    virtual void traitCollectionDidChange(const TraitCollectionPtr& previous) {}
    // Tells the subtree that the traits changed (called by windows and controllers).
    void propagateTraitCollectionChange(const TraitCollectionPtr& previous);

    // Gestures. The gesture system hears additions and removals through the hook to keep its back pointer.
    [[nodiscard]] const std::vector<std::shared_ptr<GestureRecognizer>>& gestureRecognizers() const {
        return gestureRecognizers_;
    }
    void addGestureRecognizer(const std::shared_ptr<GestureRecognizer>& recognizer);
    void removeGestureRecognizer(const std::shared_ptr<GestureRecognizer>& recognizer);
    using GestureAttachHook =
        std::function<void(const std::shared_ptr<GestureRecognizer>& recognizer, View* viewOrNull)>;
    static void setGestureAttachHook(GestureAttachHook hook);

    // Responder chain: the owning controller (see ViewDelegate), else the superview.
    [[nodiscard]] std::shared_ptr<Responder> nextResponder() const override;
    void setViewDelegate(std::weak_ptr<ViewDelegate> delegate);
    [[nodiscard]] std::shared_ptr<ViewDelegate> viewDelegate() const { return viewDelegate_.lock(); }
    // Resigns the first responder if it is in this subtree; returns whether none is left there.
    bool endEditing(bool force);

    // Animation model: end values are applied at once; completion(true) runs on a later turn of the main
    // run loop, after delay + duration of the current clock (at once, on the next turn, when animations are
    // off).
    static void animate(double duration, double delay, unsigned long options, const Animations& animations,
                        const Completion& completion = nullptr);
    static void animateWithDuration(double duration, const Animations& animations,
                                    const Completion& completion = nullptr);
    static void animateWithDuration(double duration, double delay, unsigned long options, const Animations& animations,
                                    const Completion& completion = nullptr);
    // Spring variant (damping ratio 0…1, initial velocity).
    static void animateWithDuration(double duration, double delay, double dampingRatio, double velocity,
                                    unsigned long options, const Animations& animations,
                                    const Completion& completion = nullptr);
    // Keyframes: add them with addKeyframeWithRelativeStartTime inside `animations`.
    static void animateKeyframesWithDuration(double duration, double delay, unsigned long options,
                                             const Animations& animations, const Completion& completion = nullptr);
    static void addKeyframeWithRelativeStartTime(double relativeStart, double relativeDuration,
                                                 const Animations& animations);
    static void transitionWithView(const std::shared_ptr<View>& view, double duration, unsigned long options,
                                   const Animations& animations, const Completion& completion = nullptr);
    // Replaces `fromView` by `toView` in its superview (or, with ShowHideTransitionViews, hides and shows).
    static void transitionFromView(const std::shared_ptr<View>& fromView, const std::shared_ptr<View>& toView,
                                   double duration, unsigned long options, const Completion& completion = nullptr);
    static void performWithoutAnimation(const Animations& actions);
    static void setAnimationsEnabled(bool enabled);
    [[nodiscard]] static bool areAnimationsEnabled();
    // Duration of the animation block being run (0 outside one).
    [[nodiscard]] static double inheritedAnimationDuration();
    // Number of view animations whose completion has not run yet.
    [[nodiscard]] static std::size_t pendingAnimationCount();

    // LayoutItem.
    [[nodiscard]] View* layoutOwningView() const override { return const_cast<View*>(this); }
    [[nodiscard]] std::string layoutItemDescription() const override;

protected:
    // For subclasses backed by another kind of layer.
    View(const Rect& frame, std::shared_ptr<Layer> layer);

private:
    friend class LayoutEngine;
    friend class Layer;

    void insertSubviewAt(const std::shared_ptr<View>& view, std::size_t index);
    void detachFromSuperview(bool notify);
    void setWindowRecursively(const std::shared_ptr<Window>& window);
    void geometryChanged(bool sizeChanged, Size oldSize);
    void resizeSubviews(Size oldSize);
    void tintChangedRecursively();
    void layoutSubtree(int depth, bool all);
    void markLayoutPending();
    [[nodiscard]] bool layoutVisitNeeded(std::uint64_t generation) const;
    [[nodiscard]] bool needsLayoutPass() const;
    void applyEngineFrames();
    void updateConstraintsSubtree();
    void noteSafeAreaChange();
    [[nodiscard]] Point convertToSuperview(Point p) const;
    [[nodiscard]] Point convertFromSuperview(Point p) const;

    std::shared_ptr<Layer> layer_;
    View* superview_ = nullptr;
    std::vector<std::shared_ptr<View>> subviews_;
    std::weak_ptr<Window> window_;
    std::weak_ptr<ViewDelegate> viewDelegate_;
    std::optional<Color> tintColor_;
    ViewTintAdjustmentMode tintAdjustmentMode_ = ViewTintAdjustmentModeAutomatic;
    ViewContentMode contentMode_ = ViewContentModeScaleToFill;
    std::shared_ptr<View> maskView_;
    long tag_ = 0;
    bool userInteractionEnabled_ = true;
    bool multipleTouchEnabled_ = false;
    bool exclusiveTouch_ = false;
    bool autoresizesSubviews_ = true;
    unsigned long autoresizingMask_ = ViewAutoresizingNone;
    bool needsLayout_ = true;
    // The layout pass visits only marked branches: layoutPending_ says something in this subtree asked for
    // layout or moved since the pass last visited it (set up to the root), layoutAll_ that this view's own
    // geometry changed so every view below is visited, layoutGeneration_ the constraint solution it last saw.
    bool layoutPending_ = true;
    bool layoutPendingBelow_ = true; // the same for a view below this one
    bool layoutAll_ = true;
    std::uint64_t layoutGeneration_ = ~std::uint64_t{0};
    bool needsUpdateConstraints_ = false;
    bool inLayout_ = false;
    bool translatesAutoresizing_ = true;
    std::vector<LayoutConstraintPtr> constraints_;
    LayoutPriority hugging_[2] = {LayoutPriorityDefaultLow, LayoutPriorityDefaultLow};
    LayoutPriority compression_[2] = {LayoutPriorityDefaultHigh, LayoutPriorityDefaultHigh};
    EdgeInsets layoutMargins_{8, 8, 8, 8};
    bool preservesSuperviewLayoutMargins_ = false;
    bool insetsLayoutMarginsFromSafeArea_ = true;
    std::optional<EdgeInsets> safeAreaInsetsOverride_;
    EdgeInsets lastSafeAreaInsets_;
    std::shared_ptr<LayoutGuide> layoutMarginsGuide_;
    std::shared_ptr<LayoutGuide> safeAreaLayoutGuide_;
    std::vector<std::shared_ptr<LayoutGuide>> layoutGuides_;
    std::string accessibilityIdentifier_;
    std::string accessibilityLabel_;
    std::string accessibilityHint_;
    std::string accessibilityValue_;
    AccessibilityTraits accessibilityTraits_ = AccessibilityTraitNone;
    bool isAccessibilityElement_ = false;
    bool accessibilityElementsHidden_ = false;
    bool accessibilityViewIsModal_ = false;
    TraitCollectionPtr overrideTraits_;
    std::vector<std::shared_ptr<GestureRecognizer>> gestureRecognizers_;
};

using ViewPtr = std::shared_ptr<View>;

} // namespace ui
