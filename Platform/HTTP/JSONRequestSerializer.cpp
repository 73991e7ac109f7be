#include "HTTP/JSONRequestSerializer.h"

#include "Foundation/IO/KeyedUnarchiver.h"

namespace http {

std::shared_ptr<JSONRequestSerializer> JSONRequestSerializer::serializer() {
    return std::make_shared<JSONRequestSerializer>();
}

std::shared_ptr<RequestSerializer> JSONRequestSerializer::copy() const {
    return std::make_shared<JSONRequestSerializer>(*this);
}

std::shared_ptr<JSONRequestSerializer> JSONRequestSerializer::initWithCoder(ns::KeyedUnarchiver& coder) {
    auto serializer = std::make_shared<JSONRequestSerializer>();
    serializer->decodeSettings(coder);
    return serializer;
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
