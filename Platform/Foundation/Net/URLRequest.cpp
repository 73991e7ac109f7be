#include "Foundation/Net/URLRequest.h"

#include <algorithm>
#include <cctype>

namespace ns {

URLRequest::URLRequest(URL url, URLRequestCachePolicy cachePolicy, double timeoutInterval)
    : url_(std::move(url)), timeout_(timeoutInterval), cachePolicy_(cachePolicy) {}

void URLRequest::setHTTPMethod(std::string_view method) {
    method_.assign(method);
    std::transform(method_.begin(), method_.end(), method_.begin(), [](unsigned char c) { return std::toupper(c); });
    if (method_.empty()) {
        method_ = "GET";
    }
}

std::optional<std::string> URLRequest::valueForHTTPHeaderField(std::string_view field) const {
    return http_headers::value(headers_, field);
}

void URLRequest::setValue(std::optional<std::string> value, std::string_view field) {
    http_headers::set(headers_, field, std::move(value));
}

void URLRequest::addValue(std::string_view value, std::string_view field) {
    http_headers::add(headers_, field, value);
}

void URLRequest::setPriority(float priority) {
    priority_ = std::clamp(priority, 0.0f, 1.0f);
}

std::string URLRequest::description() const {
    return "<NSURLRequest: " + method_ + " " + url_.absoluteString() + ">";
}

bool URLRequest::operator==(const URLRequest& other) const {
    return url_ == other.url_ && method_ == other.method_ && headers_ == other.headers_ && body_ == other.body_ &&
           timeout_ == other.timeout_ && cachePolicy_ == other.cachePolicy_;
}

} // namespace ns
