#pragma once
// A bubble with an arrow that points at a point, a rectangle or a view inside a holding view, showing any
// content view or an attributed string. It scales up from the arrow's tip, and leaves on a tap (unless
// switched off), after a time interval or on request, swelling briefly and shrinking into the tip.
// Placement keeps the arrow's side: a bubble that does not fit is shifted along that side, its arrow moved
// to keep pointing at the target, and placed unshifted as a last resort.

#include "Foundation/Dispatch/Timer.h"
#include "Foundation/IO/ObserverToken.h"
#include "UIKit/Controls/Control.h"
#include "UIKit/Core/AttributedString.h"
#include "UIKit/Core/ShapeLayer.h"
#include "UIKit/Core/View.h"

#include <memory>
#include <optional>
#include <vector>

enum VLToolTipArrowDirection : unsigned long {
    VLToolTipArrowDirectionUp = 0,    // bubble below the target
    VLToolTipArrowDirectionDown = 1,  // bubble above the target
    VLToolTipArrowDirectionLeft = 2,  // bubble right of the target
    VLToolTipArrowDirectionRight = 3, // bubble left of the target
};

inline const ui::EdgeInsets VLTooltipDefaultPadding{18, 24, 18, 24};
inline const ui::EdgeInsets VLTooltipDefaultMargin{10, 10, 10, 10};

class VLToolTip;

// Every callback is optional.
class VLToolTipDelegate {
public:
    virtual ~VLToolTipDelegate() = default;
    virtual void tooltipDidPresent(VLToolTip& tooltip) {}
    virtual void tooltipDidDismiss(VLToolTip& tooltip) {}
    virtual void tooltipWillBeTapped(VLToolTip& tooltip) {}
    virtual void tooltipWasTapped(VLToolTip& tooltip) {}
};

class VLToolTip : public ui::View {
public:
    explicit VLToolTip(const ui::Rect& frame = ui::Rect::zero());
    ~VLToolTip() override;
    [[nodiscard]] std::string className() const override { return "VLToolTip"; }

    // Makers (the content needs the tooltip to exist first).
    [[nodiscard]] static std::shared_ptr<VLToolTip> withContentView(const std::shared_ptr<ui::View>& contentView);
    // A multi-line label wrapping at the largest content width the view leaves (asserts on a null view).
    [[nodiscard]] static std::shared_ptr<VLToolTip> withAttributedString(const ui::AttributedString& text,
                                                                         const std::shared_ptr<ui::View>& sizedToView,
                                                                         const ui::EdgeInsets& padding,
                                                                         const ui::EdgeInsets& margin);
    [[nodiscard]] static std::shared_ptr<VLToolTip> withAttributedString(const ui::AttributedString& text,
                                                                         const std::shared_ptr<ui::View>& sizedToView);
    [[nodiscard]] static std::shared_ptr<VLToolTip> withAttributedString(const ui::AttributedString& text);

    // The content label's text when the content is a label.
    [[nodiscard]] std::optional<ui::AttributedString> attributedString() const;
    void setupContentView(const std::shared_ptr<ui::View>& contentView);
    [[nodiscard]] const std::shared_ptr<ui::View>& contentView() const { return contentView_; }

    // MARK: Presentation
    void presentFromRect(const ui::Rect& rect, const std::shared_ptr<ui::View>& inView, bool animated = true);
    void presentFromPoint(ui::Point point, const std::shared_ptr<ui::View>& inView, bool animated = true);
    void presentFromView(const std::shared_ptr<ui::View>& fromView, const std::shared_ptr<ui::View>& inView,
                         double margin, bool animated);
    void presentFromView(const std::shared_ptr<ui::View>& fromView, const std::shared_ptr<ui::View>& inView,
                         bool animated = true);
    void presentFromView(const std::shared_ptr<ui::View>& fromView, bool animated = true);
    // Follows the view: when its layer's position changes, the tooltip moves with it (see fromViewDidMove).
    void setupFromView(const std::shared_ptr<ui::View>& fromView);
    void stopObservingFromView();
    // A move of the observed view's layer position.
    void fromViewDidMove(ui::Point oldPosition, ui::Point newPosition);
    void presentFromNewPosition();

    // MARK: Dismissal
    void dismissAnimated(bool animated);
    void dismiss() { dismissAnimated(true); }
    void dismissInTimeInterval(double seconds, bool animated = true);
    void cancelDismissTimer();
    void didTap();

    // MARK: Geometry
    bool positionTooltipForArrowDirection(VLToolTipArrowDirection direction, const ui::Rect& rect,
                                          const std::shared_ptr<ui::View>& inView, bool force);
    void updateShapeLayer();
    void setFrameAnchorPoint(ui::Point anchor);
    void resizeContainerViewToContentSizeWithPadding();
    [[nodiscard]] ui::Size maximumContentViewSizeInView(const ui::View& view) const;
    [[nodiscard]] static ui::Size maximumContentViewSizeWithDefaultPaddingAndMarginsInView(const ui::View& view);
    [[nodiscard]] static ui::Size maximumContentViewSizeInView(const ui::View& view, const ui::EdgeInsets& padding,
                                                               const ui::EdgeInsets& margin);

    // MARK: Properties
    [[nodiscard]] std::shared_ptr<VLToolTipDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<VLToolTipDelegate> delegate) { delegate_ = std::move(delegate); }
    [[nodiscard]] bool isShowing() const { return isShowing_; }
    [[nodiscard]] bool isAnimating() const { return isAnimating_; }
    [[nodiscard]] bool scrollViewParentClipsToContentSize() const { return scrollViewParentClipsToContentSize_; }
    void setScrollViewParentClipsToContentSize(bool value) { scrollViewParentClipsToContentSize_ = value; }
    [[nodiscard]] const ui::Color& color() const { return color_; }
    void setColor(const ui::Color& color) { color_ = color; }
    [[nodiscard]] const ui::Color& borderColor() const { return borderColor_; }
    void setBorderColor(const ui::Color& color);
    [[nodiscard]] const ui::EdgeInsets& padding() const { return padding_; }
    void setPadding(const ui::EdgeInsets& padding) { padding_ = padding; }
    [[nodiscard]] double arrowHeight() const { return arrowHeight_; }
    void setArrowHeight(double height) { arrowHeight_ = height; }
    [[nodiscard]] double cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(double radius) { cornerRadius_ = radius; }
    [[nodiscard]] double arrowMargin() const { return arrowMargin_; }
    void setArrowMargin(double margin) { arrowMargin_ = margin; }
    [[nodiscard]] const ui::EdgeInsets& margin() const { return margin_; }
    void setMargin(const ui::EdgeInsets& margin) { margin_ = margin; }
    [[nodiscard]] bool attachedToView() const { return attachedToView_; }
    void setAttachedToView(bool attached) { attachedToView_ = attached; }
    [[nodiscard]] bool hasShadow() const { return hasShadow_; }
    void setHasShadow(bool hasShadow);
    [[nodiscard]] bool dismissesOnTap() const { return dismissesOnTap_; }
    void setDismissesOnTap(bool value) { dismissesOnTap_ = value; }
    // In order of priority; placement itself keeps to arrowDirection.
    [[nodiscard]] const std::vector<VLToolTipArrowDirection>& permittedArrowDirections() const {
        return permittedArrowDirections_;
    }
    void setPermittedArrowDirections(std::vector<VLToolTipArrowDirection> directions) {
        permittedArrowDirections_ = std::move(directions);
    }
    [[nodiscard]] VLToolTipArrowDirection arrowDirection() const { return arrowDirection_; }
    void setArrowDirection(VLToolTipArrowDirection direction) { arrowDirection_ = direction; }
    [[nodiscard]] double arrowOffset() const { return arrowOffset_; }
    void setArrowOffset(double offset);
    [[nodiscard]] const std::shared_ptr<ui::Control>& containerView() const { return containerView_; }
    [[nodiscard]] const std::shared_ptr<ui::ShapeLayer>& shapeLayer() const { return shapeLayer_; }
    [[nodiscard]] const std::shared_ptr<ui::View>& fromView() const { return fromView_; }
    [[nodiscard]] const std::shared_ptr<ns::Timer>& dismissTimer() const { return dismissTimer_; }

    // Scale-up and scale-down run on the spring engine, under one key of the layer.
    static constexpr double kSpringSpeed = 14;
    static constexpr double kSpringBounciness = 7;
    static constexpr double kDismissStageDuration = 0.1;
    static inline const std::string kAnimationKey = "size";

private:
    void cleanupForDismissal();
    void stopAnimations();

    std::weak_ptr<VLToolTipDelegate> delegate_;
    std::shared_ptr<ui::View> contentView_;
    bool isShowing_ = false;
    bool scrollViewParentClipsToContentSize_ = false;
    ui::Color color_ = ui::Color::whiteColor();
    ui::Color borderColor_ = ui::Color::clearColor();
    ui::EdgeInsets padding_ = VLTooltipDefaultPadding;
    double arrowHeight_ = 5;
    double cornerRadius_ = 2;
    double arrowMargin_ = 5;
    ui::EdgeInsets margin_ = VLTooltipDefaultMargin;
    bool attachedToView_ = true;
    bool hasShadow_ = false;
    bool dismissesOnTap_ = true;
    std::vector<VLToolTipArrowDirection> permittedArrowDirections_{
        VLToolTipArrowDirectionDown, VLToolTipArrowDirectionUp, VLToolTipArrowDirectionRight,
        VLToolTipArrowDirectionLeft};
    VLToolTipArrowDirection arrowDirection_ = VLToolTipArrowDirectionDown;
    std::shared_ptr<ui::View> fromView_;
    std::weak_ptr<ui::View> inView_;
    std::weak_ptr<ui::View> observedView_;
    ns::ObserverToken positionObservation_;
    std::shared_ptr<ui::Control> containerView_;
    std::shared_ptr<ui::ShapeLayer> shapeLayer_;
    bool isAnimating_ = false;
    // Bumped by every presentation and dismissal: an animation's completion from before does nothing.
    unsigned long animationGeneration_ = 0;
    double arrowOffset_ = 0;
    std::shared_ptr<ns::Timer> dismissTimer_;
};
