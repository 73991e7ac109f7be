#pragma once
// The metadata of an answer: the URL it came from, its MIME type, text encoding and announced length.

#include "Foundation/Core/Object.h"
#include "Foundation/IO/URL.h"

#include <memory>
#include <optional>
#include <string>

namespace ns {

class URLResponse : public Object {
public:
    URLResponse(URL url, std::optional<std::string> MIMEType, long long expectedContentLength,
                std::optional<std::string> textEncodingName);

    [[nodiscard]] const URL& url() const { return url_; }
    [[nodiscard]] const std::optional<std::string>& MIMEType() const { return mimeType_; }
    // -1 when the length was not announced.
    [[nodiscard]] long long expectedContentLength() const { return expectedContentLength_; }
    [[nodiscard]] const std::optional<std::string>& textEncodingName() const { return textEncodingName_; }

    [[nodiscard]] std::string className() const override { return "NSURLResponse"; }

private:
    URL url_;
    std::optional<std::string> mimeType_;
    long long expectedContentLength_;
    std::optional<std::string> textEncodingName_;
};

using URLResponsePtr = std::shared_ptr<const URLResponse>;

} // namespace ns
