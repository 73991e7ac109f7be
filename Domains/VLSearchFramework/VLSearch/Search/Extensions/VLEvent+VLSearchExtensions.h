#pragma once
// The event search's defaults that travel with the event model: the default sort and the date-range value
// of the app-wide chosen dates.

#include <optional>
#include <string>

namespace VLSearchExtensions {

// "eventDateLocal asc,distance asc", built once.
[[nodiscard]] const std::string& defaultSortParameter();
// "<start> TO <end>" of the shared date range in GMT; none when it lacks either date.
[[nodiscard]] std::optional<std::string> dateParameter();

} // namespace VLSearchExtensions
