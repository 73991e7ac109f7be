#include "HTTP/JSONResponseSerializer.h"

namespace http {

JSONResponseSerializer::JSONResponseSerializer() {
    setAcceptableContentTypes(std::set<std::string>{"application/json", "text/json", "text/javascript"});
}

std::shared_ptr<JSONResponseSerializer> JSONResponseSerializer::serializer() {
    return std::make_shared<JSONResponseSerializer>();
}

ResponseObject JSONResponseSerializer::responseObjectForResponse(const ns::HTTPURLResponsePtr& response,
                                                                 const std::optional<ns::Data>& data,
                                                                 ns::ErrorPtr* error) const {
    if (!validateResponse(response, data, error)) {
        return {};
    }
    if (!data || data->isEmpty() || (data->length() == 1 && (*data)[0] == ' ')) {
        return {};
    }
    std::string reason;
    auto value = ns::Value::parseJSON(data->toString(), true, &reason);
    if (!value) {
        if (error) {
            *error = makeError(ns::NSCocoaErrorDomain, ns::NSPropertyListReadCorruptError,
                               "The data couldn’t be read because it isn’t in the correct format.", response, data);
        }
        return {};
    }
    return ResponseObject(std::move(*value));
}

} // namespace http
