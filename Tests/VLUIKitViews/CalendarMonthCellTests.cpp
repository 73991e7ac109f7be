#include "ViewsTestSupport.h"

#include "VLUIKit/Views/VLCalendarMonthCell.h"

#include "UIKit/Testing/UITesting.h"
#include "VLUtilities/UI/VLColor.h"

namespace vlviews_test {
namespace {

// Month cells 375 points wide in a Gregorian calendar of en_US (Sunday first) in UTC, today being
// Friday 20 November 2026.
class CalendarMonthCellTest : public ViewsTest {
protected:
    void SetUp() override {
        ViewsTest::SetUp();
        calendar->setLocale(ns::Locale("en_US"));
        calendar->setTimeZone(ns::TimeZone::timeZoneForSecondsFromGMT(0).value());
    }

    std::shared_ptr<VLCalendarMonthCell> month(int year, int monthNumber,
                                               std::shared_ptr<VLDateRange> range = nullptr) {
        auto cell = std::make_shared<VLCalendarMonthCell>(ui::Rect{0, 0, 375, 400});
        cell->setParentCalendar(calendar);
        cell->setParentDate(utc(2026, 11, 20, 12));
        cell->setSelectedDateRange(std::move(range));
        cell->setDate(utc(year, monthNumber, 14, 18));
        return cell;
    }

    static std::shared_ptr<VLContinuousOverlayButton> day(const std::shared_ptr<VLCalendarMonthCell>& cell, int d) {
        return std::dynamic_pointer_cast<VLContinuousOverlayButton>(
            ui::testing::findView(cell->contentView(), "CalendarMonthCell_DayButton" + std::to_string(d)));
    }

    std::shared_ptr<ns::Calendar> calendar = std::make_shared<ns::Calendar>(ns::NSCalendarIdentifierGregorian);
};

TEST_F(CalendarMonthCellTest, SizesFromTheWidthAndTheWeeksOfTheMonth) {
    EXPECT_DOUBLE_EQ(VLCalendarMonthCell::dayButtonWidthWithSelfWidth(375, 7), 51);
    EXPECT_DOUBLE_EQ(VLCalendarMonthCell::edgePaddingWithSelfWidth(600), 10);
    // December 2026 starts on a Tuesday and spans five weeks; January and May 2027 six.
    EXPECT_DOUBLE_EQ(VLCalendarMonthCell::heightWithDate(utc(2026, 12, 9), *calendar, 375), 81 + 5 * 51);
    EXPECT_DOUBLE_EQ(VLCalendarMonthCell::heightWithDate(utc(2027, 1, 9), *calendar, 375), 81 + 6 * 51);
    EXPECT_DOUBLE_EQ(VLCalendarMonthCell::heightWithDate(utc(2027, 5, 9), *calendar, 375), 81 + 6 * 51);
}

TEST_F(CalendarMonthCellTest, LaysOutTheDaysInWeekdayColumns) {
    auto cell = month(2026, 12);
    EXPECT_EQ(cell->date(), utc(2026, 12, 1));
    EXPECT_EQ(cell->currentMonthIndex(), 12);
    EXPECT_FALSE(cell->monthLabel()->isHidden());
    EXPECT_EQ(cell->monthLabel()->text(), "December");
    const double top = cell->monthLabel()->frame().size.height + 45;
    // Tuesday the 1st is in the third column; Saturday the 5th ends the first row.
    EXPECT_EQ(day(cell, 1)->frame(), (ui::Rect{10 + 2 * 51, top, 51, 51}));
    EXPECT_EQ(day(cell, 5)->frame(), (ui::Rect{10 + 6 * 51, top, 51, 51}));
    EXPECT_EQ(day(cell, 6)->frame(), (ui::Rect{10, top + 51, 51, 51}));
    EXPECT_NE(day(cell, 31), nullptr);

    // Thirty days: no 31st button; a later year shows the year.
    auto november2027 = month(2027, 11);
    EXPECT_EQ(day(november2027, 31), nullptr);
    EXPECT_EQ(november2027->monthLabel()->text(), "November 2027");
    // The picker's own month hides its title.
    EXPECT_TRUE(month(2026, 11)->monthLabel()->isHidden());

    // Monday first: Sunday 1 November falls in column 7.
    calendar->setLocale(ns::Locale("de_DE"));
    auto mondayFirst = month(2026, 11);
    EXPECT_DOUBLE_EQ(day(mondayFirst, 1)->frame().origin.x, 10 + 6 * 51);
    EXPECT_DOUBLE_EQ(day(mondayFirst, 2)->frame().origin.x, 10);
}

TEST_F(CalendarMonthCellTest, PastDaysAreGreyAndCannotBeTapped) {
    auto cell = month(2026, 11, std::make_shared<VLDateRange>(utc(2026, 11, 18), utc(2026, 11, 22)));
    EXPECT_FALSE(day(cell, 17)->isUserInteractionEnabled());
    EXPECT_EQ(day(cell, 17)->textColor(), VLColor::velbrinGray30Color());
    EXPECT_TRUE(day(cell, 20)->isUserInteractionEnabled());
    EXPECT_EQ(day(cell, 25)->textColor(), VLColor::velbrinSlateColor());
    // A past day inside the range is white on the band.
    EXPECT_FALSE(day(cell, 19)->isUserInteractionEnabled());
    EXPECT_EQ(day(cell, 19)->overlayType(), VLContinuousOverlayTypeMiddle);
    EXPECT_EQ(day(cell, 19)->textColor(), ui::Color::whiteColor());
}

TEST_F(CalendarMonthCellTest, BandBreaksAtRowAndMonthEnds) {
    struct Case {
        std::string name;
        ns::Date start;
        std::optional<ns::Date> end;
        std::vector<std::pair<ns::Date, VLContinuousOverlayType>> days;
    };
    const std::vector<Case> cases{
        {"Wednesday 30 to Saturday 2 across the month",
         utc(2026, 12, 30),
         utc(2027, 1, 2),
         {{utc(2026, 12, 30), VLContinuousOverlayTypeStart},
          {utc(2026, 12, 31), VLContinuousOverlayTypeEnd},
          {utc(2027, 1, 1), VLContinuousOverlayTypeStart},
          {utc(2027, 1, 2), VLContinuousOverlayTypeEnd},
          {utc(2027, 1, 3), VLContinuousOverlayTypeNone}}},
        {"Thursday 5 to Tuesday 10 across a row",
         utc(2026, 11, 5),
         utc(2026, 11, 10),
         {{utc(2026, 11, 5), VLContinuousOverlayTypeStart},
          {utc(2026, 11, 6), VLContinuousOverlayTypeMiddle},
          {utc(2026, 11, 7), VLContinuousOverlayTypeEnd},
          {utc(2026, 11, 8), VLContinuousOverlayTypeStart},
          {utc(2026, 11, 9), VLContinuousOverlayTypeMiddle},
          {utc(2026, 11, 10), VLContinuousOverlayTypeEnd}}},
        {"a start in the last column is a circle",
         utc(2026, 11, 7),
         utc(2026, 11, 12),
         {{utc(2026, 11, 7), VLContinuousOverlayTypeSingle}, {utc(2026, 11, 8), VLContinuousOverlayTypeStart}}},
        {"an end in the first column is a circle",
         utc(2026, 11, 5),
         utc(2026, 11, 8),
         {{utc(2026, 11, 8), VLContinuousOverlayTypeSingle}}},
        {"only a start",
         utc(2026, 11, 25),
         std::nullopt,
         {{utc(2026, 11, 25), VLContinuousOverlayTypeSingle}, {utc(2026, 11, 26), VLContinuousOverlayTypeNone}}},
        {"one day",
         utc(2026, 11, 25),
         utc(2026, 11, 25, 23, 59, 59),
         {{utc(2026, 11, 25), VLContinuousOverlayTypeSingle}}},
        {"inside: Sunday on the last of the month, Saturday on the first",
         utc(2027, 1, 20),
         utc(2027, 3, 10),
         {{utc(2027, 1, 31), VLContinuousOverlayTypeSingle},
          {utc(2027, 2, 1), VLContinuousOverlayTypeStart},
          {utc(2027, 5, 1), VLContinuousOverlayTypeNone}}},
    };
    auto cell = month(2026, 11);
    for (const auto& c : cases) {
        const VLDateRange range(c.start, c.end);
        for (const auto& [date, expected] : c.days) {
            EXPECT_EQ(cell->overlayForDate(date, &range, cell->weekPositionOfDate(date)), expected)
                << c.name << " " << date.description();
        }
    }
    EXPECT_EQ(cell->overlayForDate(utc(2026, 11, 25), nullptr, VLCalendarWeekPositionMiddle),
              VLContinuousOverlayTypeNone);
}

TEST_F(CalendarMonthCellTest, ReuseTakesTheButtonsAwayAndTellsTheDelegateOfTaps) {
    struct Delegate : VLCalendarMonthCellDelegate {
        void calendarMonthCell(VLCalendarMonthCell&, const ns::Date& date) override { tapped.push_back(date); }
        std::vector<ns::Date> tapped;
    };
    auto delegate = std::make_shared<Delegate>();
    auto cell = month(2026, 12);
    cell->setDelegate(delegate);
    day(cell, 24)->pressedSelf();
    ASSERT_EQ(delegate->tapped.size(), 1u);
    EXPECT_EQ(delegate->tapped[0], utc(2026, 12, 24));

    cell->monthLabel()->setAlpha(0);
    cell->prepareForReuse();
    EXPECT_DOUBLE_EQ(cell->monthLabel()->alpha(), 1);
    EXPECT_EQ(day(cell, 1), nullptr);
    cell->setDate(utc(2027, 2, 3));
    EXPECT_NE(day(cell, 28), nullptr);
    EXPECT_EQ(day(cell, 29), nullptr);
}

} // namespace
} // namespace vlviews_test
