#pragma once
// Display texts of a date: date, time, weekday, date and time, some in a given zone (none: the device's),
// through the shared formatters or formatters cached per locale (and zone).

#include "Foundation/Core/Date.h"
#include "Foundation/Locale/TimeZone.h"

#include <optional>
#include <string>

namespace DateStrings {

using Zone = std::optional<ns::TimeZone>;

// "<date> - <time>" with a new medium date (or date without year) and a new short time formatter.
[[nodiscard]] std::string dateAndTimeString(const ns::Date& date);
[[nodiscard]] std::string dateAndTimeStringForTimeZone(const ns::Date& date, const Zone& zone);
[[nodiscard]] std::string dateAndTimeWithoutYearStringForTimeZone(const ns::Date& date, const Zone& zone);
// Month, day and time, with the year only outside the current year.
[[nodiscard]] std::string dateAndTimeConditionalYearStringForTimeZone(const ns::Date& date, const Zone& zone);
// Cached per locale, in the device's zone.
[[nodiscard]] std::string longDateString(const ns::Date& date);
[[nodiscard]] std::string mediumDateString(const ns::Date& date);
[[nodiscard]] std::string dateStringMonthAndDay(const ns::Date& date);
[[nodiscard]] std::string dateString(const ns::Date& date);
[[nodiscard]] std::string dateStringForTimeZone(const ns::Date& date, const Zone& zone);
// A given zone is set on the shared month-and-day formatter for the current year; none leaves it.
[[nodiscard]] std::string dateAndWeekdayConditionalYearStringForTimeZone(const ns::Date& date, const Zone& zone);
[[nodiscard]] std::string dateAndWeekdayStringForTimeZone(const ns::Date& date, const Zone& zone);
[[nodiscard]] std::string dateAndWeekdayWithoutYearStringForTimeZone(const ns::Date& date, const Zone& zone);
[[nodiscard]] std::string timeString(const ns::Date& date);
// UTC: the zero-offset zone (wall-clock times read without zone keep their digits).
[[nodiscard]] std::string timeStringForUTC(const ns::Date& date, bool utc);
// Cached per locale and zone.
[[nodiscard]] std::string timeStringForTimeZone(const ns::Date& date, const Zone& zone);
[[nodiscard]] std::string weekdayString(const ns::Date& date);
[[nodiscard]] std::string weekdayStringForTimeZone(const ns::Date& date, const Zone& zone);
[[nodiscard]] std::string longDateWithoutWeekdayStringForTimeZone(const ns::Date& date, const Zone& zone);
// Abbreviated weekday name in GMT / the device's zone; none for no date.
[[nodiscard]] std::optional<std::string> dayOfWeek(const std::optional<ns::Date>& date);
[[nodiscard]] std::optional<std::string> dayOfWeekWithoutGMT(const std::optional<ns::Date>& date);

} // namespace DateStrings
