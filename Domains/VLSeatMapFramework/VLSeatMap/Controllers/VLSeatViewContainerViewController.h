#pragma once
// The full-screen, landscape-only screen that lets a buyer look around from one section: it loads the
// section's 360-degree picture with the loading view up, then shows the seat view in 360-degree or stereo
// mode; a button bottom right switches the mode, one top right closes the screen.

#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Core/Image.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {
class Button;
}
class VLVRLoadingView;
class VLVRSeatViewController;

// The size of the 360-degree pictures, points.
inline constexpr double MapImageWidth = 3072;
inline constexpr double MapImageHeight = 1536;

// Told when the 360-degree screen closes.
class VLVRSeatViewControllerDelegate {
public:
    virtual ~VLVRSeatViewControllerDelegate() = default;
    virtual void VRViewDismissed() = 0;
};

class VLSeatViewContainerViewController : public ui::ViewController {
public:
    // An absent event id is kept as an empty one.
    [[nodiscard]] static std::shared_ptr<VLSeatViewContainerViewController>
    initWithVenueId(const std::optional<std::string>& venueId, const std::optional<std::string>& venueConfigId,
                    const std::optional<std::string>& sectionId, bool useVR, const std::optional<std::string>& eventId);
    [[nodiscard]] std::string className() const override { return "VLSeatViewContainerViewController"; }

    [[nodiscard]] bool vrModeEnabled() const { return vrModeEnabled_; }
    [[nodiscard]] std::shared_ptr<VLVRSeatViewControllerDelegate> seatViewDelegate() const {
        return seatViewDelegate_.lock();
    }
    void setSeatViewDelegate(const std::shared_ptr<VLVRSeatViewControllerDelegate>& delegate) {
        seatViewDelegate_ = delegate;
    }
    [[nodiscard]] std::shared_ptr<VLVRLoadingView> loader() const { return loader_.lock(); }
    [[nodiscard]] std::shared_ptr<VLVRSeatViewController> seatController() const { return seatController_.lock(); }
    [[nodiscard]] const std::optional<std::string>& venueId() const { return venueId_; }
    [[nodiscard]] const std::optional<std::string>& venueConfigId() const { return venueConfigId_; }
    [[nodiscard]] const std::optional<std::string>& sectionId() const { return sectionId_; }
    [[nodiscard]] const std::string& eventId() const { return eventId_; }
    [[nodiscard]] const std::shared_ptr<ui::Image>& venueImage() const { return venueImage_; }
    [[nodiscard]] const std::shared_ptr<ui::Button>& closeButton() const { return closeButton_; }
    [[nodiscard]] const std::shared_ptr<ui::Button>& switchModeButton() const { return switchModeButton_; }

    // The UI kit's navigation controller hides its bar for this screen.
    [[nodiscard]] bool shouldUseCustomHeader() const { return true; }

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    [[nodiscard]] bool prefersStatusBarHidden() const override { return true; }
    [[nodiscard]] unsigned long supportedInterfaceOrientations() const override;
    [[nodiscard]] ui::InterfaceOrientation preferredInterfaceOrientationForPresentation() const override;
    [[nodiscard]] bool shouldAutorotate() const override { return false; }

    void closeButtonPressed();
    void switchModeButtonPressed();

    void setupUI();
    void setupVenueImage();
    void addLoader();
    void removeLoader();
    void addSeatController();
    void addCardboardButton();
    void setupSwitchModeButtonImage();
    void addTrackingOnLoading();
    void addTrackingOnPageLoad();
    void addTrackingOnSwitchClick();

private:
    [[nodiscard]] std::string modeWord() const { return vrModeEnabled_ ? "3D" : "360"; }
    [[nodiscard]] std::shared_ptr<VLVRSeatViewController> makeSeatController();

    bool vrModeEnabled_ = false;
    std::weak_ptr<VLVRSeatViewControllerDelegate> seatViewDelegate_;
    std::weak_ptr<VLVRLoadingView> loader_;
    std::weak_ptr<VLVRSeatViewController> seatController_;
    std::optional<std::string> venueId_;
    std::optional<std::string> venueConfigId_;
    std::optional<std::string> sectionId_;
    std::string eventId_;
    std::shared_ptr<ui::Image> venueImage_;
    std::shared_ptr<ui::Button> closeButton_;
    std::shared_ptr<ui::Button> switchModeButton_;
};
