#pragma once
// The one catalogue of date formatters the system shares. Operations that say "new" hand out a formatter
// made on this call in the current locale; the others hand out one formatter shared by the process, made
// on first use (its locale-dependent pattern fixed then). Patterns from templates follow the locale.

#include "Foundation/Core/Date.h"
#include "Foundation/Locale/DateFormatter.h"

#include <memory>
#include <string>

namespace DateFormatterExtensions {

// New, in the zero-offset zone; nothing else set.
[[nodiscard]] std::shared_ptr<ns::DateFormatter> GMTFormatter();
// New, "MMM d" in the current locale.
[[nodiscard]] std::shared_ptr<ns::DateFormatter> mediumMonthAndDayFormatter();
// Shared, "MMMM d".
[[nodiscard]] std::shared_ptr<ns::DateFormatter> fullMonthAndDayFormatter();
// New, short time; "AM"/"PM" day periods lowered, other locales' symbols untouched.
[[nodiscard]] std::shared_ptr<ns::DateFormatter> shortTimeFormatter();
// Shared, the stand-alone abbreviated weekday; its zone goes back to the device's at every call.
[[nodiscard]] std::shared_ptr<ns::DateFormatter> weekdayFormatter();
// Shared, fixed "yyyy-MM-dd".
[[nodiscard]] std::shared_ptr<ns::DateFormatter> yearMonthAndDayFormatter();
// The current locale's pattern for "MMM d yyyy".
[[nodiscard]] std::string monthDayAndYearFormat();
// New, full date style, no time.
[[nodiscard]] std::shared_ptr<ns::DateFormatter> longDateFormatter();
// New, "EEE, MMM d, yyyy" / "EEE, MMM d" / "MMMM d, yyyy" in the current locale.
[[nodiscard]] std::shared_ptr<ns::DateFormatter> mediumDateFormatter();
[[nodiscard]] std::shared_ptr<ns::DateFormatter> mediumDateWithoutYearFormatter();
[[nodiscard]] std::shared_ptr<ns::DateFormatter> fullMonthAndDayWithYearFormatter();
// Same year as now: the shared "MMMM d" formatter; otherwise a new "MMMM d, yyyy" one.
[[nodiscard]] std::shared_ptr<ns::DateFormatter> mediumDateConditionalYearFormatter(const ns::Date& date);
// Same year as now: a new "EEE, MMM d"; otherwise a new "MMMM d, yyyy".
[[nodiscard]] std::shared_ptr<ns::DateFormatter> fullDateConditionalYearFormatter(const ns::Date& date);
// The current locale's pattern for "ccc".
[[nodiscard]] std::string weekdayFormat();
// Shared: GMT and POSIX, "yyyy-MM-dd'T'HH:mm:ss" / "yyyy-MM-dd'T'HH:mm:ssZ"; POSIX in the device's zone
// with "yyyy-MM-dd'T'HH:mm:ssZ".
[[nodiscard]] std::shared_ptr<ns::DateFormatter> apiDateFormatter();
[[nodiscard]] std::shared_ptr<ns::DateFormatter> apiDateWithUTCTimeZoneFormatter();
[[nodiscard]] std::shared_ptr<ns::DateFormatter> apiDateWithTimeZoneFormatter();
// Shared short time / short date; the GMT ones are set back to the zero-offset zone at every call.
[[nodiscard]] std::shared_ptr<ns::DateFormatter> timeFormatter();
[[nodiscard]] std::shared_ptr<ns::DateFormatter> timeFormatterWithoutGMT();
[[nodiscard]] std::shared_ptr<ns::DateFormatter> dateFormatter();
[[nodiscard]] std::shared_ptr<ns::DateFormatter> dateFormatterWithoutGMT();

} // namespace DateFormatterExtensions
