#pragma once
// Wraps the request serializer chosen for a request and gzips the body it encodes, marking it
// "Content-Encoding: gzip". The headers put on this serializer replace those of the wrapped one.

#include "HTTP/RequestSerializer.h"

#include <memory>

class VLGZIPRequestSerializer : public http::RequestSerializer {
public:
    explicit VLGZIPRequestSerializer(std::shared_ptr<http::RequestSerializer> serializer);

    [[nodiscard]] static std::shared_ptr<VLGZIPRequestSerializer>
    serializerWithSerializer(std::shared_ptr<http::RequestSerializer> serializer);

    [[nodiscard]] const std::shared_ptr<http::RequestSerializer>& serializer() const { return serializer_; }

    // Encodes with the wrapped serializer, puts this serializer's headers on the result unless `request`
    // already had them, then compresses a body. An encoding error comes back through `error`; the
    // request is still returned when there is one to return.
    [[nodiscard]] std::optional<ns::URLRequest>
    requestBySerializingRequest(const ns::URLRequest& request, const ns::Value& parameters, ns::ErrorPtr* error) const;
    // The same for a multipart body built by `block`.
    [[nodiscard]] std::optional<ns::URLRequest>
    multipartRequestBySerializingRequest(const ns::URLRequest& request, const ns::Value& parameters,
                                         const std::function<void(http::MultipartFormData&)>& block,
                                         ns::ErrorPtr* error) const;

    [[nodiscard]] std::string className() const override { return "VLGZIPRequestSerializer"; }

    // This serializer's own settings, wrapping the same serializer object.
    [[nodiscard]] std::shared_ptr<http::RequestSerializer> copy() const override;
    // The own settings, then the wrapped serializer under "serializer".
    void encodeWithCoder(ns::KeyedArchiver& coder) const override;
    // Default settings (the archived ones are not read back) around the archived wrapped serializer;
    // nullptr for an archive without one.
    [[nodiscard]] static std::shared_ptr<VLGZIPRequestSerializer> initWithCoder(ns::KeyedUnarchiver& coder);
    // Registers this class and the serializers it may wrap for keyed archives.
    static void registerArchivedClasses();

private:
    void finish(ns::URLRequest& result, const ns::URLRequest& given) const;

    std::shared_ptr<http::RequestSerializer> serializer_;
};
