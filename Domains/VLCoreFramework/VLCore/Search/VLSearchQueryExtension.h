#pragma once
// The value forms of the search service: exact values, values joined by its or, and, comma and not
// operators, and date ranges.

#include "Foundation/Core/Date.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline const std::string SEARCH_QUERY_OPERATOR_OR = " |";
inline const std::string SEARCH_QUERY_OPERATOR_AND = " +";
inline const std::string SEARCH_QUERY_OPERATOR_NOT = " -";
inline const std::string SEARCH_QUERY_OPERATOR_COMMA = ",";

namespace VLSearchQueryExtension {

// The value unchanged (nullopt for nullopt).
[[nodiscard]] std::optional<std::string> queryWithValue(const std::optional<std::string>& value);
// The value between double-quote characters.
[[nodiscard]] std::string queryWithExactValue(std::string_view value);
// " -" and the value (plain or quoted): the not form keeps its operator's blank.
[[nodiscard]] std::string queryWithValueNot(std::string_view value);
[[nodiscard]] std::string queryWithExactValueNot(std::string_view value);
// A date of the search service: "yyyy-MM-dd'T'HH:mm" in GMT with the POSIX locale.
[[nodiscard]] std::string dateValue(const ns::Date& date);
// "start TO end" of two date values; none when either end is missing.
[[nodiscard]] std::optional<std::string> valueFromDate(const std::optional<ns::Date>& start,
                                                       const std::optional<ns::Date>& end);

// The value alone when `text` is empty, else text + " |" / " +" / "," + value.
[[nodiscard]] std::string orValue(std::string_view text, std::string_view value);
[[nodiscard]] std::string andValue(std::string_view text, std::string_view value);
[[nodiscard]] std::string commaValue(std::string_view text, std::string_view value);
// text + " -" + value, an empty text included.
[[nodiscard]] std::string notValue(std::string_view text, std::string_view value);
[[nodiscard]] std::string orExactValue(std::string_view text, std::string_view value);
[[nodiscard]] std::string andExactValue(std::string_view text, std::string_view value);
[[nodiscard]] std::string notExactValue(std::string_view text, std::string_view value);
// The single-value form applied once per element, in order.
[[nodiscard]] std::string orValueArray(std::string_view text, const std::vector<std::string>& values);
[[nodiscard]] std::string andValueArray(std::string_view text, const std::vector<std::string>& values);
[[nodiscard]] std::string notValueArray(std::string_view text, const std::vector<std::string>& values);
[[nodiscard]] std::string orExactValueArray(std::string_view text, const std::vector<std::string>& values);
[[nodiscard]] std::string andExactValueArray(std::string_view text, const std::vector<std::string>& values);
[[nodiscard]] std::string notExactValueArray(std::string_view text, const std::vector<std::string>& values);
// text + operator + value (quoted when asked).
[[nodiscard]] std::string appendValue(std::string_view text, std::string_view value, std::string_view op, bool quotes);

} // namespace VLSearchQueryExtension
