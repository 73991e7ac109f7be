#pragma once
// Date texts of the recommendation searches.

#include "Foundation/Core/Date.h"

#include <optional>
#include <string>
#include <vector>

namespace NSDateExtensions {

// Start and end as "yyyy-MM-dd'T'HH:mm" in GMT with the POSIX locale; none when either is missing.
[[nodiscard]] std::optional<std::vector<std::string>> dateStringArrayFromStartDate(const std::optional<ns::Date>& start,
                                                                                   const std::optional<ns::Date>& end);

} // namespace NSDateExtensions
