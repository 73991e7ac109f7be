#include "Foundation/Locale/Calendar.h"
#include "LocaleTestSupport.h"

using namespace nslocaletest;
using namespace ns;

namespace {

class CalendarTest : public PinnedLocaleTest {
protected:
    static Calendar calendarIn(const char* zone, const char* locale = "en_US") {
        Calendar calendar(NSCalendarIdentifierGregorian);
        calendar.setTimeZone(*TimeZone::timeZoneWithName(zone));
        calendar.setLocale(Locale(locale));
        return calendar;
    }
};

TEST_F(CalendarTest, ComponentsInTheCalendarsZone) {
    constexpr unsigned long units = NSCalendarUnitYear | NSCalendarUnitMonth | NSCalendarUnitDay | NSCalendarUnitHour |
                                    NSCalendarUnitMinute | NSCalendarUnitSecond | NSCalendarUnitWeekday;
    const Date instant = utc(2024, 3, 10, 6, 30, 15);
    const struct {
        const char* zone;
        long day, hour, weekday;
    } cases[] = {
        {"GMT", 10, 6, 1}, {"America/New_York", 10, 1, 1}, {"Asia/Tokyo", 10, 15, 1}, {"Pacific/Honolulu", 9, 20, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        const DateComponents parts = calendarIn(c.zone).components(units, instant);
        EXPECT_EQ(parts.year, 2024);
        EXPECT_EQ(parts.month, 3);
        EXPECT_EQ(parts.day, c.day);
        EXPECT_EQ(parts.hour, c.hour);
        EXPECT_EQ(parts.minute, 30);
        EXPECT_EQ(parts.second, 15);
        EXPECT_EQ(parts.weekday, c.weekday);
        EXPECT_FALSE(parts.era);
    }
}

TEST_F(CalendarTest, DateFromComponents) {
    const Calendar tokyo = calendarIn("Asia/Tokyo");
    DateComponents parts;
    parts.year = 2024;
    parts.month = 6;
    parts.day = 6;
    parts.hour = 4;
    parts.minute = 30;
    EXPECT_EQ(tokyo.dateFromComponents(parts), utc(2024, 6, 5, 19, 30));
    parts.timeZone = TimeZone::gmt();
    EXPECT_EQ(tokyo.dateFromComponents(parts), utc(2024, 6, 6, 4, 30));
    // Out-of-range fields carry over.
    DateComponents overflow;
    overflow.year = 2023;
    overflow.month = 13;
    overflow.day = 32;
    EXPECT_EQ(calendarIn("GMT").dateFromComponents(overflow), utc(2024, 2, 1));
}

struct AddCase {
    const char* zone;
    Date start;
    NSCalendarUnit unit;
    long amount;
    Date expected;
};

TEST_F(CalendarTest, AddingUnitsAcrossMonthEndsAndDaylightSaving) {
    const AddCase cases[] = {
        {"GMT", utc(2024, 1, 31), NSCalendarUnitMonth, 1, utc(2024, 2, 29)},
        {"GMT", utc(2023, 1, 31), NSCalendarUnitMonth, 1, utc(2023, 2, 28)},
        {"GMT", utc(2024, 3, 31), NSCalendarUnitMonth, -1, utc(2024, 2, 29)},
        {"GMT", utc(2024, 2, 29), NSCalendarUnitYear, 1, utc(2025, 2, 28)},
        {"GMT", utc(2024, 12, 31, 23, 59, 59), NSCalendarUnitSecond, 1, utc(2025, 1, 1)},
        {"GMT", utc(2024, 12, 28), NSCalendarUnitWeekOfYear, 1, utc(2025, 1, 4)},
        // Spring forward in New York (10 March 2024): a day keeps 12:00 local, 24 hours do not.
        {"America/New_York", utc(2024, 3, 9, 17), NSCalendarUnitDay, 1, utc(2024, 3, 10, 16)},
        {"America/New_York", utc(2024, 3, 9, 17), NSCalendarUnitHour, 24, utc(2024, 3, 10, 17)},
        // Fall back (3 November 2024).
        {"America/New_York", utc(2024, 11, 2, 16), NSCalendarUnitDay, 1, utc(2024, 11, 3, 17)},
        {"Europe/London", utc(2024, 3, 30, 12), NSCalendarUnitDay, 1, utc(2024, 3, 31, 11)},
        {"Australia/Sydney", utc(2024, 4, 6, 2), NSCalendarUnitDay, 1, utc(2024, 4, 7, 3)},
        {"Asia/Tokyo", utc(2024, 1, 30, 15), NSCalendarUnitMonth, 1, utc(2024, 2, 28, 15)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " from " + c.start.description());
        EXPECT_EQ(calendarIn(c.zone).dateByAddingUnit(c.unit, c.amount, c.start), c.expected);
    }
}

TEST_F(CalendarTest, WrappingStaysInTheLargerUnit) {
    EXPECT_EQ(calendarIn("GMT").dateByAddingUnit(NSCalendarUnitDay, 2, utc(2024, 1, 31), NSCalendarWrapComponents),
              utc(2024, 1, 2));
}

TEST_F(CalendarTest, DayLengthAcrossDaylightSaving) {
    const struct {
        const char* zone;
        Date date;
        double hours;
    } cases[] = {
        {"America/New_York", utc(2024, 3, 10, 15), 23}, {"America/New_York", utc(2024, 11, 3, 15), 25},
        {"America/New_York", utc(2024, 6, 5, 15), 24},  {"Europe/London", utc(2024, 3, 31, 12), 23},
        {"Australia/Sydney", utc(2024, 4, 6, 20), 25},  {"Australia/Sydney", utc(2024, 10, 5, 20), 23},
        {"Asia/Tokyo", utc(2024, 3, 10, 3), 24},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        const Calendar calendar = calendarIn(c.zone);
        const auto day = calendar.dateInterval(NSCalendarUnitDay, c.date);
        ASSERT_TRUE(day);
        EXPECT_EQ(day->duration, c.hours * 3600);
        EXPECT_EQ(day->startDate, calendar.startOfDayForDate(c.date));
        EXPECT_EQ(calendar.component(NSCalendarUnitHour, day->startDate), 0);
    }
}

TEST_F(CalendarTest, MonthIntervalsAndDaysInMonth) {
    const Calendar calendar = calendarIn("GMT");
    const auto february = calendar.dateInterval(NSCalendarUnitMonth, utc(2024, 2, 17, 9));
    ASSERT_TRUE(february);
    EXPECT_EQ(february->startDate, utc(2024, 2, 1));
    EXPECT_EQ(february->endDate().dateByAddingTimeInterval(-1), utc(2024, 2, 29, 23, 59, 59));
    EXPECT_EQ(calendar.dateInterval(NSCalendarUnitMonth, utc(2024, 12, 31, 23))->endDate(), utc(2025, 1, 1));
    EXPECT_EQ(calendar.rangeOfUnit(NSCalendarUnitDay, NSCalendarUnitMonth, utc(2024, 2, 10)), (Range{1, 29}));
    EXPECT_EQ(calendar.rangeOfUnit(NSCalendarUnitDay, NSCalendarUnitMonth, utc(2023, 2, 10)), (Range{1, 28}));
    EXPECT_EQ(calendar.rangeOfUnit(NSCalendarUnitDay, NSCalendarUnitMonth, utc(2024, 4, 30)), (Range{1, 30}));
    EXPECT_EQ(calendar.rangeOfUnit(NSCalendarUnitDay, NSCalendarUnitYear, utc(2024, 4, 30)), (Range{1, 366}));
    EXPECT_FALSE(calendar.rangeOfUnit(NSCalendarUnitYear, NSCalendarUnitDay, utc(2024, 4, 30)));
}

TEST_F(CalendarTest, DifferencesLargestUnitFirst) {
    const auto difference = calendarIn("GMT").components(NSCalendarUnitMonth | NSCalendarUnitDay | NSCalendarUnitHour,
                                                         utc(2024, 1, 31, 10), utc(2024, 3, 1, 12));
    EXPECT_EQ(difference.month, 1);
    EXPECT_EQ(difference.day, 1);
    EXPECT_EQ(difference.hour, 2);
}

TEST_F(CalendarTest, WeekendsInUtc) {
    const Calendar calendar = calendarIn("GMT");
    const Date wednesday = utc(2024, 6, 5, 10);
    const Date saturday = utc(2024, 6, 8, 10);
    EXPECT_FALSE(calendar.isDateInWeekend(wednesday));
    EXPECT_TRUE(calendar.isDateInWeekend(saturday));
    EXPECT_TRUE(calendar.isDateInWeekend(utc(2024, 6, 9, 23, 59, 59)));
    EXPECT_FALSE(calendar.dateIntervalOfWeekend(wednesday));

    const DateInterval thisWeekend{utc(2024, 6, 8), 2 * 86400.0};
    EXPECT_EQ(calendar.dateIntervalOfWeekend(saturday), thisWeekend);
    EXPECT_EQ(calendar.dateIntervalOfWeekend(utc(2024, 6, 9, 12)), thisWeekend);
    EXPECT_EQ(calendar.nextWeekend(wednesday), thisWeekend);
    EXPECT_EQ(calendar.nextWeekend(saturday), (DateInterval{utc(2024, 6, 15), 2 * 86400.0}));
    EXPECT_EQ(calendar.nextWeekend(wednesday, NSCalendarSearchBackwards), (DateInterval{utc(2024, 6, 1), 2 * 86400.0}));
}

TEST_F(CalendarTest, FirstWeekdayFollowsTheLocaleUntilSet) {
    Calendar calendar = calendarIn("GMT", "en_US");
    EXPECT_EQ(calendar.firstWeekday(), 1);
    calendar.setLocale(Locale("en_GB"));
    EXPECT_EQ(calendar.firstWeekday(), 2);
    EXPECT_EQ(calendar.minimumDaysInFirstWeek(), 4);
    calendar.setFirstWeekday(7);
    calendar.setLocale(Locale("de_DE"));
    EXPECT_EQ(calendar.firstWeekday(), 7);
    // The week interval starts on the first weekday.
    EXPECT_EQ(calendar.dateInterval(NSCalendarUnitWeekOfYear, utc(2024, 6, 5))->startDate, utc(2024, 6, 1));
    EXPECT_EQ(calendar.shortWeekdaySymbols().front(), "So.");
}

TEST_F(CalendarTest, TodayAndSameDayInTheCalendarsZone) {
    freezeNow(utc(2024, 6, 5, 23, 30)); // 19:30 in New York
    const Calendar newYork = calendarIn("America/New_York");
    EXPECT_TRUE(newYork.isDateInToday(utc(2024, 6, 5, 4)));
    EXPECT_TRUE(newYork.isDateInToday(utc(2024, 6, 6, 3, 59, 59)));
    EXPECT_FALSE(newYork.isDateInToday(utc(2024, 6, 6, 4)));
    EXPECT_TRUE(newYork.isDateInTomorrow(utc(2024, 6, 6, 4)));
    EXPECT_TRUE(newYork.isDateInYesterday(utc(2024, 6, 5, 3)));
    EXPECT_FALSE(calendarIn("GMT").isDateInToday(utc(2024, 6, 6, 0, 30)));
    EXPECT_TRUE(newYork.isDate(utc(2024, 6, 5, 4), utc(2024, 6, 6, 3)));
    EXPECT_TRUE(newYork.isDate(utc(2024, 6, 5, 4), utc(2024, 6, 30, 3), NSCalendarUnitMonth));
    EXPECT_EQ(newYork.compareDate(utc(2024, 6, 5, 4), utc(2024, 6, 6, 4), NSCalendarUnitDay), NSOrderedAscending);
}

TEST_F(CalendarTest, CopiesAreIndependent) {
    const Calendar original = calendarIn("Asia/Tokyo");
    Calendar copy = original;
    copy.setTimeZone(TimeZone::gmt());
    EXPECT_EQ(original.timeZone().name(), "Asia/Tokyo");
    EXPECT_EQ(original.component(NSCalendarUnitHour, utc(2024, 1, 1)), 9);
    EXPECT_EQ(copy.component(NSCalendarUnitHour, utc(2024, 1, 1)), 0);
}

} // namespace
