#pragma once
// Decodes images of the image content types through the installed decoder (by default DecodedImage,
// which reads the format and size of PNG, JPEG, GIF, WebP and BMP data).

#include "HTTP/ResponseSerializer.h"

#include <functional>
#include <memory>

namespace http {

class ImageResponseSerializer : public ResponseSerializer {
public:
    using Decoder = std::function<std::shared_ptr<ns::Object>(const ns::Data&)>;

    ImageResponseSerializer();
    [[nodiscard]] static std::shared_ptr<ImageResponseSerializer> serializer();
    // Installed once by the view layer so that images come out ready to show; nullptr restores the default.
    static void setDecoder(Decoder decoder);
    [[nodiscard]] static std::shared_ptr<ns::Object> decode(const ns::Data& data);

    [[nodiscard]] ResponseObject responseObjectForResponse(const ns::HTTPURLResponsePtr& response,
                                                           const std::optional<ns::Data>& data,
                                                           ns::ErrorPtr* error) const override;
    [[nodiscard]] std::string className() const override { return "ImageResponseSerializer"; }
};

} // namespace http
