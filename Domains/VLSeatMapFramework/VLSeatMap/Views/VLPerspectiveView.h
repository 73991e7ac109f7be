#pragma once
// The view-from-section panel: what a seat in a listing's section sees, with the section's name over it.
// A tap grows it to its host's width and a second tap (or the clear button) shrinks it; while grown it
// turns with the device into a landscape picture over its host, and it offers the 360-degree seat view,
// through the host's delegate or by presenting the 360-degree screen itself. Built from its interface file
// (VLSeatViewResources::registerInterfaceFiles()). Main thread only.

#include "UIKit/Controllers/Device.h"
#include "UIKit/Controllers/GestureRecognizerDelegate.h"
#include "UIKit/Core/Geometry.h"
#include "UIKit/Core/Nib.h"
#include "UIKit/Core/View.h"

#include "Foundation/Core/Object.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ui {
class ActivityIndicatorView;
class Button;
class ImageView;
class Label;
class TapGestureRecognizer;
class ViewController;
} // namespace ui

class VLEvent;
class VLTicket;

// Posted with the panel as object when its picture cannot be shown; hosts hide the panel.
inline const std::string VLSeatViewFailed = "VLSeatViewFailed";

// The host's listener; every operation is optional.
class VLPerspectiveViewDelegate {
public:
    virtual ~VLPerspectiveViewDelegate() = default;
    // Whether the host takes 360-degree requests (sphereButtonPressed); without it the request is dropped.
    [[nodiscard]] virtual bool respondsToSphereButtonPressed() const { return false; }
    virtual void sphereButtonPressed(const std::shared_ptr<ns::Object>& sender, const std::string& sectionId) {}
    virtual void perspectiveViewWillClose() {}
    virtual void perspectiveViewDidGrow() {}
};

enum VLPerspectiveViewState : long {
    VLPerspectiveViewStateCompact = 0,
    VLPerspectiveViewStateGrown = 1,
    VLPerspectiveViewStateVROpened = 3,
};

class VLPerspectiveView : public ui::View,
                          public ui::GestureRecognizerDelegate,
                          public ui::NibAwakable,
                          private ui::NibLoadable<VLPerspectiveView> {
public:
    using Block = std::function<void()>;

    VLPerspectiveView();
    ~VLPerspectiveView() override;
    [[nodiscard]] std::string className() const override { return "VLPerspectiveView"; }

    static void registerInterfaceFile();

    // --- Sizes (points) ---
    [[nodiscard]] static ui::Size smallViewFromSectionImageSize() { return {195, 106}; }
    [[nodiscard]] static ui::Size mediumViewFromSectionImageSize() { return {500, 271}; }
    [[nodiscard]] static ui::Size largeViewFromSectionImageSize() { return {1000, 542}; }
    [[nodiscard]] static ui::Size size() { return mediumViewFromSectionImageSize(); }
    // (width - k) * 271 / 500 + k, with k = 2 for a border and 0 without.
    [[nodiscard]] static double heightForWidth(double width, bool withBorder);

    // --- Set-up by the host ---
    [[nodiscard]] bool noBorder() const { return noBorder_; }
    [[nodiscard]] bool shouldShowVROptions() const { return shouldShowVROptions_; }
    void setShouldShowVROptions(bool show) { shouldShowVROptions_ = show; }
    [[nodiscard]] std::shared_ptr<ui::ViewController> parentViewController() const {
        return parentViewController_.lock();
    }
    void setParentViewController(const std::shared_ptr<ui::ViewController>& controller) {
        parentViewController_ = controller;
    }
    [[nodiscard]] std::shared_ptr<VLPerspectiveViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<VLPerspectiveViewDelegate>& delegate) { delegate_ = delegate; }
    [[nodiscard]] double viewHeight() const { return viewHeight_; }
    void setViewHeight(double height) { viewHeight_ = height; }
    [[nodiscard]] std::shared_ptr<ui::View> containerView() const { return containerView_.lock(); }
    void setContainerView(const std::shared_ptr<ui::View>& view) { containerView_ = view; }
    [[nodiscard]] double tabBarHeight() const { return tabBarHeight_; }
    void setTabBarHeight(double height) { tabBarHeight_ = height; }
    [[nodiscard]] double borderWidth() const { return borderWidth_; }

    // --- Showing a section ---
    void showEvent(const std::shared_ptr<VLEvent>& event, const std::shared_ptr<VLTicket>& ticket,
                   bool shouldShowVROptions, Block success, Block failure);
    void showViewWithEventId(const std::optional<std::string>& eventId, const std::optional<std::string>& name,
                             const std::optional<std::string>& venueId, const std::optional<std::string>& venueConfigId,
                             const std::shared_ptr<VLTicket>& ticket, bool shouldShowVROptions, Block success,
                             Block failure);
    // The 360-degree view the delegate opened has closed.
    void VRViewDismissed();

    // --- Look ---
    void useMinimalDesign();
    void setNoBorder(bool noBorder);
    void useRoundedCorner(bool rounded);
    void showShadow(bool show);
    void showInnovationButtons(bool show);
    void showDisclaimer(bool show);
    void removeCloseButton();
    [[nodiscard]] long viewState() const { return viewState_; }
    void setViewState(long state);

    // --- Behaviour ---
    void growShrink();
    void rotateViewToOrientation(ui::DeviceOrientation orientation);
    void setupTapRecognizer();
    void sphereButtonPressed(const std::shared_ptr<ns::Object>& sender);
    void didClickClearButton(const std::shared_ptr<ns::Object>& sender);
    void orientationChanged();
    std::optional<bool> gestureRecognizerShouldReceiveTouch(ui::GestureRecognizer& recognizer,
                                                            const ui::Touch& touch) override;

    void awakeFromNib() override;

    // --- Outlets (set by the interface file) ---
    std::weak_ptr<ui::Button> clearButton;
    std::weak_ptr<ui::Button> sphereViewButton;
    std::weak_ptr<ui::View> disclaimerView;
    std::weak_ptr<ui::Label> disclaimerLabel;
    std::weak_ptr<ui::ImageView> disclaimerBackground;
    std::weak_ptr<ui::View> outlineContainer;
    std::weak_ptr<ui::ImageView> cardboxImage;
    std::weak_ptr<ui::ImageView> sight;
    std::weak_ptr<ui::Label> label;
    std::weak_ptr<ui::View> labelGradient;
    std::weak_ptr<ui::ActivityIndicatorView> spinner;

    [[nodiscard]] ui::DeviceOrientation lastOrientation() const { return lastOrientation_; }
    [[nodiscard]] const std::shared_ptr<ui::TapGestureRecognizer>& tapRecognizer() const { return tapRecognizer_; }
    [[nodiscard]] const std::optional<std::string>& venueId() const { return venueId_; }
    [[nodiscard]] const std::optional<std::string>& venueConfigId() const { return venueConfigId_; }
    [[nodiscard]] const std::optional<std::string>& eventId() const { return eventId_; }
    [[nodiscard]] const std::optional<std::string>& eventName() const { return eventName_; }
    [[nodiscard]] const std::optional<std::string>& sectionId() const { return sectionId_; }
    [[nodiscard]] ui::Rect originalPortraitFrame() const { return originalPortraitFrame_; }
    [[nodiscard]] ui::Rect origFrame() const { return origFrame_; }

private:
    void trackGrowShrink();
    void trackClose();
    void trackSphereFromPanel();

    bool noBorder_ = false;
    bool shouldShowVROptions_ = false;
    std::weak_ptr<ui::ViewController> parentViewController_;
    std::weak_ptr<VLPerspectiveViewDelegate> delegate_;
    double viewHeight_ = 0;
    std::weak_ptr<ui::View> containerView_;
    double tabBarHeight_ = 0;
    double borderWidth_ = 2;
    long viewState_ = VLPerspectiveViewStateCompact;
    ui::DeviceOrientation lastOrientation_ = ui::DeviceOrientationPortrait;
    std::shared_ptr<ui::TapGestureRecognizer> tapRecognizer_;
    std::optional<std::string> venueId_;
    std::optional<std::string> venueConfigId_;
    std::optional<std::string> eventId_;
    std::optional<std::string> eventName_;
    std::optional<std::string> sectionId_;
    ui::Rect originalPortraitFrame_;
    ui::Rect origFrame_;
    bool generatingOrientation_ = false;
};
