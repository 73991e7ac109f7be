#include "HostScreen.h"

#include "VLUIKit/Views/VLNotificationView.h"

#include "Foundation/Dispatch/Clock.h"
#include "Foundation/Dispatch/DelayedPerform.h"
#include "UIKit/Core/Layer.h"
#include "UIKit/Core/Nib.h"
#include "UIKit/Testing/UITesting.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLView.h"

#include <limits>

namespace vluikit_test {
namespace {

struct PressRecorder : VLNotificationViewDelegate {
    int presses = 0;
    void didPressNotificationView(VLNotificationView&) override { ++presses; }
};

class NotificationViewTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        ns::Clock::setCurrentForTesting(clock);
        feed = app.host->view();
    }
    void TearDown() override {
        clock->advance(5);
        ns::Clock::setCurrentForTesting(nullptr);
        HostTest::TearDown();
    }

    std::shared_ptr<VLNotificationView> present(const std::string& text, double space = 20) {
        auto banner = std::make_shared<VLNotificationView>();
        banner->bodyLabel()->setText(text);
        banner->setDelegate(recorder);
        banner->presentOnView(feed, space);
        clock->advance(0.5); // the drop
        app.window->layoutWindowIfNeeded();
        return banner;
    }
    [[nodiscard]] bool onScreen(const std::shared_ptr<VLNotificationView>& banner) const {
        return banner->superview() == feed && ui::testing::isVisible(banner);
    }

    std::shared_ptr<ui::View> feed;
    std::shared_ptr<ns::ManualClock> clock = std::make_shared<ns::ManualClock>();
    std::shared_ptr<PressRecorder> recorder = std::make_shared<PressRecorder>();
};

TEST_F(NotificationViewTest, LooksAsAShadowedGhostCard) {
    auto banner = VLView::nibInstance<VLNotificationView>();
    ASSERT_NE(banner, nullptr) << "loads from its interface file";
    EXPECT_TRUE(banner->isUserInteractionEnabled());
    EXPECT_EQ(banner->backgroundColor(), VLColor::velbrinGhostColor());
    EXPECT_EQ(banner->layer()->cornerRadius(), 6);
    EXPECT_EQ(banner->layer()->shadowColor(), ui::Color::blackColor());
    EXPECT_EQ(banner->layer()->shadowRadius(), 2);
    EXPECT_EQ(banner->layer()->shadowOffset(), (ui::Size{0, 2}));
    EXPECT_DOUBLE_EQ(banner->layer()->shadowOpacity(), 0.3);
    EXPECT_EQ(banner->bodyLabel(), banner->bodyLabel()) << "made once";
    EXPECT_EQ(banner->bodyLabel()->numberOfLines(), 0);
    EXPECT_EQ(banner->bodyLabel()->superview().get(), banner.get());
}

TEST_F(NotificationViewTest, DropsInBelowTheTopSizedToItsText) {
    struct Case {
        std::string text;
        double space;
    };
    const std::vector<Case> cases{
        {"Your tickets are ready.", 20},
        {"Your order went through. The tickets are in your account and we sent a confirmation to your email; "
         "the seller has been told and the venue gates open an hour before the show.",
         64},
        {"", 0},
    };
    const double hostWidth = feed->bounds().size.width;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto banner = present(c.text, c.space);
        const double fitting =
            banner->bodyLabel()->sizeThatFits({hostWidth - 10, std::numeric_limits<double>::max()}).height;
        EXPECT_EQ(banner->frame(), (ui::Rect{5, c.space, hostWidth - 10, 30 + fitting}));
        EXPECT_EQ(banner->bodyLabel()->frame(), (ui::Rect{15, 15, hostWidth - 40, fitting}));
        EXPECT_TRUE(onScreen(banner));
        banner->dismiss();
        clock->advance(0.5);
        EXPECT_EQ(banner->superview(), nullptr);
    }
    auto shortBanner = present("One line");
    auto longBanner = present("One line\nTwo lines\nThree lines");
    EXPECT_GT(longBanner->frame().size.height, shortBanner->frame().size.height);
}

TEST_F(NotificationViewTest, GoesByItselfAfterThreeSecondsWithoutTellingTheDelegate) {
    auto banner = present("Your tickets are ready.");
    clock->advance(2.3); // 2.8 s after presenting
    EXPECT_TRUE(onScreen(banner));
    EXPECT_EQ(banner->alpha(), 1);
    clock->advance(0.3);
    clock->advance(0.5);
    EXPECT_EQ(banner->superview(), nullptr);
    EXPECT_EQ(banner->alpha(), 0);
    EXPECT_EQ(recorder->presses, 0);
}

TEST_F(NotificationViewTest, TapTellsTheDelegateOnceAndCancelsTheTimer) {
    for (const bool withDelegate : {true, false}) {
        SCOPED_TRACE(withDelegate);
        recorder->presses = 0;
        auto banner = present("Tap to see your order");
        if (!withDelegate) {
            banner->setDelegate({});
        }
        ASSERT_TRUE(ui::testing::tap(banner));
        EXPECT_EQ(ns::DelayedPerform::pendingCount(banner.get()), 0u) << "the 3 s timer is cancelled";
        clock->advance(0.5);
        EXPECT_EQ(banner->superview(), nullptr);
        EXPECT_EQ(banner->alpha(), 0);
        clock->advance(5);
        EXPECT_EQ(recorder->presses, withDelegate ? 1 : 0);
    }
}

TEST_F(NotificationViewTest, KeepsTheOwnersUserInfo) {
    auto banner = std::make_shared<VLNotificationView>();
    auto payload = std::make_shared<ns::Object>();
    banner->setUserInfo(payload);
    EXPECT_EQ(banner->userInfo(), payload);
}

} // namespace
} // namespace vluikit_test
