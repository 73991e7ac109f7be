#include "UIKit/Core/JPEGDecoder.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>
#include <limits>

namespace ui {
namespace {

// libjpeg reports fatal errors through a callback that must not return; jump back to the decoder.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

void onError(j_common_ptr info) {
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    std::longjmp(manager->jump, 1);
}

void onMessage(j_common_ptr) {}

constexpr int kMaxDimension = 16384;

} // namespace

bool isJPEG(std::string_view bytes) {
    return bytes.size() > 3 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
           static_cast<unsigned char>(bytes[1]) == 0xD8 && static_cast<unsigned char>(bytes[2]) == 0xFF;
}

std::shared_ptr<const Image::Bitmap> decodeJPEG(std::string_view bytes) {
    if (!isJPEG(bytes) || bytes.size() > std::numeric_limits<unsigned long>::max()) {
        return nullptr;
    }
    // Everything that owns memory lives outside the setjmp scope so a jump leaks nothing.
    auto bitmap = std::make_shared<Image::Bitmap>();
    std::vector<unsigned char> row;
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = onError;
    errors.base.output_message = onMessage;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return nullptr;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK || info.image_width == 0 || info.image_height == 0 ||
        info.image_width > kMaxDimension || info.image_height > kMaxDimension) {
        jpeg_destroy_decompress(&info);
        return nullptr;
    }
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    const int width = static_cast<int>(info.output_width);
    const int height = static_cast<int>(info.output_height);
    bitmap->width = width;
    bitmap->height = height;
    bitmap->stride = width * 4;
    bitmap->pixels.resize(static_cast<std::size_t>(bitmap->stride) * static_cast<std::size_t>(height));
    row.resize(static_cast<std::size_t>(width) * 3);
    while (info.output_scanline < info.output_height) {
        unsigned char* rows[1] = {row.data()};
        const auto y = static_cast<std::size_t>(info.output_scanline);
        jpeg_read_scanlines(&info, rows, 1);
        auto* out = reinterpret_cast<std::uint32_t*>(bitmap->pixels.data() + y * static_cast<std::size_t>(bitmap->stride));
        for (int x = 0; x < width; ++x) {
            const unsigned char* p = row.data() + x * 3;
            out[x] = 0xFF000000u | (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | std::uint32_t(p[2]);
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return bitmap;
}

} // namespace ui
