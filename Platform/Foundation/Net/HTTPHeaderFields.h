#pragma once
// HTTP header fields keyed case-insensitively ("content-type" finds "Content-Type"), keeping the spelling
// the field was first set with.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace ns {

struct CaseInsensitiveLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
};

using HTTPHeaderFields = std::map<std::string, std::string, CaseInsensitiveLess>;

namespace http_headers {

// The value of a field, nullopt when absent.
[[nodiscard]] std::optional<std::string> value(const HTTPHeaderFields& fields, std::string_view name);
// Sets a field (replacing any spelling of the same name); an empty optional removes it.
void set(HTTPHeaderFields& fields, std::string_view name, std::optional<std::string> value);
// Appends to a field as a comma-separated list, as HTTP folds repeated fields.
void add(HTTPHeaderFields& fields, std::string_view name, std::string_view value);

} // namespace http_headers

} // namespace ns
