#include "HostScreen.h"

#include "VLUIKit/Controllers/Managers/VLErrorAlertManager.h"
#include "VLUIKit/VLUIKitLibrary.h"
#include "VLUIKit/Views/ProgressHUD/VLProgressHUD.h"
#include "VLUIKit/Views/VLAlertView.h"

#include "Foundation/Core/Exception.h"
#include "Foundation/Dispatch/RunLoop.h"
#include "UIKit/Testing/UITesting.h"
#include "VLUtilities/Core/VLString.h"

#include <gtest/gtest.h>

#include <thread>

using namespace vluikit_test;
namespace uit = ui::testing;

namespace {

class ProgressAndErrorTests : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        VLErrorAlertManager::resetSharedInstanceForTesting();
    }
    void TearDown() override {
        VLProgressHUD::removeSpinner();
        HostTest::TearDown();
    }
    static std::vector<std::shared_ptr<ui::View>> spinnersIn(const std::shared_ptr<ui::View>& view) {
        return uit::findViews(
            view, [](const ui::View& v) { return v.accessibilityIdentifier() == "VLProgressHUDSpinner"; }, true);
    }
    static bool alertShowing() {
        auto view = VLAlertView::currentAlertView();
        return view && view->currentAlert();
    }
};

TEST_F(ProgressAndErrorTests, SpinnerShowsCentredAnimatingThirtySevenFrames) {
    auto root = app.host->view();
    VLProgressHUD::presentSpinnerInView(root);
    EXPECT_TRUE(spinnersIn(root).empty()) << "the work waits for the main queue";
    settle();
    auto spinner = VLProgressHUD::spinner();
    ASSERT_EQ(spinner->superview(), root);
    EXPECT_EQ(spinner->animationImages().size(), VLProgressHUD::kFrameCount);
    EXPECT_TRUE(spinner->isAnimating());
    EXPECT_EQ(spinner->alpha(), 1);
    app.window->layoutWindowIfNeeded();
    EXPECT_NEAR(spinner->center().x, root->bounds().size.width / 2, 0.5);
    EXPECT_NEAR(spinner->center().y, root->bounds().size.height / 2, 0.5);
    EXPECT_EQ(spinner->frame().size, spinner->animationImages().front()->size());
    EXPECT_TRUE(uit::isVisible(spinner));
}

TEST_F(ProgressAndErrorTests, PresentAndRemoveApplyInCallOrderFromAnyThread) {
    auto a = app.host->view();
    auto b = std::make_shared<ui::View>(ui::Rect{0, 0, 200, 200});
    a->addSubview(b);
    // Present then remove at once: nothing stays.
    VLProgressHUD::presentSpinnerInView(a);
    VLProgressHUD::removeSpinner();
    settle();
    EXPECT_EQ(VLProgressHUD::spinner()->superview(), nullptr);

    // The one spinner moves from A to B; removing "from A" removes it from B.
    std::thread([&] {
        VLProgressHUD::presentSpinnerInView(a);
        VLProgressHUD::presentSpinnerInView(b);
    }).join();
    settle();
    EXPECT_EQ(VLProgressHUD::spinner()->superview(), b);
    EXPECT_EQ(spinnersIn(app.window).size(), 1u);
    VLProgressHUD::removeSpinnerFromView(a);
    settle();
    EXPECT_TRUE(spinnersIn(app.window).empty());
    EXPECT_EQ(VLProgressHUD::spinner()->alpha(), 0);

    // Twice in one view: still one spinner, faded in again.
    VLProgressHUD::presentSpinnerInView(b);
    VLProgressHUD::presentSpinnerInView(b);
    settle();
    EXPECT_EQ(spinnersIn(b).size(), 1u);
    b->layoutIfNeeded();
    EXPECT_NEAR(VLProgressHUD::spinner()->center().x, 100, 0.5);
}

TEST_F(ProgressAndErrorTests, PresentingInNoViewIsAProgrammingError) {
    VLProgressHUD::presentSpinnerInView(nullptr);
    try {
        settle();
        FAIL() << "expected the assertion";
    } catch (const ns::AssertionFailure& failure) {
        EXPECT_NE(std::string(failure.what()).find("view must not be nil"), std::string::npos);
    }
}

TEST_F(ProgressAndErrorTests, OneErrorAlertAtATimeAndNoneForCancelledRequests) {
    auto manager = VLErrorAlertManager::sharedInstance();
    const auto failure = ns::Error::urlError(ns::NSURLErrorTimedOut);
    manager->showNetworkError(ns::Error::urlError(ns::NSURLErrorCancelled));
    settle();
    EXPECT_FALSE(alertShowing());
    EXPECT_FALSE(manager->hasErrorOnScreen());

    manager->showNetworkError(failure);
    manager->showGenericError(failure);
    settle();
    ASSERT_TRUE(alertShowing());
    EXPECT_TRUE(manager->hasErrorOnScreen());
    EXPECT_TRUE(VLAlertView::queuedAlerts().empty()) << "the second error is dropped, not queued";
    // The generic text, never the error's own.
    EXPECT_EQ(VLAlertView::currentAlertView()->textView.lock()->attributedText().string(),
              VLString::genericErrorMessageString());
    EXPECT_TRUE(uit::isTextVisible(app.window, VLString::okButtonString()));
    // A cancelled request leaves the flag as it is.
    manager->showNetworkError(ns::Error::urlError(ns::NSURLErrorCancelled));
    EXPECT_TRUE(manager->hasErrorOnScreen());

    ASSERT_TRUE(uit::tap("PrimaryAlertButton"));
    EXPECT_FALSE(manager->hasErrorOnScreen());
    ASSERT_TRUE(uit::runUntil([] { return VLAlertView::currentAlertView() == nullptr; }));
    manager->showNetworkError(failure);
    settle();
    EXPECT_TRUE(alertShowing()) << "the next error shows again";
}

TEST_F(ProgressAndErrorTests, RetryAlertRunsTheBlockOnlyFromItsRetryButton) {
    auto manager = VLErrorAlertManager::sharedInstance();
    const auto failure = ns::Error::urlError(ns::NSURLErrorNotConnectedToInternet);
    int retries = 0;
    manager->showNetworkError(failure, [&retries] { ++retries; });
    settle();
    ASSERT_TRUE(alertShowing());
    EXPECT_TRUE(uit::isTextVisible(app.window, "Try Again"));
    EXPECT_TRUE(uit::isTextVisible(app.window, VLString::cancelButtonString()));
    // While it shows, a further retry alert neither shows nor runs its block.
    int dropped = 0;
    manager->showNetworkError(failure, [&dropped] { ++dropped; });
    settle();
    EXPECT_TRUE(VLAlertView::queuedAlerts().empty());

    ASSERT_TRUE(uit::tap("SecondAlertButton"));
    EXPECT_EQ(retries, 1);
    EXPECT_EQ(dropped, 0);
    EXPECT_FALSE(manager->hasErrorOnScreen());
    ASSERT_TRUE(uit::runUntil([] { return VLAlertView::currentAlertView() == nullptr; }));

    manager->showNetworkError(failure, [&retries] { ++retries; });
    settle();
    ASSERT_TRUE(uit::tap("PrimaryAlertButton"));
    EXPECT_EQ(retries, 1) << "cancel does not retry";
    EXPECT_FALSE(manager->hasErrorOnScreen());
}

} // namespace
