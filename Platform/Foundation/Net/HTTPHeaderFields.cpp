#include "Foundation/Net/HTTPHeaderFields.h"

#include <algorithm>

namespace ns {

namespace {

// Field names are ASCII tokens: an inline fold instead of the locale's tolower, which every look-up of
// every field on the request path would otherwise call per character.
constexpr unsigned char folded(unsigned char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + ('a' - 'A')) : c;
}

} // namespace

bool CaseInsensitiveLess::operator()(std::string_view a, std::string_view b) const {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char x = folded(static_cast<unsigned char>(a[i]));
        const unsigned char y = folded(static_cast<unsigned char>(b[i]));
        if (x != y) {
            return x < y;
        }
    }
    return a.size() < b.size();
}

namespace http_headers {

std::optional<std::string> value(const HTTPHeaderFields& fields, std::string_view name) {
    auto it = fields.find(name);
    if (it == fields.end()) {
        return std::nullopt;
    }
    return it->second;
}

void set(HTTPHeaderFields& fields, std::string_view name, std::optional<std::string> value) {
    auto it = fields.find(name);
    if (!value) {
        if (it != fields.end()) {
            fields.erase(it);
        }
        return;
    }
    if (it != fields.end()) {
        it->second = std::move(*value);
    } else {
        fields.emplace(std::string(name), std::move(*value));
    }
}

void add(HTTPHeaderFields& fields, std::string_view name, std::string_view value) {
    auto it = fields.find(name);
    if (it == fields.end()) {
        fields.emplace(std::string(name), std::string(value));
    } else {
        it->second += ", ";
        it->second += value;
    }
}

} // namespace http_headers

} // namespace ns
