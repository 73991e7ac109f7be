#include "Foundation/Net/HTTPURLResponse.h"

#include "Foundation/Core/Text.h"

#include <algorithm>
#include <cctype>

namespace ns {

namespace {

std::string trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return std::string(text);
}

std::optional<std::string> mimeTypeOf(const HTTPHeaderFields& headers) {
    auto type = http_headers::value(headers, "Content-Type");
    if (!type) {
        return std::nullopt;
    }
    return text::asciiLowercased(trimmed(std::string_view(*type).substr(0, type->find(';'))));
}

std::optional<std::string> charsetOf(const HTTPHeaderFields& headers) {
    auto type = http_headers::value(headers, "Content-Type");
    if (!type) {
        return std::nullopt;
    }
    const std::string lower = text::asciiLowercased(*type);
    const auto at = lower.find("charset=");
    if (at == std::string::npos) {
        return std::nullopt;
    }
    std::string value = trimmed(std::string_view(*type).substr(at + 8));
    value = value.substr(0, value.find(';'));
    value.erase(std::remove(value.begin(), value.end(), '"'), value.end());
    return text::asciiLowercased(value);
}

long long lengthOf(const HTTPHeaderFields& headers) {
    auto length = http_headers::value(headers, "Content-Length");
    if (!length || http_headers::value(headers, "Content-Encoding")) {
        return -1;
    }
    try {
        return std::stoll(*length);
    } catch (...) {
        return -1;
    }
}

} // namespace

HTTPURLResponse::HTTPURLResponse(URL url, long statusCode, std::string HTTPVersion, HTTPHeaderFields headerFields)
    : URLResponse(std::move(url), mimeTypeOf(headerFields), lengthOf(headerFields), charsetOf(headerFields)),
      statusCode_(statusCode), version_(std::move(HTTPVersion)), headers_(std::move(headerFields)) {}

std::optional<std::string> HTTPURLResponse::valueForHTTPHeaderField(std::string_view field) const {
    return http_headers::value(headers_, field);
}

std::string HTTPURLResponse::localizedStringForStatusCode(long statusCode) {
    switch (statusCode) {
    case 200:
        return "no error";
    case 201:
        return "created";
    case 202:
        return "accepted";
    case 204:
        return "no content";
    case 301:
        return "moved permanently";
    case 302:
        return "found";
    case 303:
        return "see other";
    case 304:
        return "not modified";
    case 307:
        return "temporarily redirected";
    case 308:
        return "permanent redirect";
    case 400:
        return "bad request";
    case 401:
        return "unauthorized";
    case 403:
        return "forbidden";
    case 404:
        return "not found";
    case 405:
        return "method not allowed";
    case 406:
        return "unacceptable";
    case 408:
        return "request timed out";
    case 409:
        return "conflict";
    case 410:
        return "no longer exists";
    case 413:
        return "request too large";
    case 414:
        return "requested URL too long";
    case 415:
        return "unsupported media type";
    case 429:
        return "too many requests";
    case 500:
        return "internal server error";
    case 501:
        return "unimplemented";
    case 502:
        return "bad gateway";
    case 503:
        return "service unavailable";
    case 504:
        return "gateway timed out";
    default:
        break;
    }
    if (statusCode >= 100 && statusCode < 200)
        return "informational";
    if (statusCode >= 200 && statusCode < 300)
        return "success";
    if (statusCode >= 300 && statusCode < 400)
        return "redirected";
    if (statusCode >= 400 && statusCode < 500)
        return "client error";
    if (statusCode >= 500 && statusCode < 600)
        return "server error";
    return "unknown status";
}

std::string HTTPURLResponse::description() const {
    return "<NSHTTPURLResponse: " + redactedURLString(url().absoluteString()) +
           " } { Status Code: " + std::to_string(statusCode_) + " }>";
}

} // namespace ns
