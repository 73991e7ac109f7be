#include "Sandbox/SandboxPictures.h"

#include <jpeglib.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace sandbox {
namespace {

struct RGB {
    double r = 0, g = 0, b = 0;
};

RGB mix(RGB a, RGB b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

std::uint32_t hashOf(const std::string& text) {
    std::uint32_t h = 2166136261u;
    for (const unsigned char c : text) {
        h = (h ^ c) * 16777619u;
    }
    return h;
}

struct Canvas {
    int width;
    int height;
    std::vector<std::uint8_t> rgb;
    Canvas(int w, int h) : width(w), height(h), rgb(static_cast<std::size_t>(w) * h * 3) {}
    void set(int x, int y, RGB c) {
        auto* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
        p[0] = static_cast<std::uint8_t>(std::clamp(c.r, 0.0, 1.0) * 255 + 0.5);
        p[1] = static_cast<std::uint8_t>(std::clamp(c.g, 0.0, 1.0) * 255 + 0.5);
        p[2] = static_cast<std::uint8_t>(std::clamp(c.b, 0.0, 1.0) * 255 + 0.5);
    }
    void fill(const std::function<RGB(double u, double v)>& colour) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                set(x, y, colour((x + 0.5) / width, (y + 0.5) / height));
            }
        }
    }
};

std::string encodeJPEG(const Canvas& canvas) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(canvas.width);
    info.image_height = static_cast<JDIMENSION>(canvas.height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 85, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        auto* row =
            const_cast<std::uint8_t*>(&canvas.rgb[static_cast<std::size_t>(info.next_scanline) * canvas.width * 3]);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string out(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    return out;
}

void appendChunk(std::string& png, const char* type, const std::string& data) {
    const auto be32 = [&png](std::uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            png.push_back(static_cast<char>((v >> shift) & 0xff));
        }
    };
    be32(static_cast<std::uint32_t>(data.size()));
    const std::string body = std::string(type, 4) + data;
    png += body;
    be32(static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
}

// RGBA rows, 8 bits per channel, no filtering.
std::string encodePNG(int width, int height, const std::vector<std::uint8_t>& rgba) {
    std::string raw;
    for (int y = 0; y < height; ++y) {
        raw.push_back('\0');
        raw.append(reinterpret_cast<const char*>(&rgba[static_cast<std::size_t>(y) * width * 4]),
                   static_cast<std::size_t>(width) * 4);
    }
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packedSize, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(raw.data()),
              static_cast<uLong>(raw.size()), 9);
    packed.resize(packedSize);
    std::string header;
    for (const std::uint32_t v : {static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)}) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            header.push_back(static_cast<char>((v >> shift) & 0xff));
        }
    }
    header += std::string("\x08\x06\x00\x00\x00", 5);
    std::string png("\x89PNG\r\n\x1a\n", 8);
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", packed);
    appendChunk(png, "IEND", "");
    return png;
}

// The panorama at (u, v): u once around (0.5 straight ahead at the stage), v from straight up (0) to
// straight down (1). A roof with lights, the stage ahead with a screen, a scoreboard to its left, stands
// of seats all round in the section's tint, the floor below.
RGB panorama(double u, double v, std::uint32_t seed) {
    const RGB tint{0.55 + 0.35 * ((seed >> 0) & 0xff) / 255.0, 0.12 + 0.25 * ((seed >> 8) & 0xff) / 255.0,
                   0.18 + 0.35 * ((seed >> 16) & 0xff) / 255.0};
    const double around = std::abs(u - 0.5); // 0 ahead, 0.5 behind
    // The seat's eye line is a third of the way down (the viewer sits above the sphere's centre).
    if (v < 0.27) {
        RGB sky = mix(RGB{0.05, 0.07, 0.16}, RGB{0.22, 0.3, 0.52}, v / 0.27);
        const double lamp = std::fmod(u * 24, 1.0); // lamps along the roof
        if (v > 0.12 && v < 0.145 && lamp > 0.45 && lamp < 0.55) {
            sky = RGB{1, 0.95, 0.75};
        }
        return sky;
    }
    // The stage: a lit box ahead in its frame, its floor below.
    if (around < 0.11 && v < 0.47) {
        if (v < 0.4) {
            const bool frame = around > 0.095 || v < 0.28 || v > 0.385;
            return frame ? RGB{0.1, 0.1, 0.12} : mix(RGB{0.95, 0.55, 0.15}, RGB{0.98, 0.85, 0.3}, (v - 0.28) / 0.1);
        }
        return mix(RGB{0.35, 0.2, 0.1}, RGB{0.2, 0.12, 0.06}, (v - 0.4) / 0.07);
    }
    // A green scoreboard left of the stage, so left and right differ.
    if (u > 0.29 && u < 0.34 && v > 0.29 && v < 0.36) {
        return RGB{0.1, 0.7, 0.3};
    }
    if (v < 0.36) {
        return mix(RGB{0.22, 0.3, 0.52}, RGB{0.15, 0.15, 0.18}, (v - 0.27) / 0.09);
    }
    if (v > 0.9) {
        return RGB{0.25, 0.25, 0.27}; // the floor
    }
    // Stands: rows of seats with aisles every so often, darker further away from the stage.
    const double row = std::fmod((v - 0.36) * 60, 1.0);
    const bool aisle = std::fmod(u * 16, 1.0) < 0.06;
    const double distance = 0.7 + 0.3 * (1 - around * 2);
    if (aisle) {
        return RGB{0.5 * distance, 0.5 * distance, 0.52 * distance};
    }
    return row < 0.7 ? RGB{tint.r * distance, tint.g * distance, tint.b * distance} : RGB{0.12, 0.12, 0.14};
}

} // namespace

std::string sectionViewJPEG(const std::string& venueId, const std::string& sectionId, int width, int height) {
    if (width > 1024) {
        height = static_cast<int>(static_cast<long long>(height) * 1024 / width);
        width = 1024;
    }
    width = std::max(width, 16);
    height = std::clamp(height, 8, 1024);
    const std::uint32_t seed = hashOf(venueId + "/" + sectionId);
    Canvas canvas(width, height);
    const bool whole = std::abs(static_cast<double>(width) / height - 2.0) < 0.01;
    if (whole) {
        canvas.fill([seed](double u, double v) { return panorama(u, v, seed); });
    } else {
        // The part ahead: a quarter turn wide, as tall as the aspect asks, centred a little below the eye line.
        const double spanU = 0.25;
        const double spanV = spanU * 2 * height / width;
        canvas.fill([seed, spanU, spanV](double x, double y) {
            return panorama(0.5 + (x - 0.5) * spanU, 0.4 + (y - 0.5) * spanV, seed);
        });
    }
    return encodeJPEG(canvas);
}

std::string mapTileJPEG(const std::string& venueConfigId) {
    Canvas canvas(512, 512);
    canvas.fill([](double u, double v) {
        const double dx = (u - 0.5) / 0.45;
        const double dy = (v - 0.5) / 0.38;
        const double r = std::sqrt(dx * dx + dy * dy);
        if (r < 0.45) {
            return RGB{0.72, 0.8, 0.68};
        }
        if (r < 1.0) {
            return std::fmod(r * 8, 1.0) < 0.08 ? RGB{0.75, 0.75, 0.78} : RGB{0.88, 0.88, 0.9};
        }
        return RGB{0.96, 0.96, 0.97};
    });
    (void)venueConfigId;
    return encodeJPEG(canvas);
}

std::string fieldPNG(const std::string& venueConfigId) {
    constexpr int size = 256;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * size * 4, 0);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double u = (x + 0.5) / size;
            const double v = (y + 0.5) / size;
            if (u > 0.15 && u < 0.85 && v > 0.25 && v < 0.75) {
                const bool line = std::abs(u - 0.5) < 0.004 || u < 0.155 || u > 0.845 || v < 0.255 || v > 0.745;
                auto* p = &rgba[(static_cast<std::size_t>(y) * size + x) * 4];
                p[0] = line ? 255 : 60;
                p[1] = line ? 255 : 150;
                p[2] = line ? 255 : 70;
                p[3] = 255;
            }
        }
    }
    (void)venueConfigId;
    return encodePNG(size, size, rgba);
}

std::string mapPlaceholderJPEG() {
    Canvas canvas(320, 200);
    canvas.fill([](double u, double v) {
        const bool stripe = std::fmod((u + v) * 12, 1.0) < 0.5;
        return stripe ? RGB{0.9, 0.9, 0.92} : RGB{0.84, 0.85, 0.88};
    });
    return encodeJPEG(canvas);
}

} // namespace sandbox
