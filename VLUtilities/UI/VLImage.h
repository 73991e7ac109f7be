#pragma once
// Image helpers of the design's image category: plain-colour images and the navigation icons drawn for
// dark and light backgrounds.

#include "UIKit/Core/Color.h"
#include "UIKit/Core/Geometry.h"
#include "UIKit/Core/Image.h"

#include <memory>

namespace VLImage {

[[nodiscard]] std::shared_ptr<ui::Image> imageFromColor(const ui::Color& color, ui::Size size = {1, 1});
// The image's shape filled with one colour (a template tint).
[[nodiscard]] std::shared_ptr<ui::Image> coloredImageWithColor(const ui::Image& image, const ui::Color& color);
// The image with the colour laid over it (its alpha decides how much shows through).
[[nodiscard]] std::shared_ptr<ui::Image> overlayedImageWithColor(const ui::Image& image, const ui::Color& color);
// The image turned about its centre, on a canvas that holds the whole turned image.
[[nodiscard]] std::shared_ptr<ui::Image> rotateByRadians(const ui::Image& image, double radians);
// The largest centred part of the image with width / height = ratio; nullptr for a ratio that is not positive.
[[nodiscard]] std::shared_ptr<ui::Image> imageByCroppingToRatio(const ui::Image& image, double ratio);
// The image redrawn upright at exactly width × height pixels (scale 1); nullptr for a size below one pixel.
[[nodiscard]] std::shared_ptr<ui::Image> resizeImageToPixelWidthAndHeight(const ui::Image& image, long width,
                                                                          long height);
// The image redrawn so that its pixels stand upright (orientation Up), keeping its point size.
[[nodiscard]] std::shared_ptr<ui::Image> rotateImageWithSizeAndOrientation(const ui::Image& image);
// The image blurred with a radius in points (three box passes, close to a Gaussian); the image itself for a
// radius that is not positive. Any thread.
[[nodiscard]] std::shared_ptr<ui::Image> blurredImageWithRadius(const ui::Image& image, double radius);
// 24-point icons; "DarkTheme" ones are white for dark backgrounds, "LightTheme" ones slate.
[[nodiscard]] std::shared_ptr<ui::Image> closeButtonImageDarkTheme();
[[nodiscard]] std::shared_ptr<ui::Image> closeButtonImageLightTheme();
[[nodiscard]] std::shared_ptr<ui::Image> backButtonImageDarkTheme();
[[nodiscard]] std::shared_ptr<ui::Image> backButtonImageLightTheme();
[[nodiscard]] std::shared_ptr<ui::Image> shareButtonImageDarkTheme();
[[nodiscard]] std::shared_ptr<ui::Image> shareButtonImageLightTheme();

} // namespace VLImage
