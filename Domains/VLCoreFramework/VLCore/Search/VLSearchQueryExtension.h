#pragma once
// The value forms of the search service: exact values and values joined by its or, and, comma and not
// operators.

#include <optional>
#include <string>
#include <string_view>

namespace VLSearchQueryExtension {

// The value unchanged (nullopt for nullopt).
[[nodiscard]] std::optional<std::string> queryWithValue(const std::optional<std::string>& value);
// The value between double-quote characters.
[[nodiscard]] std::string queryWithExactValue(std::string_view value);
// The value alone when `text` is empty, else text + " |" / " +" / "," + value.
[[nodiscard]] std::string orValue(std::string_view text, std::string_view value);
[[nodiscard]] std::string andValue(std::string_view text, std::string_view value);
[[nodiscard]] std::string commaValue(std::string_view text, std::string_view value);
// text + " -" + value, an empty text included.
[[nodiscard]] std::string notValue(std::string_view text, std::string_view value);

} // namespace VLSearchQueryExtension
