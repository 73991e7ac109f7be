#pragma once
// Reading the API's date-time texts and the shared date formats the models use.

#include "Foundation/Core/Date.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ns {
class DateFormatter;
}

namespace VLDateHelpers {

// The first 19 characters read as "yyyy-MM-dd'T'HH:mm:ss" in GMT (POSIX locale); nullopt for a shorter
// text or one that does not read.
[[nodiscard]] std::optional<ns::Date> dateFromDateTimeStringNoTimezone(std::string_view text);
[[nodiscard]] std::optional<ns::Date> dateFromDateTimeStringNoTimezone(const std::optional<std::string>& text);
// The whole text read with apiDateWithTimeZoneFormatter().
[[nodiscard]] std::optional<ns::Date> dateFromDateTimeStringWithTimezone(std::string_view text);
// One shared formatter: POSIX locale, "yyyy-MM-dd'T'HH:mm:ssZ".
[[nodiscard]] std::shared_ptr<ns::DateFormatter> apiDateWithTimeZoneFormatter();
// The user's current locale's pattern for the template "MMM d yyyy", built anew at every call.
[[nodiscard]] std::string monthDayAndYearFormat();

} // namespace VLDateHelpers
