#pragma once
// One HTTP request as the URL loading system takes it: URL, method, header fields, body, time-out, cache
// policy and priority. A value type; mutate a copy to change it.

#include "Foundation/IO/Data.h"
#include "Foundation/IO/URL.h"
#include "Foundation/Net/HTTPHeaderFields.h"

#include <optional>
#include <string>
#include <string_view>

namespace ns {

enum URLRequestCachePolicy : long {
    URLRequestUseProtocolCachePolicy = 0,
    URLRequestReloadIgnoringLocalCacheData = 1,
    URLRequestReturnCacheDataElseLoad = 2,
    URLRequestReturnCacheDataDontLoad = 3,
};

// Task priorities of the platform.
inline constexpr float URLSessionTaskPriorityLow = 0.25f;
inline constexpr float URLSessionTaskPriorityDefault = 0.5f;
inline constexpr float URLSessionTaskPriorityHigh = 0.75f;

class URLRequest {
public:
    static constexpr double kDefaultTimeoutInterval = 60.0;

    explicit URLRequest(URL url, URLRequestCachePolicy cachePolicy = URLRequestUseProtocolCachePolicy,
                        double timeoutInterval = kDefaultTimeoutInterval);

    [[nodiscard]] const URL& url() const { return url_; }
    void setURL(URL url) { url_ = std::move(url); }

    // Upper-case method text, "GET" by default.
    [[nodiscard]] const std::string& HTTPMethod() const { return method_; }
    void setHTTPMethod(std::string_view method);

    [[nodiscard]] const HTTPHeaderFields& allHTTPHeaderFields() const { return headers_; }
    void setAllHTTPHeaderFields(HTTPHeaderFields fields) { headers_ = std::move(fields); }
    [[nodiscard]] std::optional<std::string> valueForHTTPHeaderField(std::string_view field) const;
    // Sets or (with nullopt) removes a field.
    void setValue(std::optional<std::string> value, std::string_view field);
    void addValue(std::string_view value, std::string_view field);

    [[nodiscard]] const std::optional<Data>& HTTPBody() const { return body_; }
    void setHTTPBody(std::optional<Data> body) { body_ = std::move(body); }

    // Longest wait for the next bytes of an answer, in seconds.
    [[nodiscard]] double timeoutInterval() const { return timeout_; }
    void setTimeoutInterval(double seconds) { timeout_ = seconds; }

    [[nodiscard]] URLRequestCachePolicy cachePolicy() const { return cachePolicy_; }
    void setCachePolicy(URLRequestCachePolicy policy) { cachePolicy_ = policy; }

    // Initial priority of tasks made from the request, clamped to 0...1.
    [[nodiscard]] float priority() const { return priority_; }
    void setPriority(float priority);

    // Whether the HTTP cache may answer or store this request (GET only).
    [[nodiscard]] bool isCacheable() const { return method_ == "GET" || method_ == "HEAD"; }

    [[nodiscard]] std::string description() const;
    bool operator==(const URLRequest& other) const;

private:
    URL url_;
    std::string method_ = "GET";
    HTTPHeaderFields headers_;
    std::optional<Data> body_;
    double timeout_;
    URLRequestCachePolicy cachePolicy_;
    float priority_ = URLSessionTaskPriorityDefault;
};

} // namespace ns
