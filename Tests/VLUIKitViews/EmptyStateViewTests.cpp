#include "ViewsTestSupport.h"

#include "VLUIKit/Views/VLDisclosureInfoView.h"
#include "VLUIKit/Views/VLNoResultsView.h"
#include "VLUIKit/Views/VLNoResultsWithButtonView.h"

#include "UIKit/Core/Layer.h"
#include "UIKit/Testing/UITesting.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"
#include "VLUtilities/UI/VLView.h"

namespace vlviews_test {
namespace {

using EmptyStateTest = ViewsTest;

TEST_F(EmptyStateTest, NoResultsShowsTheDefaultMessageAndTitleView) {
    auto view = VLView::nibInstance<VLNoResultsView>();
    ASSERT_NE(view, nullptr);
    show(view, {0, 0, 320, 120});
    EXPECT_EQ(view->messageLabel()->text(), "We couldn't find any events in this location.");
    EXPECT_EQ(view->messageLabel()->font(), VLFont::velBrinFontOfSize(14));
    EXPECT_EQ(view->topSeparator()->backgroundColor(), VLColor::velBrinSectionSeparatorColor());

    // A 41.3-point title over a 20-point message.
    view->messageLabel()->setFrame({24, 60, 272, 20});
    auto title = std::make_shared<ui::View>(ui::Rect{0, 0, 100, 41.3});
    view->addTitleView(title);
    EXPECT_DOUBLE_EQ(view->frame().size.height, 62);
    EXPECT_DOUBLE_EQ(view->titleContainerHeightConstraint()->constant(), 42);
    EXPECT_EQ(title->superview(), view->titleContainer());
    EXPECT_DOUBLE_EQ(title->frame().size.width, view->titleContainer()->frame().size.width);

    view->addTitleView(nullptr);
    EXPECT_DOUBLE_EQ(view->titleContainerHeightConstraint()->constant(), 0);
    EXPECT_DOUBLE_EQ(view->frame().size.height, 62) << "the view's own height stays";
}

TEST_F(EmptyStateTest, MessageAndSubMessageJoinWithOneEmptyLine) {
    auto view = VLView::nibInstance<VLNoResultsView>();
    struct Case {
        std::optional<std::string> message;
        std::optional<std::string> sub;
        std::string text;
    };
    const std::vector<Case> cases{
        {"No events", "Try another city", "No events\n\nTry another city"},
        {std::nullopt, "Try another city", "Try another city"},
        {"No events", std::nullopt, "No events"},
        {std::nullopt, std::nullopt, ""},
    };
    for (const auto& c : cases) {
        view->setMessage(c.message, c.sub);
        EXPECT_EQ(view->messageLabel()->text(), c.text);
    }
    view->setMessage("No events", "Try another city");
    const auto text = view->messageLabel()->attributedText();
    EXPECT_EQ(text.attributesAtIndex(0).font, VLFont::velBrinFontOfSize(16));
    EXPECT_EQ(text.attributesAtIndex(12).foregroundColor, VLColor::velBrinMediumGrayTextColor());
    EXPECT_EQ(text.attributesAtIndex(12).font, VLFont::velBrinFontOfSize(12));
}

TEST_F(EmptyStateTest, ButtonVariantPassesCallsOnAndReportsTheButton) {
    struct Delegate : VLNoResultsWithButtonViewDelegate {
        void didSelectNoResultsButton() override { ++taps; }
        int taps = 0;
    };
    auto delegate = std::make_shared<Delegate>();
    auto view = VLView::nibInstance<VLNoResultsWithButtonView>();
    ASSERT_NE(view, nullptr);
    show(view, {0, 100, 320, 200});
    view->setDelegate(delegate);
    auto message = view->messageView();
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->bottomSeparator()->isHidden());
    EXPECT_EQ(view->button()->backgroundColor(), VLColor::velbrinPinkColor());
    EXPECT_DOUBLE_EQ(view->button()->layer()->cornerRadius(), 3);

    view->showTopSeparator();
    EXPECT_FALSE(message->topSeparator()->isHidden());
    EXPECT_TRUE(message->bottomSeparator()->isHidden()) << "the bottom one stays as it was";
    view->setMessage("Nothing tonight");
    EXPECT_EQ(message->messageLabel()->text(), "Nothing tonight");
    view->setButtonTitle("Change location");
    EXPECT_EQ(view->button()->titleForState(ui::ControlStateNormal), "Change location");
    ASSERT_TRUE(ui::testing::tap(view->button()));
    EXPECT_EQ(delegate->taps, 1);
}

TEST_F(EmptyStateTest, DisclosureBoxShowsItsButtonOnlyForNonZeroTypes) {
    struct Delegate : VLDisclosureInfoViewDelegate {
        void didTapOnDisclosureButton() override { ++taps; }
        int taps = 0;
    };
    auto view = VLView::nibInstance<VLDisclosureInfoView>();
    ASSERT_NE(view, nullptr);
    show(view, {16, 100, 343, 150});
    view->setupUIWithMessage("Each attendee needs a name on the ticket.");
    EXPECT_EQ(view->attendeeTitleLabel()->text(), "Attendee information required");
    EXPECT_EQ(view->addAttendeeButton()->titleForState(ui::ControlStateNormal), "Add attendee info");
    EXPECT_EQ(view->edgeView()->backgroundColor(), VLColor::velbrinWarningYellowColor());
    EXPECT_DOUBLE_EQ(view->layer()->cornerRadius(), 5);
    EXPECT_EQ(view->attendeeMessageLabel()->numberOfLines(), 0);

    view->setType(0);
    window->layoutWindowIfNeeded();
    EXPECT_DOUBLE_EQ(view->addAttendeeButton()->frame().size.height, 0);
    EXPECT_DOUBLE_EQ(view->attendeeMessageAndButtonPadding()->constant(), 0);
    view->setType(1);
    window->layoutWindowIfNeeded();
    EXPECT_DOUBLE_EQ(view->addAttendeeButton()->frame().size.height, 30);
    const auto message = view->attendeeMessageLabel()->frame();
    EXPECT_DOUBLE_EQ(view->addAttendeeButton()->frame().origin.y, message.origin.y + message.size.height + 10);

    // A delegate without the optional method gets nothing; one with it hears the tap.
    auto silent = std::make_shared<VLDisclosureInfoViewDelegate>();
    view->setDelegate(silent);
    EXPECT_TRUE(ui::testing::tap(view->addAttendeeButton()));
    auto listening = std::make_shared<Delegate>();
    view->setDelegate(listening);
    EXPECT_TRUE(ui::testing::tap(view->addAttendeeButton()));
    EXPECT_EQ(listening->taps, 1);
}

} // namespace
} // namespace vlviews_test
