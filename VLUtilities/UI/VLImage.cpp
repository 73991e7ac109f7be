#include "VLUtilities/UI/VLImage.h"

#include "VLUtilities/UI/VLColor.h"

#include "UIKit/Core/BezierPath.h"
#include "UIKit/Core/GraphicsContext.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

namespace VLImage {

namespace {

constexpr double kIconSize = 24;

std::shared_ptr<ui::Image> icon(const ui::Color& color, const std::function<void(ui::BezierPath&)>& shape) {
    return ui::Image::imageWithSize({kIconSize, kIconSize}, 2, false, [&](ui::GraphicsContext& context) {
        ui::BezierPath path;
        shape(path);
        context.setStrokeColor(color);
        context.setLineWidth(2);
        context.setLineCap(ui::LineCapRound);
        context.strokePath(path);
    });
}

void closeShape(ui::BezierPath& path) {
    path.moveToPoint({6, 6});
    path.addLineToPoint({18, 18});
    path.moveToPoint({18, 6});
    path.addLineToPoint({6, 18});
}

void backShape(ui::BezierPath& path) {
    path.moveToPoint({15, 5});
    path.addLineToPoint({8, 12});
    path.addLineToPoint({15, 19});
}

void shareShape(ui::BezierPath& path) {
    path.moveToPoint({12, 3});
    path.addLineToPoint({12, 15});
    path.moveToPoint({8, 7});
    path.addLineToPoint({12, 3});
    path.addLineToPoint({16, 7});
    path.moveToPoint({8, 11});
    path.addLineToPoint({5, 11});
    path.addLineToPoint({5, 21});
    path.addLineToPoint({19, 21});
    path.addLineToPoint({19, 11});
    path.addLineToPoint({16, 11});
}

// One box pass of radius r along rows (or columns) of premultiplied ARGB32 words, edges clamped.
void boxPass(const std::vector<std::uint32_t>& in, std::vector<std::uint32_t>& out, int width, int height, int r,
             bool horizontal) {
    const int lines = horizontal ? height : width;
    const int length = horizontal ? width : height;
    auto at = [&](int line, int i) -> std::size_t {
        return horizontal ? static_cast<std::size_t>(line) * width + i : static_cast<std::size_t>(i) * width + line;
    };
    const int window = 2 * r + 1;
    for (int line = 0; line < lines; ++line) {
        long sum[4] = {0, 0, 0, 0};
        auto add = [&](int i, int sign) {
            const std::uint32_t p = in[at(line, std::clamp(i, 0, length - 1))];
            for (int channel = 0; channel < 4; ++channel) {
                sum[channel] += sign * static_cast<long>((p >> (channel * 8)) & 0xFF);
            }
        };
        for (int i = -r; i <= r; ++i) {
            add(i, 1);
        }
        for (int i = 0; i < length; ++i) {
            std::uint32_t p = 0;
            for (int channel = 0; channel < 4; ++channel) {
                p |= static_cast<std::uint32_t>((sum[channel] + window / 2) / window) << (channel * 8);
            }
            out[at(line, i)] = p;
            add(i + r + 1, 1);
            add(i - r, -1);
        }
    }
}

} // namespace

std::shared_ptr<ui::Image> blurredImageWithRadius(const ui::Image& image, double radius) {
    const auto upright = image.uprightImage();
    const auto& source = upright->bitmap();
    if (!(radius > 0) || !source || source->width == 0 || source->height == 0) {
        return upright;
    }
    const int width = source->width;
    const int height = source->height;
    // Three box passes of radius r spread like a Gaussian whose deviation is about r.
    const int r = std::max(1, static_cast<int>(std::lround(radius * upright->scale())));
    std::vector<std::uint32_t> a(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            a[static_cast<std::size_t>(y) * width + x] = source->pixel(x, y);
        }
    }
    std::vector<std::uint32_t> b(a.size());
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(a, b, width, height, r, true);
        boxPass(b, a, width, height, r, false);
    }
    auto bitmap = std::make_shared<ui::Image::Bitmap>();
    bitmap->width = width;
    bitmap->height = height;
    bitmap->stride = width * 4;
    bitmap->pixels.resize(static_cast<std::size_t>(bitmap->stride) * height);
    std::memcpy(bitmap->pixels.data(), a.data(), bitmap->pixels.size());
    return std::make_shared<ui::Image>(std::move(bitmap), upright->scale());
}

std::shared_ptr<ui::Image> imageFromColor(const ui::Color& color, ui::Size size) {
    return ui::Image::imageWithColor(color, size);
}

std::shared_ptr<ui::Image> coloredImageWithColor(const ui::Image& image, const ui::Color& color) {
    const auto size = image.size();
    return ui::Image::imageWithSize(size, image.scale(), false, [&](ui::GraphicsContext& context) {
        context.drawImage(image, {{0, 0}, size});
        context.setBlendMode(ui::BlendModeSourceIn);
        context.setFillColor(color);
        context.fillRect({{0, 0}, size});
    });
}

std::shared_ptr<ui::Image> overlayedImageWithColor(const ui::Image& image, const ui::Color& color) {
    const auto size = image.size();
    return ui::Image::imageWithSize(size, image.scale(), false, [&](ui::GraphicsContext& context) {
        context.drawImage(image, {{0, 0}, size});
        context.setBlendMode(ui::BlendModeSourceAtop);
        context.setFillColor(color);
        context.fillRect({{0, 0}, size});
    });
}

std::shared_ptr<ui::Image> rotateByRadians(const ui::Image& image, double radians) {
    const auto size = image.size();
    const double c = std::abs(std::cos(radians));
    const double s = std::abs(std::sin(radians));
    // Rounded so that a quarter turn does not gain a pixel from cos(pi/2) != 0.
    auto tidy = [](double v) { return std::round(v * 1e6) / 1e6; };
    const ui::Size canvas{tidy(size.width * c + size.height * s), tidy(size.width * s + size.height * c)};
    return ui::Image::imageWithSize(canvas, image.scale(), false, [&](ui::GraphicsContext& context) {
        context.translateCTM(canvas.width / 2, canvas.height / 2);
        context.rotateCTM(radians);
        context.drawImage(image, {{-size.width / 2, -size.height / 2}, size});
    });
}

std::shared_ptr<ui::Image> imageByCroppingToRatio(const ui::Image& image, double ratio) {
    if (!(ratio > 0)) {
        return nullptr;
    }
    const auto size = image.size();
    ui::Size cropped = size;
    if (size.width / size.height > ratio) {
        cropped.width = size.height * ratio;
    } else {
        cropped.height = size.width / ratio;
    }
    return ui::Image::imageWithSize(cropped, image.scale(), false, [&](ui::GraphicsContext& context) {
        context.drawImage(image, {{-(size.width - cropped.width) / 2, -(size.height - cropped.height) / 2}, size});
    });
}

std::shared_ptr<ui::Image> resizeImageToPixelWidthAndHeight(const ui::Image& image, long width, long height) {
    if (width < 1 || height < 1) {
        return nullptr;
    }
    const ui::Size target{static_cast<double>(width), static_cast<double>(height)};
    return ui::Image::imageWithSize(target, 1, false, [&](ui::GraphicsContext& context) {
        context.drawImage(image, {{0, 0}, target});
    });
}

std::shared_ptr<ui::Image> rotateImageWithSizeAndOrientation(const ui::Image& image) {
    return image.uprightImage();
}

std::shared_ptr<ui::Image> closeButtonImageDarkTheme() {
    return icon(VLColor::velbrinWhiteColor(), closeShape);
}
std::shared_ptr<ui::Image> closeButtonImageLightTheme() {
    return icon(VLColor::velbrinSlateColor(), closeShape);
}
std::shared_ptr<ui::Image> backButtonImageDarkTheme() {
    return icon(VLColor::velbrinWhiteColor(), backShape);
}
std::shared_ptr<ui::Image> backButtonImageLightTheme() {
    return icon(VLColor::velbrinSlateColor(), backShape);
}
std::shared_ptr<ui::Image> shareButtonImageDarkTheme() {
    return icon(VLColor::velbrinWhiteColor(), shareShape);
}
std::shared_ptr<ui::Image> shareButtonImageLightTheme() {
    return icon(VLColor::velbrinSlateColor(), shareShape);
}

} // namespace VLImage
