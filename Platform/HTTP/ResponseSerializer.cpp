#include "HTTP/ResponseSerializer.h"

#include "HTTP/DataObject.h"

namespace http {

std::optional<ns::Data> responseDataOfError(const ns::Error& error) {
    if (auto data = std::dynamic_pointer_cast<const DataObject>(error.userObject(kResponseSerializationErrorDataKey))) {
        return data->data();
    }
    return std::nullopt;
}

ns::HTTPURLResponsePtr responseOfError(const ns::Error& error) {
    return std::dynamic_pointer_cast<const ns::HTTPURLResponse>(
        error.userObject(kResponseSerializationErrorResponseKey));
}

ResponseSerializer::ResponseSerializer() {
    for (long code = 200; code < 300; ++code) {
        statusCodes_.insert(code);
    }
}

std::shared_ptr<ResponseSerializer> ResponseSerializer::serializer() {
    return std::make_shared<ResponseSerializer>();
}

ns::ErrorPtr ResponseSerializer::makeError(const std::string& domain, long code, const std::string& description,
                                           const ns::HTTPURLResponsePtr& response, const std::optional<ns::Data>& data,
                                           ns::ErrorPtr underlying) {
    ns::Value info = ns::Value::object();
    info.set(ns::NSLocalizedDescriptionKey, description);
    if (response) {
        // Error texts end up in logs: the failing URL goes in without its query values.
        info.set(ns::NSURLErrorFailingURLStringErrorKey, ns::redactedURLString(response->url().absoluteString()));
    }
    ns::Error::UserObjects objects;
    if (response) {
        objects[kResponseSerializationErrorResponseKey] = response;
    }
    if (data) {
        objects[kResponseSerializationErrorDataKey] = std::make_shared<DataObject>(*data);
    }
    if (underlying) {
        objects[ns::NSUnderlyingErrorKey] = underlying;
    }
    return ns::Error::make(domain, code, info, objects);
}

bool ResponseSerializer::validateResponse(const ns::HTTPURLResponsePtr& response, const std::optional<ns::Data>& data,
                                          ns::ErrorPtr* error) const {
    if (!response) {
        return true;
    }
    ns::ErrorPtr failure;
    if (contentTypes_ && data && !data->isEmpty()) {
        const std::string type = response->MIMEType().value_or("");
        if (!contentTypes_->count(type)) {
            failure = makeError(kURLResponseSerializationErrorDomain, ns::NSURLErrorCannotDecodeContentData,
                                "Request failed: unacceptable content-type: " + (type.empty() ? "(none)" : type),
                                response, data);
        }
    }
    if (!statusCodes_.count(response->statusCode())) {
        failure =
            makeError(kURLResponseSerializationErrorDomain, ns::NSURLErrorBadServerResponse,
                      "Request failed: " + ns::HTTPURLResponse::localizedStringForStatusCode(response->statusCode()) +
                          " (" + std::to_string(response->statusCode()) + ")",
                      response, data, failure);
    }
    if (failure && error) {
        *error = failure;
    }
    return !failure;
}

ResponseObject ResponseSerializer::responseObjectForResponse(const ns::HTTPURLResponsePtr& response,
                                                             const std::optional<ns::Data>& data,
                                                             ns::ErrorPtr* error) const {
    if (!validateResponse(response, data, error)) {
        return {};
    }
    return data ? ResponseObject(*data) : ResponseObject();
}

} // namespace http
