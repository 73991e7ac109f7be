#include "HTTP/DecodedImage.h"

namespace http {

namespace {

unsigned be16(const std::uint8_t* p) {
    return (p[0] << 8) | p[1];
}
unsigned be32(const std::uint8_t* p) {
    return (unsigned(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
}
unsigned le16(const std::uint8_t* p) {
    return p[0] | (p[1] << 8);
}
unsigned le32(const std::uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (unsigned(p[3]) << 24);
}

} // namespace

DecodedImage::DecodedImage(ns::Data data, std::string format, int width, int height)
    : data_(std::move(data)), format_(std::move(format)), width_(width), height_(height) {}

std::shared_ptr<DecodedImage> DecodedImage::imageWithData(const ns::Data& data) {
    const std::uint8_t* p = data.bytes();
    const std::size_t n = data.length();
    if (n >= 24 && be32(p) == 0x89504E47 && be32(p + 4) == 0x0D0A1A0A &&
        std::string(p + 12, p + 16) == std::string("IHDR")) {
        return std::make_shared<DecodedImage>(data, "png", int(be32(p + 16)), int(be32(p + 20)));
    }
    if (n >= 10 && (std::string(p, p + 6) == "GIF87a" || std::string(p, p + 6) == "GIF89a")) {
        return std::make_shared<DecodedImage>(data, "gif", int(le16(p + 6)), int(le16(p + 8)));
    }
    if (n >= 26 && p[0] == 'B' && p[1] == 'M') {
        const int height = static_cast<int>(le32(p + 22));
        return std::make_shared<DecodedImage>(data, "bmp", int(le32(p + 18)), height < 0 ? -height : height);
    }
    if (n >= 30 && std::string(p, p + 4) == "RIFF" && std::string(p + 8, p + 12) == "WEBP") {
        const std::string chunk(p + 12, p + 16);
        if (chunk == "VP8X") {
            return std::make_shared<DecodedImage>(data, "webp", int(1 + (p[24] | (p[25] << 8) | (p[26] << 16))),
                                                  int(1 + (p[27] | (p[28] << 8) | (p[29] << 16))));
        }
        if (chunk == "VP8 ") {
            return std::make_shared<DecodedImage>(data, "webp", int(le16(p + 26) & 0x3fff), int(le16(p + 28) & 0x3fff));
        }
        if (chunk == "VP8L" && n >= 25) {
            const unsigned bits = le32(p + 21);
            return std::make_shared<DecodedImage>(data, "webp", int((bits & 0x3fff) + 1),
                                                  int(((bits >> 14) & 0x3fff) + 1));
        }
        return nullptr;
    }
    if (n >= 4 && p[0] == 0xFF && p[1] == 0xD8) {
        // Walk the segments to the first start-of-frame marker.
        std::size_t i = 2;
        while (i + 9 < n) {
            if (p[i] != 0xFF) {
                return nullptr;
            }
            const std::uint8_t marker = p[i + 1];
            if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
                i += 2;
                continue;
            }
            const unsigned length = be16(p + i + 2);
            if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
                return std::make_shared<DecodedImage>(data, "jpeg", int(be16(p + i + 7)), int(be16(p + i + 5)));
            }
            if (length < 2) {
                return nullptr;
            }
            i += 2 + length;
        }
    }
    return nullptr;
}

std::string DecodedImage::description() const {
    return "<DecodedImage " + format_ + " " + std::to_string(width_) + "x" + std::to_string(height_) + ">";
}

} // namespace http
