#include "VLNetwork/VLGZIPRequestSerializer.h"

#include "VLNetwork/VLNetworkConstants.h"

#include "VLUtilities/Core/VLData.h"

#include "Foundation/IO/KeyedArchiver.h"

VLGZIPRequestSerializer::VLGZIPRequestSerializer(std::shared_ptr<http::RequestSerializer> serializer)
    : serializer_(std::move(serializer)) {}

std::shared_ptr<VLGZIPRequestSerializer>
VLGZIPRequestSerializer::serializerWithSerializer(std::shared_ptr<http::RequestSerializer> serializer) {
    return std::make_shared<VLGZIPRequestSerializer>(std::move(serializer));
}

std::shared_ptr<http::RequestSerializer> VLGZIPRequestSerializer::copy() const {
    return std::make_shared<VLGZIPRequestSerializer>(*this);
}

void VLGZIPRequestSerializer::encodeWithCoder(ns::KeyedArchiver& coder) const {
    http::RequestSerializer::encodeWithCoder(coder);
    coder.encodeObject(serializer_, "serializer");
}

std::shared_ptr<VLGZIPRequestSerializer> VLGZIPRequestSerializer::initWithCoder(ns::KeyedUnarchiver& coder) {
    auto serializer = std::dynamic_pointer_cast<http::RequestSerializer>(
        coder.decodeObjectOfClasses(archivedClassNames(), "serializer"));
    // Nothing to wrap would leave a serializer that cannot encode a request.
    if (!serializer) {
        return nullptr;
    }
    return serializerWithSerializer(std::move(serializer));
}

void VLGZIPRequestSerializer::registerArchivedClasses() {
    http::RequestSerializer::registerArchivedClasses();
    registerArchivedClass<VLGZIPRequestSerializer>("VLGZIPRequestSerializer");
}

std::optional<ns::URLRequest> VLGZIPRequestSerializer::requestBySerializingRequest(const ns::URLRequest& request,
                                                                                   const ns::Value& parameters,
                                                                                   ns::ErrorPtr* error) const {
    auto result =
        serializer_->requestWithMethod(request.HTTPMethod(), request.url().absoluteString(), parameters, error);
    if (result) {
        finish(*result, request);
    }
    return result;
}

std::optional<ns::URLRequest> VLGZIPRequestSerializer::multipartRequestBySerializingRequest(
    const ns::URLRequest& request, const ns::Value& parameters,
    const std::function<void(http::MultipartFormData&)>& block, ns::ErrorPtr* error) const {
    auto result = serializer_->multipartFormRequestWithMethod(request.HTTPMethod(), request.url().absoluteString(),
                                                              parameters, block, error);
    if (result) {
        finish(*result, request);
    }
    return result;
}

void VLGZIPRequestSerializer::finish(ns::URLRequest& result, const ns::URLRequest& given) const {
    result.setTimeoutInterval(timeoutInterval());
    for (const auto& [name, value] : HTTPRequestHeaders()) {
        if (!given.valueForHTTPHeaderField(name)) {
            result.setValue(value, name);
        }
    }
    if (const auto& body = result.HTTPBody(); body && body->length() > 0) {
        if (auto compressed = VLData::gzippedDataWithCompressionLevel(*body, -1)) {
            result.setValue(VLNetworkContentEncodingValueGZIP, VLNetworkContentEncodingHeaderKey);
            result.setHTTPBody(std::move(compressed));
        }
    }
}
