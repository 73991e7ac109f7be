#pragma once
// Checks an answer and decodes its body. This serializer hands over the bytes of any content type; all of
// them accept the status codes 200 to 299 only and otherwise fail with an error that keeps the body
// (kResponseSerializationErrorDataKey) and the response (kResponseSerializationErrorResponseKey) among
// its user objects.

#include "HTTP/ResponseObject.h"

#include "Foundation/Core/Error.h"
#include "Foundation/Core/Object.h"
#include "Foundation/Net/HTTPURLResponse.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace http {

inline const std::string kURLResponseSerializationErrorDomain = "com.velbrin.http.error.serialization.response";
inline const std::string kResponseSerializationErrorDataKey = "com.velbrin.http.serialization.response.error.data";
inline const std::string kResponseSerializationErrorResponseKey =
    "com.velbrin.http.serialization.response.error.response";

// The body kept on a serialization error, when there was one.
[[nodiscard]] std::optional<ns::Data> responseDataOfError(const ns::Error& error);
// The HTTP answer kept on a serialization error, when there was one.
[[nodiscard]] ns::HTTPURLResponsePtr responseOfError(const ns::Error& error);

class ResponseSerializer : public ns::Object {
public:
    ResponseSerializer();

    [[nodiscard]] static std::shared_ptr<ResponseSerializer> serializer();

    [[nodiscard]] const std::set<long>& acceptableStatusCodes() const { return statusCodes_; }
    void setAcceptableStatusCodes(std::set<long> codes) { statusCodes_ = std::move(codes); }
    // nullopt accepts every content type.
    [[nodiscard]] const std::optional<std::set<std::string>>& acceptableContentTypes() const { return contentTypes_; }
    void setAcceptableContentTypes(std::optional<std::set<std::string>> types) { contentTypes_ = std::move(types); }

    // False (and the error) for an unacceptable status or content type.
    bool validateResponse(const ns::HTTPURLResponsePtr& response, const std::optional<ns::Data>& data,
                          ns::ErrorPtr* error) const;
    // The decoded body; on failure an empty object and the error.
    [[nodiscard]] virtual ResponseObject responseObjectForResponse(const ns::HTTPURLResponsePtr& response,
                                                                   const std::optional<ns::Data>& data,
                                                                   ns::ErrorPtr* error) const;

    [[nodiscard]] std::string className() const override { return "HTTPResponseSerializer"; }

protected:
    // An error of `domain`/`code` with the description, the failing URL, the body and the response.
    [[nodiscard]] static ns::ErrorPtr makeError(const std::string& domain, long code, const std::string& description,
                                                const ns::HTTPURLResponsePtr& response,
                                                const std::optional<ns::Data>& data, ns::ErrorPtr underlying = nullptr);

private:
    std::set<long> statusCodes_;
    std::optional<std::set<std::string>> contentTypes_;
};

} // namespace http
