#pragma once
// An image as it arrived: its bytes with the format and pixel size read from the header. The default
// product of the image response serializer until the view layer installs its own decoder.

#include "Foundation/Core/Object.h"
#include "Foundation/IO/Data.h"

#include <memory>
#include <string>

namespace http {

class DecodedImage : public ns::Object {
public:
    DecodedImage(ns::Data data, std::string format, int width, int height);

    // nullptr when the bytes are not an image of a known format.
    [[nodiscard]] static std::shared_ptr<DecodedImage> imageWithData(const ns::Data& data);

    [[nodiscard]] const ns::Data& data() const { return data_; }
    // "png", "jpeg", "gif", "webp" or "bmp".
    [[nodiscard]] const std::string& format() const { return format_; }
    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }

    [[nodiscard]] std::string className() const override { return "DecodedImage"; }
    [[nodiscard]] std::string description() const override;

private:
    ns::Data data_;
    std::string format_;
    int width_;
    int height_;
};

} // namespace http
