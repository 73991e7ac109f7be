#include "Foundation/Net/URLResponse.h"

namespace ns {

URLResponse::URLResponse(URL url, std::optional<std::string> MIMEType, long long expectedContentLength,
                         std::optional<std::string> textEncodingName)
    : url_(std::move(url)), mimeType_(std::move(MIMEType)), expectedContentLength_(expectedContentLength),
      textEncodingName_(std::move(textEncodingName)) {}

} // namespace ns
