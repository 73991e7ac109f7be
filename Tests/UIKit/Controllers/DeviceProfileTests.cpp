// Device profiles set screen, scale, safe area, idiom and size classes together, and come back undone.

#include "Foundation/Core/SharedState.h"
#include "UIKit/Controllers/Device.h"
#include "UIKit/Controllers/DeviceProfile.h"
#include "UIKit/Controllers/Screen.h"
#include "UIKit/Controllers/Window.h"
#include "UIKit/Testing/UITesting.h"

#include <gtest/gtest.h>

using namespace ui;

namespace {

class DeviceProfileTests : public ::testing::Test {
protected:
    void TearDown() override {
        DeviceProfile::resetToDefault();
        Window::resetWindowsForTesting();
    }
};

} // namespace

TEST_F(DeviceProfileTests, EachProfileSetsTheWholeMachine) {
    struct Case {
        DeviceProfile profile;
        Size screen;
        double scale;
        EdgeInsets safeArea;
        UserInterfaceIdiom idiom;
        UserInterfaceSizeClass horizontal;
        UserInterfaceSizeClass vertical;
    };
    const auto C = UserInterfaceSizeClassCompact;
    const auto R = UserInterfaceSizeClassRegular;
    const auto landscape = DeviceOrientationLandscapeLeft;
    for (const Case& c : {
             Case{DeviceProfile::smallPhone(), {375, 667}, 2, {20, 0, 0, 0}, UserInterfaceIdiomPhone, C, R},
             Case{DeviceProfile::smallPhone(landscape), {667, 375}, 2, {}, UserInterfaceIdiomPhone, C, C},
             Case{DeviceProfile::phone(), {390, 844}, 3, {47, 0, 34, 0}, UserInterfaceIdiomPhone, C, R},
             Case{DeviceProfile::phone(landscape), {844, 390}, 3, {0, 47, 21, 47}, UserInterfaceIdiomPhone, C, C},
             Case{DeviceProfile::largePhone(), {430, 932}, 3, {59, 0, 34, 0}, UserInterfaceIdiomPhone, C, R},
             Case{DeviceProfile::largePhone(landscape), {932, 430}, 3, {0, 59, 21, 59}, UserInterfaceIdiomPhone, R, C},
             Case{DeviceProfile::tablet(), {820, 1180}, 2, {24, 0, 20, 0}, UserInterfaceIdiomPad, R, R},
             Case{DeviceProfile::tablet(landscape), {1180, 820}, 2, {24, 0, 20, 0}, UserInterfaceIdiomPad, R, R},
         }) {
        SCOPED_TRACE(c.profile.name);
        c.profile.apply();
        EXPECT_EQ(Screen::mainScreen()->bounds(), Rect({0, 0}, c.screen));
        EXPECT_EQ(Screen::mainScreen()->scale(), c.scale);
        EXPECT_EQ(Device::currentDevice()->userInterfaceIdiom(), c.idiom);
        EXPECT_EQ(Device::currentDevice()->orientation(), c.profile.orientation);
        const auto traits = TraitCollection::current();
        EXPECT_EQ(traits->userInterfaceIdiom, c.idiom);
        EXPECT_EQ(traits->horizontalSizeClass, c.horizontal);
        EXPECT_EQ(traits->verticalSizeClass, c.vertical);
        EXPECT_EQ(traits->displayScale, c.scale);
        // A window made now fills the screen with its safe area.
        auto window = std::make_shared<Window>();
        EXPECT_EQ(window->bounds().size, c.screen);
        EXPECT_EQ(window->safeAreaInsets(), c.safeArea);
        EXPECT_EQ(DeviceProfile::current().name, c.profile.name);
    }
}

TEST_F(DeviceProfileTests, RunScreenRestoresTheProfileAndKeyWindowAfterEvenWhenTheBodyThrows) {
    auto appWindow = std::make_shared<Window>();
    appWindow->makeKeyAndVisible();
    auto screen = std::make_shared<ViewController>();
    std::shared_ptr<Window> seen;
    EXPECT_THROW(ui::testing::runScreen(DeviceProfile::tablet(DeviceOrientationLandscapeRight), screen,
                                        [&](const std::shared_ptr<Window>& window) {
                                            seen = window;
                                            EXPECT_TRUE(window->isKeyWindow());
                                            EXPECT_EQ(screen->view()->frame(), Rect(0, 0, 1180, 820));
                                            EXPECT_EQ(screen->traitCollection()->userInterfaceIdiom,
                                                      UserInterfaceIdiomPad);
                                            throw std::runtime_error("a failing check");
                                        }),
                 std::runtime_error);
    EXPECT_EQ(DeviceProfile::current().name, "phone.portrait");
    EXPECT_EQ(Screen::mainScreen()->bounds(), Rect(0, 0, 390, 844));
    EXPECT_EQ(TraitCollection::current()->userInterfaceIdiom, UserInterfaceIdiomPhone);
    EXPECT_TRUE(appWindow->isKeyWindow());
    EXPECT_EQ(seen->rootViewController(), nullptr);
    EXPECT_FALSE(screen->isAppeared());

    {
        ScopedDeviceProfile small(DeviceProfile::smallPhone());
        {
            ScopedDeviceProfile tablet(DeviceProfile::tablet());
            EXPECT_EQ(Screen::mainScreen()->scale(), 2);
        }
        EXPECT_EQ(DeviceProfile::current().name, "smallPhone.portrait") << "scopes nest";
    }
    EXPECT_EQ(DeviceProfile::current().name, "phone.portrait");
}

// The state reset between tests puts back the built-in phone's screen; the profile it names goes with it, or a
// later scope would restore the dropped profile's screen.
TEST_F(DeviceProfileTests, SharedStateResetForgetsTheAppliedProfile) {
    DeviceProfile::tablet().apply();
    ns::SharedState::resetAll();
    EXPECT_EQ(DeviceProfile::current().name, "phone.portrait");
    EXPECT_EQ(Screen::mainScreen()->bounds(), Rect(0, 0, 390, 844));
    EXPECT_EQ(Screen::mainScreen()->safeAreaInsets(), EdgeInsets(47, 0, 34, 0));
    { ScopedDeviceProfile small(DeviceProfile::smallPhone()); }
    EXPECT_EQ(Screen::mainScreen()->bounds(), Rect(0, 0, 390, 844));
}
