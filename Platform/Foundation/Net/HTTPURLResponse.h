#pragma once
// The answer of an HTTP server: status code and header fields (names compared case-insensitively), with
// the MIME type and text encoding read from Content-Type.

#include "Foundation/Net/HTTPHeaderFields.h"
#include "Foundation/Net/URLResponse.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ns {

class HTTPURLResponse : public URLResponse {
public:
    HTTPURLResponse(URL url, long statusCode, std::string HTTPVersion, HTTPHeaderFields headerFields);

    [[nodiscard]] long statusCode() const { return statusCode_; }
    [[nodiscard]] const std::string& HTTPVersion() const { return version_; }
    [[nodiscard]] const HTTPHeaderFields& allHeaderFields() const { return headers_; }
    [[nodiscard]] std::optional<std::string> valueForHTTPHeaderField(std::string_view field) const;

    // "not found" for 404 and so on, as the platform words them.
    [[nodiscard]] static std::string localizedStringForStatusCode(long statusCode);

    [[nodiscard]] std::string className() const override { return "NSHTTPURLResponse"; }
    [[nodiscard]] std::string description() const override;

private:
    long statusCode_;
    std::string version_;
    HTTPHeaderFields headers_;
};

using HTTPURLResponsePtr = std::shared_ptr<const HTTPURLResponse>;

} // namespace ns
