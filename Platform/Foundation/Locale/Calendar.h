#pragma once
// Calendar arithmetic through ICU: the fields of a date in a zone, dates from fields, adding units,
// day and month intervals, weekends and first weekday of the locale. A value type; each instance keeps
// its own ICU calendar behind a lock, so one instance may be used from several threads.

#include "Foundation/Core/Date.h"
#include "Foundation/Core/Range.h"
#include "Foundation/Locale/DateComponents.h"
#include "Foundation/Locale/DateInterval.h"
#include "Foundation/Locale/Locale.h"
#include "Foundation/Locale/TimeZone.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ns {

inline const std::string NSCalendarIdentifierGregorian = "gregorian";
inline const std::string NSCalendarIdentifierISO8601 = "iso8601";

enum NSCalendarOptions : unsigned long {
    NSCalendarWrapComponents = 1UL << 0,
    NSCalendarMatchStrictly = 1UL << 1,
    NSCalendarSearchBackwards = 1UL << 2,
    NSCalendarMatchPreviousTimePreservingSmallerUnits = 1UL << 8,
    NSCalendarMatchNextTimePreservingSmallerUnits = 1UL << 9,
    NSCalendarMatchNextTime = 1UL << 10,
    NSCalendarMatchFirst = 1UL << 12,
    NSCalendarMatchLast = 1UL << 13,
};

class Calendar {
public:
    // A calendar of the identifier in the current locale and the device's zone.
    explicit Calendar(std::string_view identifier = NSCalendarIdentifierGregorian);
    Calendar(const Calendar& other);
    Calendar& operator=(const Calendar& other);
    Calendar(Calendar&& other) noexcept;
    Calendar& operator=(Calendar&& other) noexcept;
    ~Calendar();

    // Gregorian in the current locale and the device's zone of this moment.
    [[nodiscard]] static Calendar currentCalendar() { return Calendar(); }
    [[nodiscard]] static Calendar calendarWithIdentifier(std::string_view identifier) { return Calendar(identifier); }

    [[nodiscard]] const std::string& calendarIdentifier() const { return identifier_; }
    [[nodiscard]] const TimeZone& timeZone() const { return timeZone_; }
    void setTimeZone(const TimeZone& zone);
    [[nodiscard]] const Locale& locale() const { return locale_; }
    // The first weekday and minimum days follow the new locale unless they were set explicitly.
    void setLocale(const Locale& locale);
    // 1 = Sunday … 7 = Saturday.
    [[nodiscard]] long firstWeekday() const;
    void setFirstWeekday(long weekday);
    [[nodiscard]] long minimumDaysInFirstWeek() const;
    void setMinimumDaysInFirstWeek(long days);

    // Fields of the date in the calendar's zone (or components' zone).
    [[nodiscard]] DateComponents components(unsigned long units, const Date& date) const;
    [[nodiscard]] DateComponents componentsInTimeZone(const TimeZone& zone, const Date& date) const;
    [[nodiscard]] long component(NSCalendarUnit unit, const Date& date) const;
    // Difference between two dates in the given units, largest unit first.
    [[nodiscard]] DateComponents components(unsigned long units, const Date& from, const Date& to) const;
    // Absent fields take their lowest values (year 1, month 1, day 1, midnight); out-of-range values
    // carry over (month 13 is January of the next year). nullopt when ICU cannot resolve the fields.
    [[nodiscard]] std::optional<Date> dateFromComponents(const DateComponents& components) const;

    // Day and larger units add calendar units and keep the wall-clock time across daylight-saving
    // changes; hours and smaller add elapsed time. NSCalendarWrapComponents rolls within the larger unit.
    [[nodiscard]] std::optional<Date> dateByAddingComponents(const DateComponents& components, const Date& date,
                                                             unsigned long options = 0) const;
    [[nodiscard]] std::optional<Date> dateByAddingUnit(NSCalendarUnit unit, long value, const Date& date,
                                                       unsigned long options = 0) const;
    // The same day at the given time of day; nullopt for out-of-range values.
    [[nodiscard]] std::optional<Date> dateBySettingHour(long hour, long minute, long second, const Date& date,
                                                        unsigned long options = 0) const;

    [[nodiscard]] Date startOfDayForDate(const Date& date) const;
    // The unit (era excluded) that contains the date: start and length, which for a day across a
    // daylight-saving change is 23 or 25 hours.
    [[nodiscard]] std::optional<DateInterval> dateInterval(NSCalendarUnit unit, const Date& date) const;
    // The range a smaller unit takes within a larger one at the date: days in a month {1, 28…31}, months
    // in a year {1, 12}, weekdays in a week, hours in a day {0, 24}; nullopt for other pairs.
    [[nodiscard]] std::optional<Range> rangeOfUnit(NSCalendarUnit smaller, NSCalendarUnit larger,
                                                   const Date& date) const;

    [[nodiscard]] bool isDateInToday(const Date& date) const;
    [[nodiscard]] bool isDateInYesterday(const Date& date) const;
    [[nodiscard]] bool isDateInTomorrow(const Date& date) const;
    // Same day in this calendar's zone.
    [[nodiscard]] bool isDate(const Date& date, const Date& sameDayAsDate) const;
    // Equal down to the unit (same month, same hour ...).
    [[nodiscard]] bool isDate(const Date& date, const Date& other, NSCalendarUnit granularity) const;
    [[nodiscard]] ComparisonResult compareDate(const Date& date, const Date& other, NSCalendarUnit granularity) const;

    // Weekend days follow the locale's region (Saturday and Sunday for most).
    [[nodiscard]] bool isDateInWeekend(const Date& date) const;
    // The weekend the date lies in, from the start of its first day to the start of the day after it.
    [[nodiscard]] std::optional<DateInterval> dateIntervalOfWeekend(const Date& date) const;
    // The first weekend that starts after the date (before it with NSCalendarSearchBackwards).
    [[nodiscard]] std::optional<DateInterval> nextWeekend(const Date& date, unsigned long options = 0) const;

    // Localised names of this calendar's locale (index 0 = Sunday / January).
    [[nodiscard]] std::vector<std::string> weekdaySymbols() const;
    [[nodiscard]] std::vector<std::string> shortWeekdaySymbols() const;
    [[nodiscard]] std::vector<std::string> veryShortWeekdaySymbols() const;
    [[nodiscard]] std::vector<std::string> monthSymbols() const;
    [[nodiscard]] std::vector<std::string> shortMonthSymbols() const;

private:
    struct Icu;
    void rebuild();

    std::string identifier_;
    Locale locale_;
    TimeZone timeZone_;
    std::optional<long> firstWeekday_;
    std::optional<long> minimumDaysInFirstWeek_;
    std::unique_ptr<Icu> icu_;
    mutable std::mutex mutex_;
};

} // namespace ns
