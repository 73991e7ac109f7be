#include "ViewsTestSupport.h"

#include "VLUIKit/Views/VLCalendarLayout.h"
#include "VLUIKit/Views/VLCalendarMonthCell.h"
#include "VLUIKit/Views/VLDatePickerView.h"

#include "VLTracking/Tealium/TealiumHelper.h"

#include "UIKit/Testing/UITesting.h"
#include "VLUtilities/UI/VLColor.h"

#include <optional>
#include <vector>

namespace vlviews_test {
namespace {

struct RecordingDelegate : VLDatePickerViewDelegate {
    void datePicker(VLDatePickerView&, const std::shared_ptr<VLDateRange>& range) override {
        reports.push_back(range ? range->copy() : nullptr);
    }
    std::vector<std::shared_ptr<VLDateRange>> reports;
};

// The picker on Friday 20 November 2026 at noon, in en_US and UTC: its months run from November 2026 to
// April 2028.
class DatePickerTest : public ViewsTest {
protected:
    void SetUp() override {
        ViewsTest::SetUp();
        freezeNow(utc(2026, 11, 20, 12));
    }

    std::shared_ptr<VLDatePickerView> open(std::shared_ptr<VLDateRange> range = nullptr, bool single = false,
                                           std::optional<ns::Locale> locale = std::nullopt) {
        picker = VLDatePickerView::instanceWithDateRange(range, std::move(locale), std::nullopt, single, delegate);
        show(picker, {0, 0, 375, 812});
        return picker;
    }

    // Taps a day as the month cell reports it.
    void tapDay(const ns::Date& day) {
        VLCalendarMonthCell cell;
        picker->calendarMonthCell(cell, day);
    }

    void scrollTo(double y) {
        picker->collectionView()->setContentOffset({0, y});
        window->layoutWindowIfNeeded();
        picker->scrollViewDidScroll(*picker->collectionView());
    }

    static std::string lastProp61() {
        const auto dispatches = TealiumHelper::shared()->tracker().recordedDispatches();
        return dispatches.empty() ? std::string() : dispatches.back().dataLayer["prop61"].stringValue();
    }

    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
    std::shared_ptr<VLDatePickerView> picker;
};

TEST_F(DatePickerTest, SetsUpEighteenMonthsWeekdaysButtonsAndIdentifiers) {
    open();
    EXPECT_EQ(picker->collectionView()->numberOfItemsInSection(0), 18);
    EXPECT_EQ(picker->monthLabel()->text(), "November");
    EXPECT_EQ(picker->accessibilityIdentifier(), "CalendarDatePickerView");
    EXPECT_EQ(picker->doneButton()->accessibilityIdentifier(), "CalendarDatePickerView_DoneButton");
    EXPECT_EQ(picker->resetButton()->accessibilityIdentifier(), "CalendarDatePickerView_ResetButton");
    EXPECT_EQ(picker->closeButton()->accessibilityIdentifier(), "CalendarDatePickerView_CloseButton");
    EXPECT_EQ(picker->resetButton()->titleForState(ui::ControlStateNormal), "All Dates");
    EXPECT_EQ(picker->doneButton()->titleForState(ui::ControlStateNormal), "Done");
    EXPECT_EQ(lastProp61(), "Page view: Date filter");

    const std::vector<std::string> names{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto& label = picker->dayLabels()[i];
        EXPECT_EQ(label->text(), names[i]);
        const bool weekend = i == 0 || i == 5 || i == 6;
        EXPECT_EQ(label->textColor(), weekend ? VLColor::velbrinPinkColor() : VLColor::velbrinSlateColor()) << i;
    }
    // The first month is on screen with its days; its own title is hidden under the header.
    const auto first = picker->collectionView()->cellForItemAtIndexPath({0, 0});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->accessibilityIdentifier(), "CalendarDatePickerView_MonthCell11");
}

TEST_F(DatePickerTest, WeekdayRowFollowsTheLocalesFirstWeekday) {
    open(nullptr, false, ns::Locale("de_DE"));
    EXPECT_EQ(picker->localizedDayNames().front(), "Mo.");
    // Monday first: Friday, Saturday and Sunday are the last three columns.
    EXPECT_EQ(picker->dayLabels()[0]->textColor(), VLColor::velbrinSlateColor());
    EXPECT_EQ(picker->dayLabels()[4]->textColor(), VLColor::velbrinPinkColor());
    EXPECT_EQ(picker->dayLabels()[6]->textColor(), VLColor::velbrinPinkColor());
    EXPECT_EQ(picker->monthLabel()->text(), "November");
}

struct Expected {
    std::optional<ns::Date> start;
    std::optional<ns::Date> end;
    bool cleared = false;
};

void expectRange(const std::shared_ptr<VLDateRange>& range, const Expected& expected, const std::string& what) {
    if (expected.cleared) {
        EXPECT_EQ(range, nullptr) << what;
        return;
    }
    ASSERT_NE(range, nullptr) << what;
    EXPECT_EQ(range->startingDate(), expected.start) << what;
    EXPECT_EQ(range->endingDate(), expected.end) << what;
}

TEST_F(DatePickerTest, TapsBuildRangesAcrossMonthsAndYears) {
    struct Case {
        std::string name;
        std::shared_ptr<VLDateRange> opened;
        bool single;
        std::vector<ns::Date> taps;
        Expected expected;
    };
    const auto d = [](int y, int m, int day) { return utc(y, m, day); };
    const std::vector<Case> cases{
        {"second tap later ends the range",
         nullptr,
         false,
         {d(2026, 12, 12), d(2026, 12, 20)},
         {d(2026, 12, 12), d(2026, 12, 20)}},
        {"second tap earlier becomes the start",
         nullptr,
         false,
         {d(2026, 12, 20), d(2026, 12, 12)},
         {d(2026, 12, 12), d(2026, 12, 20)}},
        {"third tap starts a new range",
         nullptr,
         false,
         {d(2026, 12, 12), d(2026, 12, 20), d(2026, 12, 5)},
         {d(2026, 12, 5), std::nullopt}},
        {"same day twice clears", nullptr, false, {d(2026, 12, 12), d(2026, 12, 12)}, {.cleared = true}},
        {"across a month boundary",
         nullptr,
         false,
         {d(2026, 11, 28), d(2026, 12, 3)},
         {d(2026, 11, 28), d(2026, 12, 3)}},
        {"across a year boundary", nullptr, false, {d(2027, 1, 2), d(2026, 12, 30)}, {d(2026, 12, 30), d(2027, 1, 2)}},
        {"a long range to the last month",
         nullptr,
         false,
         {d(2026, 11, 20), d(2028, 4, 30)},
         {d(2026, 11, 20), d(2028, 4, 30)}},
        {"one-day range gets an end",
         std::make_shared<VLDateRange>(d(2026, 12, 10), d(2026, 12, 10)),
         false,
         {d(2026, 12, 15)},
         {d(2026, 12, 10), d(2026, 12, 15)}},
        {"one-day range cleared on its day",
         std::make_shared<VLDateRange>(d(2026, 12, 10), d(2026, 12, 10)),
         false,
         {d(2026, 12, 10)},
         {.cleared = true}},
        {"single day chosen", nullptr, true, {d(2026, 12, 10)}, {d(2026, 12, 10), std::nullopt}},
        {"single day moves", nullptr, true, {d(2026, 12, 10), d(2027, 2, 1)}, {d(2027, 2, 1), std::nullopt}},
        {"single day cleared", nullptr, true, {d(2026, 12, 10), d(2026, 12, 10)}, {.cleared = true}},
    };
    for (const auto& c : cases) {
        open(c.opened, c.single);
        for (const auto& day : c.taps) {
            tapDay(day);
        }
        expectRange(picker->currentDateRange(), c.expected, c.name);
        EXPECT_EQ(lastProp61(), "click: Select dates") << c.name;
    }
}

TEST_F(DatePickerTest, DoneReportsWholeDaysAndNothingWhenNothingIsChosen) {
    open();
    picker->pressedDone();
    ASSERT_EQ(delegate->reports.size(), 1u);
    EXPECT_EQ(delegate->reports[0], nullptr);

    tapDay(utc(2026, 12, 24));
    picker->pressedDone();
    ASSERT_EQ(delegate->reports.size(), 2u);
    expectRange(delegate->reports[1], {utc(2026, 12, 24), utc(2026, 12, 24, 23, 59, 59)}, "one day");
    EXPECT_EQ(lastProp61(), "click: Set date filter");
}

TEST_F(DatePickerTest, CancelReportsTheStartingRangeWidenedNotTheEditedOne) {
    open(std::make_shared<VLDateRange>(utc(2026, 12, 1, 15), utc(2026, 12, 3, 9), "This week"));
    tapDay(utc(2027, 1, 5));
    picker->pressedCancel();
    ASSERT_EQ(delegate->reports.size(), 1u);
    expectRange(delegate->reports[0], {utc(2026, 12, 1), utc(2026, 12, 3, 23, 59, 59)}, "starting range");
    EXPECT_FALSE(delegate->reports[0]->displayOverride());
    EXPECT_EQ(lastProp61(), "click: Cancel date filter");

    open();
    picker->pressedCancel();
    EXPECT_EQ(delegate->reports.back(), nullptr);
}

TEST_F(DatePickerTest, ResetClearsAndReportsAllDatesAtOnce) {
    open(std::make_shared<VLDateRange>(utc(2026, 12, 1), utc(2026, 12, 3)));
    picker->pressedReset();
    EXPECT_EQ(picker->currentDateRange(), nullptr);
    ASSERT_EQ(delegate->reports.size(), 1u);
    EXPECT_EQ(delegate->reports[0], nullptr);
    EXPECT_EQ(lastProp61(), "click: Clear date filter");

    open(nullptr, true);
    EXPECT_EQ(picker->resetButton()->titleForState(ui::ControlStateNormal), "Reset");
}

TEST_F(DatePickerTest, TappingADayButtonSelectsItAndPastDaysRefuseTaps) {
    open();
    auto cell =
        std::dynamic_pointer_cast<VLCalendarMonthCell>(picker->collectionView()->cellForItemAtIndexPath({0, 0}));
    ASSERT_NE(cell, nullptr);
    auto today = ui::testing::findView(cell, "CalendarMonthCell_DayButton20");
    auto yesterday = ui::testing::findView(cell, "CalendarMonthCell_DayButton19");
    ASSERT_NE(today, nullptr);
    ASSERT_NE(yesterday, nullptr);
    EXPECT_FALSE(yesterday->isUserInteractionEnabled());
    EXPECT_TRUE(ui::testing::tap(today));
    expectRange(picker->currentDateRange(), {utc(2026, 11, 20), std::nullopt}, "today");
    // The reload marks the chosen day.
    cell = std::dynamic_pointer_cast<VLCalendarMonthCell>(picker->collectionView()->cellForItemAtIndexPath({0, 0}));
    window->layoutWindowIfNeeded();
    auto marked = std::dynamic_pointer_cast<VLContinuousOverlayButton>(
        ui::testing::findView(cell, "CalendarMonthCell_DayButton20"));
    ASSERT_NE(marked, nullptr);
    EXPECT_EQ(marked->overlayType(), VLContinuousOverlayTypeSingle);
    EXPECT_EQ(marked->textColor(), ui::Color::whiteColor());
}

TEST_F(DatePickerTest, HeaderFollowsTheTopMonthAndShowsTheYearOutsideThisOne) {
    open();
    auto layout = std::dynamic_pointer_cast<VLCalendarLayout>(picker->collectionView()->collectionViewLayout());
    ASSERT_NE(layout, nullptr);
    const auto& attributes = layout->layoutAttributePerIndexPath();
    ASSERT_EQ(attributes.size(), 18u);
    const std::vector<std::pair<long, std::string>> months{
        {1, "December"}, {2, "January 2027"}, {13, "December 2027"}, {14, "January 2028"}, {16, "March 2028"}};
    for (const auto& [row, title] : months) {
        const double top = attributes.at({0, row})->frame().origin.y;
        scrollTo(std::min(top + 10, picker->collectionView()->maximumContentOffset().y));
        EXPECT_EQ(picker->monthLabel()->text(), title) << row;
        EXPECT_DOUBLE_EQ(picker->monthLabel()->alpha(), 1.0) << row;
    }
    // Near the bottom of the top month the header fades out.
    const auto& second = attributes.at({0, 1})->frame();
    scrollTo(second.origin.y + second.size.height - 25);
    EXPECT_NEAR(picker->monthLabel()->alpha(), 0.5, 1e-9);
}

TEST_F(DatePickerTest, LayoutStacksMonthsAndAlwaysScrolls) {
    open();
    auto layout = std::dynamic_pointer_cast<VLCalendarLayout>(picker->collectionView()->collectionViewLayout());
    double y = 0;
    for (long row = 0; row < 18; ++row) {
        const auto frame = layout->layoutAttributesForItemAtIndexPath({0, row})->frame();
        EXPECT_DOUBLE_EQ(frame.origin.y, y) << row;
        EXPECT_DOUBLE_EQ(frame.size.width, 375);
        y += frame.size.height;
    }
    EXPECT_DOUBLE_EQ(layout->contentHeight(), y);
    EXPECT_DOUBLE_EQ(layout->collectionViewContentSize().height, y);

    // A wider picker (a tablet in portrait) has wider days and taller months.
    auto tablet = VLDatePickerView::instanceWithDateRange(nullptr, std::nullopt, std::nullopt, false, delegate);
    show(tablet, {0, 0, 820, 1180});
    const auto december = tablet->collectionView()->layoutAttributesForItemAtIndexPath({0, 1})->frame();
    EXPECT_DOUBLE_EQ(december.size.width, 820);
    EXPECT_DOUBLE_EQ(december.size.height, 81 + 5 * 115) << "ceil(800 / 7) = 115";
    show(picker, {0, 0, 375, 812});

    // Short months: the content is still one point taller than the list.
    struct OneMonth : VLCalendarLayoutDelegate {
        ui::Size sizeForItemAtIndexPath(const ui::IndexPath&) override { return {375, 10}; }
    };
    auto small = std::make_shared<OneMonth>();
    layout->setDelegate(small);
    layout->prepareLayout();
    EXPECT_DOUBLE_EQ(layout->collectionViewContentSize().height, picker->collectionView()->frame().size.height + 1);
}

} // namespace
} // namespace vlviews_test
