#include "HostScreen.h"

#include "VLUIKit/VLUIKitLibrary.h"
#include "VLUIKit/Views/VLAlertView.h"

#include "Foundation/Dispatch/RunLoop.h"
#include "UIKit/Testing/UITesting.h"
#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/UI/VLColor.h"

#include <gtest/gtest.h>

#include <thread>

using namespace vluikit_test;
namespace uit = ui::testing;

namespace {

class AlertViewTests : public HostTest {
protected:
    static std::string shownTitle(const std::shared_ptr<VLAlertView>& view) { return view->titleLabel.lock()->text(); }
    static std::string shownMessage(const std::shared_ptr<VLAlertView>& view) {
        return view->textView.lock()->attributedText().string();
    }
};

TEST_F(AlertViewTests, AlertCoversTheWindowAndAnswersWithTheTappedButtonsBlock) {
    ASSERT_TRUE(uit::tap("RemoveButton"));
    auto view = waitForAlert();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->superview(), app.window);
    EXPECT_EQ(view->frame(), app.window->bounds());
    EXPECT_EQ(view->accessibilityIdentifier(), "AlertView");
    EXPECT_TRUE(uit::isTextVisible(app.window, "Remove ticket?"));
    EXPECT_TRUE(uit::isTextVisible(app.window, "Keep"));
    EXPECT_EQ(view->currentAlert()->style, 2u);
    // Two buttons: the primary in the outlined look and the secondary as the call to action, neither shadowed.
    auto primary = view->primaryButton.lock();
    auto secondary = view->secondaryButton.lock();
    EXPECT_TRUE(primary->layer()->masksToBounds());
    EXPECT_TRUE(secondary->layer()->masksToBounds());
    EXPECT_LT(secondary->frame().origin.y, primary->frame().origin.y) << "the action button sits above";
    // The backdrop takes taps without answering.
    EXPECT_TRUE(uit::tapAt(app.window, {5, app.window->bounds().size.height - 5}));
    EXPECT_TRUE(app.host->log.empty());

    ASSERT_TRUE(uit::tap("SecondAlertButton"));
    EXPECT_EQ(app.host->log, (std::vector<std::string>{"remove"}));
    EXPECT_TRUE(waitForNoAlert());
    EXPECT_EQ(view->superview(), nullptr);
    EXPECT_FALSE(uit::isTextVisible(app.window, "Remove ticket?"));
}

TEST_F(AlertViewTests, AlertsAskedForMeanwhileFollowInTheSameViewInRequestOrder) {
    std::vector<std::string> answered;
    auto record = [&answered](std::string what) { return [&answered, what] { answered.push_back(what); }; };
    auto other = std::make_shared<ui::View>(ui::Rect{0, 0, 100, 100});
    // Two in one main-loop turn; the second names a view of its own, which is not used while one shows.
    VLAlertView::showAlertWithTitle("First", "One", "Close", {}, nullptr, nullptr, record("first"));
    VLAlertView::showAlertWithTitle("Second", "Two", "Close", {}, other, nullptr, record("second"));
    // A third from another thread joins the queue after them.
    std::thread([&] {
        VLAlertView::showAlertWithTitle("Third", "Three", "Close", {}, nullptr, nullptr, record("third"));
    }).join();
    auto view = waitForAlert();
    ASSERT_TRUE(uit::runUntil([] { return VLAlertView::queuedAlerts().size() == 2; }));
    EXPECT_EQ(shownTitle(view), "First");

    for (const char* next : {"Second", "Third"}) {
        ASSERT_TRUE(uit::tap("PrimaryAlertButton"));
        EXPECT_EQ(VLAlertView::currentAlertView(), view) << "the same view shows the next alert";
        EXPECT_EQ(shownTitle(view), next);
        EXPECT_EQ(view->superview(), app.window);
    }
    ASSERT_TRUE(uit::tap("PrimaryAlertButton"));
    EXPECT_EQ(answered, (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_TRUE(waitForNoAlert());
}

TEST_F(AlertViewTests, RecordRulesForTitlesAndBlocks) {
    int action = 0;
    int cancel = 0;
    const VLAlert::Block actionBlock = [&action] { ++action; };
    const VLAlert::Block cancelBlock = [&cancel] { ++cancel; };
    struct Case {
        std::string cancelTitle, actionTitle;
        bool withAction, withCancel;
        std::string primary, secondary;
        unsigned long style;
        bool primaryRunsAction;
    };
    const std::vector<Case> cases{
        {"No", "Yes", true, true, "No", "Yes", 2, false},
        // A lone action moves to the one button with its block.
        {"", "Delete", true, false, "Delete", "", 1, true},
        // No titles at all: one OK button.
        {"", "", false, false, VLString::okButtonString(), "", 1, false},
        {"Close", "", false, true, "Close", "", 1, false},
        // An action title beside a cancel block keeps its title on the one button, which runs the cancel block.
        {"", "Go", false, true, "Go", "Go", 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cancelTitle + "/" + c.actionTitle);
        auto alert =
            VLAlert::alertWithTitle("T", std::nullopt, false, c.cancelTitle, c.actionTitle,
                                    c.withAction ? actionBlock : nullptr, c.withCancel ? cancelBlock : nullptr);
        EXPECT_EQ(alert->cancelString, c.primary);
        EXPECT_EQ(alert->actionString, c.secondary);
        EXPECT_EQ(alert->style, c.style);
        action = cancel = 0;
        if (alert->cancelCompletionBlock) {
            alert->cancelCompletionBlock();
        }
        EXPECT_EQ(action, c.primaryRunsAction ? 1 : 0);
    }
}

TEST_F(AlertViewTests, SimpleAlertHasOneOkButtonRightBelowTheMessageAndNoTitle) {
    VLAlertView::showSimpleAlert("Calls are not possible on this device.");
    auto view = waitForAlert();
    ASSERT_NE(view, nullptr);
    auto primary = view->primaryButton.lock();
    auto message = view->textView.lock();
    EXPECT_EQ(primary->titleForState(ui::ControlStateNormal), VLString::okButtonString());
    EXPECT_TRUE(view->secondaryButton.lock()->isHidden());
    EXPECT_EQ(view->titleTopConstraint.lock()->constant(), 9);
    EXPECT_EQ(view->titleHeightConstraint.lock()->constant(), 0);
    EXPECT_FALSE(primary->layer()->masksToBounds()) << "a single button shows its shadow";
    const double gap = primary->frame().origin.y - (message->frame().origin.y + message->frame().size.height);
    EXPECT_NEAR(gap, 10, 0.5);
    EXPECT_EQ(message->attributedText().attributesAtIndex(0).paragraphStyle->alignment, ui::TextAlignmentCenter);

    // An empty request is dropped: nothing queues and no block ever runs.
    bool ran = false;
    VLAlertView::showAlertWithTitle("", "", "Close", {}, nullptr, nullptr, [&ran] { ran = true; });
    ns::RunLoop::main().runUntil([] { return false; }, 0.05);
    EXPECT_TRUE(VLAlertView::queuedAlerts().empty());
    ASSERT_TRUE(uit::tap("PrimaryAlertButton"));
    EXPECT_TRUE(waitForNoAlert());
    EXPECT_FALSE(ran);
}

TEST_F(AlertViewTests, ConfirmCheckboxGatesTheActionUntilTickedAndLeavesWithTheNextAlert) {
    bool transferred = false;
    VLAlertView::showAlertWithTitle(
        "Transfer", "I confirm the buyer gets these tickets.", true, "Cancel", "Transfer", nullptr,
        [&transferred] { transferred = true; }, nullptr);
    VLAlertView::showAlertWithTitle(
        "Next", "Plain", "Cancel", "Go", nullptr, [] {}, nullptr);
    auto view = waitForAlert();
    auto checkbox = view->checkbox();
    ASSERT_NE(checkbox, nullptr);
    auto secondary = view->secondaryButton.lock();
    auto message = view->textView.lock();
    EXPECT_TRUE(uit::isVisible(checkbox));
    EXPECT_FALSE(secondary->isEnabled());
    EXPECT_DOUBLE_EQ(secondary->alpha(), 0.3);
    EXPECT_EQ(view->textViewLeadingConstraint.lock()->constant(), 65);
    EXPECT_EQ(message->attributedText().attributesAtIndex(0).paragraphStyle->alignment, ui::TextAlignmentLeft);
    EXPECT_LT(checkbox->frame().origin.x + checkbox->frame().size.width, message->frame().origin.x + 1);

    uit::tap(secondary);
    EXPECT_FALSE(transferred) << "a disabled action does nothing";
    ASSERT_TRUE(uit::tap(checkbox));
    EXPECT_TRUE(checkbox->isOn());
    EXPECT_TRUE(secondary->isEnabled());
    EXPECT_DOUBLE_EQ(secondary->alpha(), 1.0);
    ASSERT_TRUE(uit::tap(checkbox));
    EXPECT_FALSE(secondary->isEnabled());
    ASSERT_TRUE(uit::tap(checkbox));
    ASSERT_TRUE(uit::tap("SecondAlertButton"));
    EXPECT_TRUE(transferred);

    // The next alert in the same view has no checkbox and an enabled action.
    EXPECT_EQ(shownTitle(view), "Next");
    EXPECT_EQ(checkbox->superview(), nullptr);
    EXPECT_TRUE(secondary->isEnabled());
    EXPECT_DOUBLE_EQ(secondary->alpha(), 1.0);
    EXPECT_EQ(view->textViewLeadingConstraint.lock()->constant(), VLAlertView::kMessageInset);
}

TEST_F(AlertViewTests, FollowingALinkOpensItAndAnswersWithThePrimaryButtonShortlyAfter) {
    bool cancelled = false;
    ui::AttributedString message("Read the ");
    ui::TextAttributes link;
    link.link = "https://example.com/terms";
    message.append("terms", link);
    VLAlertView::showAlertWithTitle("Terms", message, "Close", {}, nullptr, nullptr,
                                    [&cancelled] { cancelled = true; });
    auto view = waitForAlert();
    auto textView = view->textView.lock();
    EXPECT_EQ(textView->linkTextAttributes().foregroundColor, VLColor::velBrinPinkColor());
    EXPECT_EQ(textView->tapCharacterAtIndex(10), std::optional<std::string>("https://example.com/terms"));
    EXPECT_FALSE(cancelled) << "the answer comes 0.2 s later";
    EXPECT_TRUE(uit::runUntil([&] { return cancelled; }));
    EXPECT_TRUE(waitForNoAlert());
}

TEST_F(AlertViewTests, ClosingFromOutsideKeepsTheQueueForTheNextRequest) {
    VLAlertView::dismissCurrentAlertViewAnimated(false); // nothing on screen: nothing happens
    std::vector<std::string> answered;
    VLAlertView::showAlertWithTitle("A", "a", "OK", {}, nullptr, nullptr, [&] { answered.push_back("A"); });
    VLAlertView::showAlertWithTitle("B", "b", "OK", {}, nullptr, nullptr, [&] { answered.push_back("B"); });
    auto first = waitForAlert();
    VLAlertView::dismissCurrentAlertViewAnimated(false);
    EXPECT_EQ(VLAlertView::currentAlertView(), nullptr) << "gone at once, without a fade";
    EXPECT_EQ(first->superview(), nullptr);
    EXPECT_TRUE(answered.empty());
    ASSERT_EQ(VLAlertView::queuedAlerts().size(), 1u);

    VLAlertView::showAlertWithTitle("C", "c", "OK", {}, nullptr, nullptr, [&] { answered.push_back("C"); });
    auto second = waitForAlert();
    EXPECT_NE(second, first);
    EXPECT_EQ(shownTitle(second), "B") << "the oldest waiting alert shows first";
    ASSERT_TRUE(uit::tap("PrimaryAlertButton"));
    EXPECT_EQ(shownTitle(second), "C");
    ASSERT_TRUE(uit::tap("PrimaryAlertButton"));
    EXPECT_EQ(answered, (std::vector<std::string>{"B", "C"}));
}

TEST_F(AlertViewTests, AlertAskedForWhileTheLastOneClosesShowsOnceItHasGone) {
    ui::View::setAnimationsEnabled(true);
    VLAlertView::showSimpleAlert("First");
    auto first = waitForAlert();
    ASSERT_TRUE(uit::tap("PrimaryAlertButton"));
    // A second tap during the closing animation must not answer again.
    EXPECT_FALSE(uit::tap("PrimaryAlertButton"));
    VLAlertView::showSimpleAlert("Second");
    ASSERT_TRUE(uit::runUntil([&] {
        auto now = VLAlertView::currentAlertView();
        return now && now != first && now->currentAlert();
    }));
    EXPECT_EQ(shownMessage(VLAlertView::currentAlertView()), "Second");
    EXPECT_EQ(VLAlertView::currentAlertView()->superview(), app.window);
}

TEST_F(AlertViewTests, LongMessagesScrollWithFadesAndShortOnesFitANarrowerCard) {
    VLAlertView::showSimpleAlert("A short notice.");
    auto view = waitForAlert();
    auto message = view->textView.lock();
    EXPECT_EQ(view->alertViewWidthConstraint.lock()->constant(), VLAlertView::kFittedCardWidth);
    EXPECT_FALSE(view->textViewHeightConstraint.lock()->isActive());
    EXPECT_EQ(view->textViewHeightConstraint.lock()->constant(), VLAlertView::kReleasedHeightLimit);
    EXPECT_FALSE(message->isScrollEnabled());
    EXPECT_DOUBLE_EQ(view->alertView.lock()->frame().size.width, VLAlertView::kFittedCardWidth);
    ASSERT_TRUE(uit::tap("PrimaryAlertButton"));
    ASSERT_TRUE(waitForNoAlert());

    std::string notice;
    for (int i = 0; i < 40; ++i) {
        notice += "Entry opens two hours before the show; bring the card used for the purchase. ";
    }
    VLAlertView::showSimpleAlert(notice);
    view = waitForAlert();
    message = view->textView.lock();
    auto top = view->topGradientLayer.lock();
    auto bottom = view->bottomGradientLayer.lock();
    EXPECT_TRUE(view->textViewHeightConstraint.lock()->isActive());
    EXPECT_TRUE(message->isScrollEnabled());
    EXPECT_EQ(view->alertViewWidthConstraint.lock()->constant(), VLAlertView::kCardWidth);
    EXPECT_NEAR(message->frame().size.height, VLAlertView::kMessageHeightLimit, 0.5);
    // Once the message has appeared the bottom fade shows and the top one waits for a scroll.
    ASSERT_TRUE(uit::runUntil([&] { return !bottom->isHidden() && bottom->alpha() == 1; }));
    EXPECT_FALSE(top->isHidden());
    EXPECT_EQ(top->alpha(), 0);
    EXPECT_EQ(top->gradientLayer()->colors().front(), ui::Color::whiteColor());
    EXPECT_EQ(bottom->gradientLayer()->startPoint(), (ui::Point{0.5, 0.8}));

    const double end = message->contentSize().height - message->frame().size.height;
    ASSERT_GT(end, 60);
    struct Case {
        double offset, topAlpha, bottomAlpha;
    };
    for (const Case& c : {Case{0, 0, 1}, Case{15, 0.5, 1}, Case{45, 1, 1}, Case{end - 15, 1, 0.5}, Case{end, 1, 0}}) {
        message->setContentOffset({0, c.offset});
        view->scrollViewDidScroll(*message);
        EXPECT_NEAR(top->alpha(), c.topAlpha, 1e-9) << c.offset;
        EXPECT_NEAR(bottom->alpha(), c.bottomAlpha, 1e-9) << c.offset;
    }
}

} // namespace
