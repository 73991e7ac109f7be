#pragma once
// Time zone and calendar helpers of the design's time-zone and calendar categories.

#include "Foundation/Core/Date.h"
#include "Foundation/Locale/Calendar.h"
#include "Foundation/Locale/TimeZone.h"

#include <string>

namespace VLTimeZone {

[[nodiscard]] ns::TimeZone gmtTimeZone();
// Gregorian in GMT, POSIX locale.
[[nodiscard]] ns::Calendar gmtGregorianCalendar();
// Gregorian in the device's zone and the current locale.
[[nodiscard]] ns::Calendar localGregorianCalendar();

} // namespace VLTimeZone

namespace VLCalendar {

// The calendar locale's name of the date's month ("December").
[[nodiscard]] std::string monthNameOfDate(const ns::Calendar& calendar, const ns::Date& date);
[[nodiscard]] long numberOfDaysInWeek(const ns::Calendar& calendar);
[[nodiscard]] long numberOfDaysInMonth(const ns::Calendar& calendar, const ns::Date& date);
// Weeks the date's month touches, counted with the calendar's first weekday (4 to 6).
[[nodiscard]] long numberOfWeeksInMonth(const ns::Calendar& calendar, const ns::Date& date);
// Hours of the date's day in the calendar's zone: 24, or 23 / 25 on a daylight-saving change.
[[nodiscard]] long numberOfHoursInDay(const ns::Calendar& calendar, const ns::Date& date);
[[nodiscard]] bool isFirstOfMonth(const ns::Calendar& calendar, const ns::Date& date);
[[nodiscard]] bool isEndOfMonth(const ns::Calendar& calendar, const ns::Date& date);
// The number of the year's last month (12 in the Gregorian calendar).
[[nodiscard]] long lastMonthIndexOfYear(const ns::Calendar& calendar);

} // namespace VLCalendar
