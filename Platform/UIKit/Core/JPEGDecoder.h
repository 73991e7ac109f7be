#pragma once
// Decodes JPEG bytes into the toolkit's premultiplied ARGB bitmap (libjpeg).

#include "UIKit/Core/Image.h"

#include <memory>
#include <string_view>

namespace ui {

[[nodiscard]] bool isJPEG(std::string_view bytes);
// nullptr when the bytes are not a readable JPEG; never throws.
[[nodiscard]] std::shared_ptr<const Image::Bitmap> decodeJPEG(std::string_view bytes);

} // namespace ui
