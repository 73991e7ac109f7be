#include "HTTP/ImageResponseSerializer.h"

#include "HTTP/DecodedImage.h"

#include <mutex>

namespace http {

namespace {

std::mutex& decoderMutex() {
    static std::mutex mutex;
    return mutex;
}

ImageResponseSerializer::Decoder& decoderStorage() {
    static ImageResponseSerializer::Decoder decoder;
    return decoder;
}

} // namespace

ImageResponseSerializer::ImageResponseSerializer() {
    setAcceptableContentTypes(std::set<std::string>{"image/tiff", "image/jpeg", "image/gif", "image/png", "image/ico",
                                                    "image/x-icon", "image/bmp", "image/x-bmp", "image/x-xbitmap",
                                                    "image/x-win-bitmap", "image/webp"});
}

std::shared_ptr<ImageResponseSerializer> ImageResponseSerializer::serializer() {
    return std::make_shared<ImageResponseSerializer>();
}

void ImageResponseSerializer::setDecoder(Decoder decoder) {
    std::lock_guard lock(decoderMutex());
    decoderStorage() = std::move(decoder);
}

std::shared_ptr<ns::Object> ImageResponseSerializer::decode(const ns::Data& data) {
    Decoder decoder;
    {
        std::lock_guard lock(decoderMutex());
        decoder = decoderStorage();
    }
    return decoder ? decoder(data) : DecodedImage::imageWithData(data);
}

ResponseObject ImageResponseSerializer::responseObjectForResponse(const ns::HTTPURLResponsePtr& response,
                                                                  const std::optional<ns::Data>& data,
                                                                  ns::ErrorPtr* error) const {
    if (!validateResponse(response, data, error)) {
        return {};
    }
    if (!data || data->isEmpty()) {
        return {};
    }
    auto image = decode(*data);
    if (!image) {
        if (error) {
            *error = makeError(kURLResponseSerializationErrorDomain, ns::NSURLErrorCannotDecodeContentData,
                               "Request failed: the image data could not be decoded", response, data);
        }
        return {};
    }
    return ResponseObject(std::move(image));
}

} // namespace http
