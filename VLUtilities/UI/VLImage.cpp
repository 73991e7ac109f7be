#include "VLUtilities/UI/VLImage.h"

#include "VLUtilities/UI/VLColor.h"

#include "UIKit/Core/BezierPath.h"
#include "UIKit/Core/GraphicsContext.h"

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

std::shared_ptr<ui::Image> closeButtonImageDarkTheme() { return icon(VLColor::velbrinWhiteColor(), closeShape); }
std::shared_ptr<ui::Image> closeButtonImageLightTheme() { return icon(VLColor::velbrinSlateColor(), closeShape); }
std::shared_ptr<ui::Image> backButtonImageDarkTheme() { return icon(VLColor::velbrinWhiteColor(), backShape); }
std::shared_ptr<ui::Image> backButtonImageLightTheme() { return icon(VLColor::velbrinSlateColor(), backShape); }
std::shared_ptr<ui::Image> shareButtonImageDarkTheme() { return icon(VLColor::velbrinWhiteColor(), shareShape); }
std::shared_ptr<ui::Image> shareButtonImageLightTheme() { return icon(VLColor::velbrinSlateColor(), shareShape); }

} // namespace VLImage
