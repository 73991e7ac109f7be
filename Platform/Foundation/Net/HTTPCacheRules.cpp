#include "Foundation/Net/HTTPCacheRules.h"

#include "Foundation/Core/Text.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <string>

namespace ns::http_cache {

namespace {

std::string_view trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}

std::optional<double> parseSeconds(std::string_view text) {
    text = trim(text);
    if (!text.empty() && text.front() == '"') {
        text = text.substr(1, text.size() >= 2 ? text.size() - 2 : 0);
    }
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    try {
        return std::stod(std::string(text));
    } catch (...) {
        return std::nullopt;
    }
}

} // namespace

CacheControl parseCacheControl(std::string_view text) {
    CacheControl result;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(',', start), text.size());
        const std::string_view item = trim(text.substr(start, end - start));
        const std::size_t eq = item.find('=');
        const std::string name = text::asciiLowercased(trim(item.substr(0, eq)));
        if (name == "no-store") {
            result.noStore = true;
        } else if (name == "no-cache") {
            result.noCache = true;
        } else if (name == "must-revalidate") {
            result.mustRevalidate = true;
        } else if (name == "max-age" && eq != std::string_view::npos) {
            result.maxAge = parseSeconds(item.substr(eq + 1));
            if (!result.maxAge) {
                result.maxAge = 0; // an unreadable max-age makes the answer stale
            }
        }
        start = end + 1;
    }
    return result;
}

std::optional<double> parseHTTPDate(std::string_view text) {
    const std::string value(trim(text));
    for (const char* format : {"%a, %d %b %Y %H:%M:%S GMT", "%A, %d-%b-%y %H:%M:%S GMT", "%a %b %e %H:%M:%S %Y"}) {
        std::tm tm{};
        const char* end = strptime(value.c_str(), format, &tm);
        if (end && *end == '\0') {
            return static_cast<double>(timegm(&tm));
        }
    }
    return std::nullopt;
}

bool isStorable(const URLRequest& request, const HTTPURLResponse& response) {
    if (request.HTTPMethod() != "GET") {
        return false;
    }
    switch (response.statusCode()) {
    case 200:
    case 203:
    case 300:
    case 301:
    case 308:
    case 404:
    case 410:
        break;
    default:
        return false;
    }
    if (parseCacheControl(request.valueForHTTPHeaderField("Cache-Control").value_or("")).noStore) {
        return false;
    }
    const CacheControl control = parseCacheControl(response.valueForHTTPHeaderField("Cache-Control").value_or(""));
    if (control.noStore) {
        return false;
    }
    // "Vary: *" means no later request can be known to match.
    const auto vary = varyFieldNames(response);
    if (std::find(vary.begin(), vary.end(), "*") != vary.end()) {
        return false;
    }
    // Without any freshness information or validator a stored copy could never be used.
    return control.maxAge || control.noCache || response.valueForHTTPHeaderField("Expires") ||
           response.valueForHTTPHeaderField("ETag") || response.valueForHTTPHeaderField("Last-Modified");
}

double freshnessLifetime(const HTTPURLResponse& response, double receivedAt) {
    const CacheControl control = parseCacheControl(response.valueForHTTPHeaderField("Cache-Control").value_or(""));
    if (control.noCache) {
        return 0;
    }
    if (control.maxAge) {
        return *control.maxAge;
    }
    const double date = parseHTTPDate(response.valueForHTTPHeaderField("Date").value_or("")).value_or(receivedAt);
    if (auto expires = response.valueForHTTPHeaderField("Expires")) {
        // An Expires that does not parse ("0", "-1") means already expired.
        return std::max(0.0, parseHTTPDate(*expires).value_or(date) - date);
    }
    if (auto modified = parseHTTPDate(response.valueForHTTPHeaderField("Last-Modified").value_or(""))) {
        return std::max(0.0, (date - *modified) / 10);
    }
    return 0;
}

bool isFresh(const CachedURLResponse& cached, double now) {
    const double age = std::max(0.0, now - cached.timestamp());
    return age < freshnessLifetime(*cached.response(), cached.timestamp());
}

bool addValidators(URLRequest& request, const CachedURLResponse& cached) {
    bool added = false;
    if (auto etag = cached.response()->valueForHTTPHeaderField("ETag")) {
        request.setValue(*etag, "If-None-Match");
        added = true;
    }
    if (auto modified = cached.response()->valueForHTTPHeaderField("Last-Modified")) {
        request.setValue(*modified, "If-Modified-Since");
        added = true;
    }
    return added;
}

std::vector<std::string> varyFieldNames(const HTTPURLResponse& response) {
    std::vector<std::string> names;
    const std::string text = response.valueForHTTPHeaderField("Vary").value_or("");
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(',', start), text.size());
        const std::string name = text::asciiLowercased(trim(std::string_view(text).substr(start, end - start)));
        if (!name.empty()) {
            names.push_back(name);
        }
        start = end + 1;
    }
    return names;
}

HTTPHeaderFields varyingFields(const HTTPURLResponse& response, const HTTPHeaderFields& fields) {
    HTTPHeaderFields out;
    for (const auto& name : varyFieldNames(response)) {
        if (auto value = http_headers::value(fields, name)) {
            out[name] = *value;
        }
    }
    return out;
}

bool varyMatches(const CachedURLResponse& cached, const HTTPHeaderFields& fields) {
    if (!cached.response()) {
        return false;
    }
    for (const auto& name : varyFieldNames(*cached.response())) {
        if (name == "*" ||
            http_headers::value(cached.varyingRequestFields(), name) != http_headers::value(fields, name)) {
            return false;
        }
    }
    return true;
}

} // namespace ns::http_cache
