#include "VLUIKit/Categories/UIScreen+VLUIKit.h"

#include "Foundation/IO/NotificationCenter.h"
#include "UIKit/Controllers/Application.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

class ScreenBrightnessTest : public ::testing::Test {
protected:
    void SetUp() override {
        screen = ui::Screen::mainScreen();
        screen->setBrightness(0.4);
    }
    static void post(const std::string& name) { ns::NotificationCenter::defaultCenter()->postNotificationName(name); }

    std::shared_ptr<ui::Screen> screen;
};

TEST_F(ScreenBrightnessTest, RequestsAreClampedSetAndStored) {
    EXPECT_EQ(UIScreenVLUIKit::startingBrightness(screen), 0);
    EXPECT_EQ(UIScreenVLUIKit::screenBrightness(screen), 0);
    const std::vector<std::pair<double, double>> cases{
        {1.4, 1}, {-0.2, 0}, {0.75, 0.75}, {std::numeric_limits<double>::quiet_NaN(), 1}};
    for (const auto& [asked, expected] : cases) {
        UIScreenVLUIKit::setScreenBrightness(screen, asked);
        EXPECT_EQ(screen->brightness(), expected) << asked;
        EXPECT_EQ(UIScreenVLUIKit::screenBrightness(screen), expected) << asked;
    }
}

TEST_F(ScreenBrightnessTest, LeavingTheForegroundGivesTheUsersBrightnessBackAndReturningRaisesItAgain) {
    UIScreenVLUIKit::beginOverridingScreenBrightness(screen);
    EXPECT_EQ(screen->brightness(), 0.4) << "beginning changes nothing visible";
    EXPECT_EQ(UIScreenVLUIKit::startingBrightness(screen), 0.4);
    UIScreenVLUIKit::setScreenBrightness(screen, 1.0);
    EXPECT_EQ(UIScreenVLUIKit::startingBrightness(screen), 0.4) << "our own change is not the user's";
    post(ui::UIApplicationWillResignActiveNotification);
    EXPECT_EQ(screen->brightness(), 0.4);
    post(ui::UIApplicationDidBecomeActiveNotification);
    EXPECT_EQ(screen->brightness(), 1.0);
    UIScreenVLUIKit::endOverridingScreenBrightness(screen);
    EXPECT_EQ(screen->brightness(), 0.4);
    EXPECT_EQ(UIScreenVLUIKit::screenBrightness(screen), 1.0) << "the request stays stored";
    // No longer observing.
    post(ui::UIApplicationDidBecomeActiveNotification);
    EXPECT_EQ(screen->brightness(), 0.4);
}

TEST_F(ScreenBrightnessTest, TheUsersChangeDuringTheOverrideIsWhatEndingGivesBack) {
    UIScreenVLUIKit::beginOverridingScreenBrightness(screen);
    UIScreenVLUIKit::setScreenBrightness(screen, 1.0);
    screen->userSetBrightness(0.7);
    EXPECT_EQ(UIScreenVLUIKit::startingBrightness(screen), 0.7);
    UIScreenVLUIKit::setScreenBrightness(screen, 0.9);
    UIScreenVLUIKit::endOverridingScreenBrightness(screen);
    EXPECT_EQ(screen->brightness(), 0.7);
    UIScreenVLUIKit::endOverridingScreenBrightness(screen);
    EXPECT_EQ(screen->brightness(), 0.7);
    EXPECT_EQ(UIScreenVLUIKit::screenBrightness(screen), 0.9);
}

TEST_F(ScreenBrightnessTest, ASecondBeginTakesTheRaisedBrightnessAndOneEndStopsEverything) {
    UIScreenVLUIKit::beginOverridingScreenBrightness(screen);
    UIScreenVLUIKit::setScreenBrightness(screen, 0.9);
    UIScreenVLUIKit::beginOverridingScreenBrightness(screen);
    EXPECT_EQ(UIScreenVLUIKit::startingBrightness(screen), 0.9);
    UIScreenVLUIKit::endOverridingScreenBrightness(screen);
    screen->userSetBrightness(0.2);
    EXPECT_EQ(UIScreenVLUIKit::startingBrightness(screen), 0.9) << "no observation left";
}

} // namespace
