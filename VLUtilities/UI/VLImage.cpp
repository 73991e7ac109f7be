#include "VLUtilities/UI/VLImage.h"

#include "VLUtilities/UI/VLColor.h"

#include "UIKit/Core/BezierPath.h"
#include "UIKit/Core/GraphicsContext.h"

#include <cmath>
#include <functional>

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

} // namespace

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
