#include "SeatViewTestSupport.h"

#include "VLSeatMap/Controllers/VLSeatViewContainerViewController.h"
#include "VLSeatMap/Controllers/VLVRSeatViewController.h"
#include "VLSeatMap/Views/VLVRLoadingView.h"

#include "StereoViewer/GLView.h"

#include "UIKit/Controllers/Application.h"
#include "UIKit/Controllers/ApplicationDelegate.h"
#include "UIKit/Controllers/DeviceProfile.h"
#include "UIKit/Controllers/Window.h"
#include "UIKit/Controls/Button.h"
#include "UIKit/Testing/UITesting.h"

using namespace seatviewtest;

namespace {

struct Closer : VLVRSeatViewControllerDelegate {
    int dismissed = 0;
    void VRViewDismissed() override { ++dismissed; }
};

// The plain screen the 360-degree screen is presented from.
class Presenter : public ui::ViewController {};

std::vector<ns::Value> withProp61Prefix(const std::string& prefix) {
    std::vector<ns::Value> out;
    for (const auto& sent : impressions()) {
        if (sent["prop61"].stringValue().rfind(prefix, 0) == 0) {
            out.push_back(sent);
        }
    }
    return out;
}

class VLSeatViewContainerTest : public SeatViewTest {
protected:
    // Presents the screen from a landscape window and runs `body` once it is up.
    void present(const std::shared_ptr<VLSeatViewContainerViewController>& screen,
                 const std::function<void(Presenter&)>& body) {
        auto presenter = std::make_shared<Presenter>();
        ui::testing::runScreen(ui::DeviceProfile::phone(ui::DeviceOrientationLandscapeLeft), presenter,
                               [&](const std::shared_ptr<ui::Window>&) {
                                   presenter->present(screen, false);
                                   ui::testing::waitForAnimations(1);
                                   body(*presenter);
                               });
    }
    static bool waitForSeat(const std::shared_ptr<VLSeatViewContainerViewController>& screen) {
        return waitFor([&] { return screen->seatController() != nullptr; });
    }
};

} // namespace

TEST_F(VLSeatViewContainerTest, SwitchesBetweenThe360AndTheStereoView) {
    auto screen = VLSeatViewContainerViewController::initWithVenueId("7001", "cfg-9", "101", false, "9001");
    present(screen, [&](Presenter&) {
        ASSERT_TRUE(waitForSeat(screen));
        EXPECT_EQ(screen->loader(), nullptr);
        ASSERT_TRUE(screen->venueImage());
        const auto first = screen->seatController();
        EXPECT_FALSE(first->isVRModeEnabled());
        ASSERT_TRUE(screen->switchModeButton());
        EXPECT_EQ(screen->switchModeButton()->imageForState(ui::ControlStateNormal),
                  ui::Image::imageNamed("Cardboard"));
        EXPECT_TRUE(waitFor([&] { return first->frameCount() > 0; }, 5)) << first->contextError();

        const auto loading = withProp61Prefix("Page view: Loading");
        ASSERT_EQ(loading.size(), 1u);
        EXPECT_EQ(loading[0]["prop61"].stringValue(), "Page view: Loading 360 Seat view");
        EXPECT_EQ(loading[0]["pageName"].stringValue(), "Loading Seat View");
        EXPECT_EQ(loading[0]["prop11"].stringValue(), "Event");
        EXPECT_EQ(loading[0]["products"].stringValue(), "9001");
        const auto page = withProp61Prefix("Page view: 360");
        ASSERT_EQ(page.size(), 1u);
        EXPECT_EQ(page[0]["pageName"].stringValue(), "360 Seat view");
        EXPECT_EQ(page[0]["prop1"].stringValue(), "Seat View");

        TealiumHelper::shared()->tracker().clearRecorded();
        ASSERT_TRUE(ui::testing::tap("SeatViewSwitchModeButton"));
        EXPECT_TRUE(screen->vrModeEnabled());
        const auto second = screen->seatController();
        ASSERT_TRUE(second);
        EXPECT_NE(second, first);
        EXPECT_TRUE(second->isVRModeEnabled());
        EXPECT_EQ(screen->childViewControllers().size(), 1u);
        EXPECT_EQ(screen->view()->subviews().front(), second->view()) << "behind both buttons";
        EXPECT_EQ(screen->switchModeButton()->imageForState(ui::ControlStateNormal), ui::Image::imageNamed("360"));
        const auto sent = impressions();
        ASSERT_EQ(sent.size(), 2u);
        EXPECT_EQ(sent[0]["prop61"].stringValue(), "click: 3D Seat view");
        EXPECT_EQ(sent[0]["pageName"].stringValue(), "360 Seat view");
        EXPECT_FALSE(sent[0].contains("products"));
        EXPECT_EQ(sent[1]["prop61"].stringValue(), "Page view: 3D Seat view");
        EXPECT_EQ(sent[1]["pageName"].stringValue(), "3D Seat view");
        EXPECT_TRUE(waitFor([&] { return second->frameCount() > 0; }, 5));

        ASSERT_TRUE(ui::testing::tap("SeatViewSwitchModeButton"));
        EXPECT_FALSE(screen->seatController()->isVRModeEnabled());
    });
}

TEST_F(VLSeatViewContainerTest, AbsentEventIdIsSentEmpty) {
    auto screen = VLSeatViewContainerViewController::initWithVenueId("7001", "cfg-9", "101", true, std::nullopt);
    EXPECT_EQ(screen->eventId(), "");
    present(screen, [&](Presenter&) {
        ASSERT_TRUE(waitForSeat(screen));
        const auto page = withProp61Prefix("Page view: 3D");
        ASSERT_EQ(page.size(), 1u);
        EXPECT_EQ(page[0]["products"].stringValue(), "");
        EXPECT_EQ(screen->switchModeButton()->imageForState(ui::ControlStateNormal), ui::Image::imageNamed("360"));
    });
}

TEST_F(VLSeatViewContainerTest, PicturesThatCannotBeHad) {
    // A missing id: no request, and the loading view stays until the screen closes.
    auto noSection = VLSeatViewContainerViewController::initWithVenueId("7001", "cfg-9", std::nullopt, false, "9001");
    present(noSection, [&](Presenter& presenter) {
        settle(0.3);
        EXPECT_NE(noSection->loader(), nullptr);
        EXPECT_EQ(VLSeatMapImageUtilities::sectionViewDownloadCount(), 0);
        ASSERT_TRUE(ui::testing::tap("SeatViewCloseButton")) << "the close button stays above the loading view";
        ui::testing::waitForAnimations(1);
        EXPECT_EQ(presenter.presentedViewController(), nullptr);
    });
    // A failed picture: the loading view goes, the screen stays black with its close button only.
    auto missing = VLSeatViewContainerViewController::initWithVenueId("7001", "cfg-9", "missing", false, "9001");
    auto closer = std::make_shared<Closer>();
    missing->setSeatViewDelegate(closer);
    present(missing, [&](Presenter& presenter) {
        EXPECT_TRUE(waitFor([&] { return missing->loader() == nullptr; }));
        EXPECT_EQ(missing->seatController(), nullptr);
        EXPECT_EQ(missing->switchModeButton(), nullptr);
        ASSERT_TRUE(ui::testing::tap("SeatViewCloseButton"));
        ui::testing::waitForAnimations(2);
        EXPECT_EQ(closer->dismissed, 1);
        EXPECT_EQ(presenter.presentedViewController(), nullptr);
    });
}

TEST_F(VLSeatViewContainerTest, LandscapeOnly) {
    auto screen = VLSeatViewContainerViewController::initWithVenueId("7001", "cfg-9", std::nullopt, false, "9001");
    EXPECT_EQ(screen->supportedInterfaceOrientations(),
              ui::InterfaceOrientationMaskLandscapeLeft | ui::InterfaceOrientationMaskLandscapeRight);
    EXPECT_FALSE(screen->shouldAutorotate());
    EXPECT_TRUE(screen->prefersStatusBarHidden());
    EXPECT_TRUE(screen->shouldUseCustomHeader());

    struct Case {
        ui::InterfaceOrientation statusBar;
        ui::DeviceOrientation device;
        ui::InterfaceOrientation presented;
    };
    for (const auto& c : std::vector<Case>{
             {ui::InterfaceOrientationPortrait, ui::DeviceOrientationLandscapeLeft,
              ui::InterfaceOrientationLandscapeRight},
             {ui::InterfaceOrientationPortrait, ui::DeviceOrientationLandscapeRight,
              ui::InterfaceOrientationLandscapeLeft},
             {ui::InterfaceOrientationPortrait, ui::DeviceOrientationPortrait, ui::InterfaceOrientationLandscapeLeft},
             {ui::InterfaceOrientationLandscapeRight, ui::DeviceOrientationLandscapeRight,
              ui::InterfaceOrientationLandscapeRight}}) {
        ui::Application::sharedApplication()->setStatusBarOrientation(c.statusBar);
        ui::Device::currentDevice()->setOrientation(c.device);
        EXPECT_EQ(screen->preferredInterfaceOrientationForPresentation(), c.presented)
            << "status bar " << c.statusBar << ", device " << c.device;
    }
    ui::Application::sharedApplication()->setStatusBarOrientation(ui::InterfaceOrientationPortrait);
    ui::Device::currentDevice()->setOrientation(ui::DeviceOrientationPortrait);

    // Loaded while the view still has its portrait size, the loading view takes the landscape one.
    auto fresh = VLSeatViewContainerViewController::initWithVenueId("7001", "cfg-9", std::nullopt, false, "9001");
    fresh->loadViewIfNeeded();
    const auto bounds = fresh->view()->bounds();
    ASSERT_TRUE(fresh->loader());
    EXPECT_EQ(fresh->loader()->frame(), (ui::Rect{0, 0, bounds.size.height, bounds.size.width}));
    EXPECT_EQ(fresh->closeButton()->frame().size, (ui::Size{50, 50}));
}
