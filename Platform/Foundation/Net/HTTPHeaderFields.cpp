#include "Foundation/Net/HTTPHeaderFields.h"

#include <algorithm>
#include <cctype>

namespace ns {

bool CaseInsensitiveLess::operator()(std::string_view a, std::string_view b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        return std::tolower(x) < std::tolower(y);
    });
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
