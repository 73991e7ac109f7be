#pragma once
// Image helpers of the design's image category: plain-colour images and the navigation icons drawn for
// dark and light backgrounds.

#include "UIKit/Core/Color.h"
#include "UIKit/Core/Geometry.h"
#include "UIKit/Core/Image.h"

#include <memory>

namespace VLImage {

[[nodiscard]] std::shared_ptr<ui::Image> imageFromColor(const ui::Color& color, ui::Size size = {1, 1});
// 24-point icons; "DarkTheme" ones are white for dark backgrounds, "LightTheme" ones slate.
[[nodiscard]] std::shared_ptr<ui::Image> closeButtonImageDarkTheme();
[[nodiscard]] std::shared_ptr<ui::Image> closeButtonImageLightTheme();
[[nodiscard]] std::shared_ptr<ui::Image> backButtonImageDarkTheme();
[[nodiscard]] std::shared_ptr<ui::Image> backButtonImageLightTheme();
[[nodiscard]] std::shared_ptr<ui::Image> shareButtonImageDarkTheme();
[[nodiscard]] std::shared_ptr<ui::Image> shareButtonImageLightTheme();

} // namespace VLImage
