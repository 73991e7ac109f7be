#include "HTTP/JSONRequestSerializer.h"

namespace http {

std::shared_ptr<JSONRequestSerializer> JSONRequestSerializer::serializer() {
    return std::make_shared<JSONRequestSerializer>();
}

bool JSONRequestSerializer::encodeBody(ns::URLRequest& request, const ns::Value& parameters, ns::ErrorPtr*) const {
    if (!request.valueForHTTPHeaderField("Content-Type")) {
        request.setValue("application/json", "Content-Type");
    }
    if (!parameters.isNull()) {
        request.setHTTPBody(ns::Data::fromString(parameters.jsonString()));
    }
    return true;
}

} // namespace http
