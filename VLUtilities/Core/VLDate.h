#pragma once
// Date helpers of the design's date category and its time constants.

#include "Foundation/Core/Date.h"
#include "Foundation/Core/Decimal.h"
#include "Foundation/Locale/Locale.h"
#include "Foundation/Locale/TimeZone.h"

#include <optional>
#include <string>
#include <string_view>

inline constexpr long NSDateSecondsPerMinute = 60;
inline constexpr long NSDateMinutesPerHour = 60;
inline constexpr long NSDateHoursPerDay = 24;
inline constexpr long NSDateSecondsPerHour = 3600;
inline constexpr long NSDateSecondsPerDay = 86400;
inline constexpr long NSDateSecondsPerWeek = 604800;
inline constexpr long NSDateDaysPerWeek = 7;
inline constexpr long NSDateDaysPerYear = 365;

namespace VLDate {

// Strict ordering.
[[nodiscard]] inline bool isBefore(const ns::Date& date, const ns::Date& other) {
    return date.isBefore(other);
}
[[nodiscard]] inline bool isAfter(const ns::Date& date, const ns::Date& other) {
    return date.isAfter(other);
}
// The Gregorian year of the date in the device's zone ("2026").
[[nodiscard]] std::string yearString(const ns::Date& date);
[[nodiscard]] std::string yearString(const ns::Date& date, const ns::TimeZone& zone);
// The locale's medium date ("Dec 17, 2026" in en_US) in the zone.
[[nodiscard]] std::string dateStringInLocale(const ns::Date& date, const ns::Locale& locale, const ns::TimeZone& zone);
// Month, day and time in the current locale and the zone; the year only when it is not the current year
// in that zone ("December 17, 7:30 PM", "January 3, 2027, 8:00 PM").
[[nodiscard]] std::string fullMonthDayTimeConditionalYearStringWithTimeZone(const ns::Date& date,
                                                                            const ns::TimeZone& zone);
// Milliseconds from `date` to `later`, exactly as a decimal (negative when `later` is earlier).
[[nodiscard]] ns::Decimal millisecondsToDate(const ns::Date& date, const ns::Date& later);
// The date relative to now as the current locale says it: "now" within a minute, else whole minutes,
// hours, days ("yesterday", "in 3 days"), weeks (from 7 days), months (from 30 days, 30 days each) or years
// (from 365 days), truncated towards zero.
[[nodiscard]] std::string fuzzyLocalizedStringValue(const ns::Date& date);
// Re-writes a date text from one fixed pattern to another (POSIX locale, device zone); none when the text
// does not match the old pattern.
[[nodiscard]] std::optional<std::string> convertDateFormat(std::string_view text, std::string_view oldFormat,
                                                           std::string_view newFormat);

} // namespace VLDate
