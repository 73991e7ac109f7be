#include "VLSeatMap/Controllers/VLSeatViewContainerViewController.h"

#include "VLSeatMap/Controllers/VLVRSeatViewController.h"
#include "VLSeatMap/VLSeatMapImageUtilities.h"
#include "VLSeatMap/VLSeatViewResources.h"
#include "VLSeatMap/Views/VLVRLoadingView.h"

#include "VLTracking/Models/VLTrackingClient.h"
#include "VLTracking/VLTrackingConstants.h"

#include "Foundation/Core/Format.h"
#include "UIKit/Controllers/Application.h"
#include "UIKit/Controllers/ApplicationDelegate.h"
#include "UIKit/Controllers/Device.h"
#include "UIKit/Controls/Bindings.h"
#include "UIKit/Controls/Button.h"

#include <algorithm>

namespace {
constexpr double kCloseButtonSize = 50;
constexpr double kSwitchButtonSize = 40;
constexpr double kEdgeMargin = 10;
} // namespace

std::shared_ptr<VLSeatViewContainerViewController> VLSeatViewContainerViewController::initWithVenueId(
    const std::optional<std::string>& venueId, const std::optional<std::string>& venueConfigId,
    const std::optional<std::string>& sectionId, bool useVR, const std::optional<std::string>& eventId) {
    auto screen = std::make_shared<VLSeatViewContainerViewController>();
    screen->venueId_ = venueId;
    screen->venueConfigId_ = venueConfigId;
    screen->sectionId_ = sectionId;
    screen->vrModeEnabled_ = useVR;
    screen->eventId_ = eventId.value_or("");
    return screen;
}

void VLSeatViewContainerViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    setupUI();
    setupVenueImage();
}

void VLSeatViewContainerViewController::setupUI() {
    const auto root = view();
    root->setBackgroundColor(ui::Color::blackColor());
    closeButton_ = ui::Button::buttonWithType(ui::ButtonTypeCustom);
    closeButton_->setFrame(
        {root->bounds().size.width - kEdgeMargin - kCloseButtonSize, kEdgeMargin, kCloseButtonSize, kCloseButtonSize});
    closeButton_->setAutoresizingMask(ui::ViewAutoresizingFlexibleRightMargin | ui::ViewAutoresizingFlexibleTopMargin);
    closeButton_->setImage(VLSeatViewResources::imageNamed("button_clear"), ui::ControlStateNormal);
    closeButton_->setAccessibilityIdentifier("SeatViewCloseButton");
    ui::onTap(*closeButton_, this, [](VLSeatViewContainerViewController& self) { self.closeButtonPressed(); });
    root->addSubview(closeButton_);
    addLoader();
}

void VLSeatViewContainerViewController::addLoader() {
    const auto size = view()->bounds().size;
    // The view may still have its portrait size here (then width and height swap); the screen shows in
    // landscape, so a view that already has its landscape size keeps it.
    auto loader = std::make_shared<VLVRLoadingView>(
        ui::Rect{0, 0, std::max(size.width, size.height), std::min(size.width, size.height)});
    loader->setAutoresizingMask(ui::ViewAutoresizingFlexibleWidth | ui::ViewAutoresizingFlexibleHeight);
    loader->setAccessibilityIdentifier("VRLoadingView");
    // Below the close button, so the screen can be closed while it loads (or when it never will).
    if (closeButton_) {
        view()->insertSubviewBelowSubview(loader, closeButton_);
    } else {
        view()->addSubview(loader);
    }
    loader_ = loader;
    addTrackingOnLoading();
}

void VLSeatViewContainerViewController::removeLoader() {
    if (auto loader = loader_.lock()) {
        loader->removeFromSuperview();
    }
    loader_.reset();
}

void VLSeatViewContainerViewController::setupVenueImage() {
    const auto present = [](const std::optional<std::string>& text) { return text && !text->empty(); };
    if (!present(venueId_) || !present(venueConfigId_) || !present(sectionId_)) {
        return;
    }
    std::weak_ptr<VLSeatViewContainerViewController> weak =
        std::static_pointer_cast<VLSeatViewContainerViewController>(ui::self<ui::ViewController>(this));
    VLSeatMapImageUtilities::getSeatImageWithVenueId(
        venueId_, venueConfigId_, sectionId_, {MapImageWidth, MapImageHeight},
        [weak](const std::shared_ptr<ui::Image>& image) {
            if (auto self = weak.lock()) {
                self->venueImage_ = image;
                self->addSeatController();
                self->removeLoader();
            }
        },
        [weak](const ns::ErrorPtr&) {
            if (auto self = weak.lock()) {
                self->removeLoader();
            }
        });
}

std::shared_ptr<VLVRSeatViewController> VLSeatViewContainerViewController::makeSeatController() {
    auto seat = VLVRSeatViewController::initWithVenueImage(venueImage_, vrModeEnabled_);
    seat->view()->setFrame(view()->bounds());
    seat->view()->setAccessibilityIdentifier("SeatView");
    return seat;
}

void VLSeatViewContainerViewController::addSeatController() {
    auto seat = makeSeatController();
    view()->insertSubviewBelowSubview(seat->view(), closeButton_);
    addChildViewController(seat);
    seat->didMoveToParentViewController(ui::self<ui::ViewController>(this));
    seatController_ = seat;
    addCardboardButton();
    addTrackingOnPageLoad();
}

void VLSeatViewContainerViewController::addCardboardButton() {
    const auto bounds = view()->bounds();
    switchModeButton_ = ui::Button::buttonWithType(ui::ButtonTypeCustom);
    switchModeButton_->setFrame({bounds.size.width - kEdgeMargin - kSwitchButtonSize,
                                 bounds.size.height - kEdgeMargin - kSwitchButtonSize, kSwitchButtonSize,
                                 kSwitchButtonSize});
    switchModeButton_->setAutoresizingMask(ui::ViewAutoresizingFlexibleLeftMargin |
                                           ui::ViewAutoresizingFlexibleTopMargin);
    switchModeButton_->setAccessibilityIdentifier("SeatViewSwitchModeButton");
    setupSwitchModeButtonImage();
    ui::onTap(*switchModeButton_, this,
              [](VLSeatViewContainerViewController& self) { self.switchModeButtonPressed(); });
    view()->addSubview(switchModeButton_);
}

void VLSeatViewContainerViewController::setupSwitchModeButtonImage() {
    if (switchModeButton_) {
        // The image names the mode the button switches to.
        switchModeButton_->setImage(VLSeatViewResources::imageNamed(vrModeEnabled_ ? "360" : "Cardboard"),
                                    ui::ControlStateNormal);
    }
}

void VLSeatViewContainerViewController::viewDidAppear(bool animated) {
    ui::ViewController::viewDidAppear(animated);
    const auto bounds = view()->bounds();
    if (closeButton_) {
        auto frame = closeButton_->frame();
        frame.origin = {bounds.size.width - kEdgeMargin - frame.size.width, kEdgeMargin};
        closeButton_->setFrame(frame);
    }
    if (switchModeButton_) {
        auto frame = switchModeButton_->frame();
        frame.origin = {bounds.size.width - kEdgeMargin - frame.size.width,
                        bounds.size.height - kEdgeMargin - frame.size.height};
        switchModeButton_->setFrame(frame);
    }
    if (auto loader = loader_.lock()) {
        loader->startAnimation();
    }
}

unsigned long VLSeatViewContainerViewController::supportedInterfaceOrientations() const {
    return ui::InterfaceOrientationMaskLandscapeLeft | ui::InterfaceOrientationMaskLandscapeRight;
}

ui::InterfaceOrientation VLSeatViewContainerViewController::preferredInterfaceOrientationForPresentation() const {
    const auto statusBar = ui::Application::sharedApplication()->statusBarOrientation();
    if (statusBar == ui::InterfaceOrientationLandscapeLeft || statusBar == ui::InterfaceOrientationLandscapeRight) {
        return statusBar;
    }
    return ui::Device::currentDevice()->orientation() == ui::DeviceOrientationLandscapeLeft
               ? ui::InterfaceOrientationLandscapeRight
               : ui::InterfaceOrientationLandscapeLeft;
}

void VLSeatViewContainerViewController::switchModeButtonPressed() {
    vrModeEnabled_ = !vrModeEnabled_;
    setupSwitchModeButtonImage();
    if (auto current = seatController_.lock()) {
        current->view()->removeFromSuperview();
        current->removeFromParentViewController();
    }
    auto seat = makeSeatController();
    addChildViewController(seat);
    view()->insertSubview(seat->view(), 0);
    seat->didMoveToParentViewController(ui::self<ui::ViewController>(this));
    seatController_ = seat;
    addTrackingOnSwitchClick();
    addTrackingOnPageLoad();
}

void VLSeatViewContainerViewController::closeButtonPressed() {
    if (auto delegate = seatViewDelegate()) {
        delegate->VRViewDismissed();
    }
    dismiss(true);
}

// MARK: Tracking

void VLSeatViewContainerViewController::addTrackingOnLoading() {
    VLTrackingClient::sharedClient()->queueImpressionByKey(
        "", ns::Value::object({
                {kTrackingProp11, "Event"},
                {kTrackingProp61, ns::format("Page view: Loading %@ Seat view", modeWord())},
                {kTrackingProp62, "Loading Seat View"},
                {kTrackingProp63, "Loading Seat View"},
                {kTrackingPageName, "Loading Seat View"},
                {kTrackingProducts, eventId_},
            }));
}

void VLSeatViewContainerViewController::addTrackingOnPageLoad() {
    VLTrackingClient::sharedClient()->queueImpressionByKey(
        "", ns::Value::object({
                {kTrackingProp1, "Seat View"},
                {kTrackingProp11, "Seat View"},
                {kTrackingProp61, ns::format("Page view: %@ Seat view", modeWord())},
                {kTrackingProp62, "Seat View"},
                {kTrackingProp63, "Seat View"},
                {kTrackingPageName, ns::format("%@ Seat view", modeWord())},
                {kTrackingProducts, eventId_},
            }));
}

void VLSeatViewContainerViewController::addTrackingOnSwitchClick() {
    // Recorded after the switch: the new mode's word in prop61, the previous one's in the page name.
    const std::string previous = vrModeEnabled_ ? "360" : "3D";
    VLTrackingClient::sharedClient()->queueImpressionByKey(
        "", ns::Value::object({
                {kTrackingProp1, "Seat View"},
                {kTrackingProp11, "Seat View"},
                {kTrackingProp61, ns::format("click: %@ Seat view", modeWord())},
                {kTrackingProp62, "Seat View"},
                {kTrackingProp63, "Seat View"},
                {kTrackingPageName, ns::format("%@ Seat view", previous)},
            }));
}
