#pragma once
// Shimmering placeholders: an image that shimmers over a container's whole area while content loads.

#include "Shimmer/ShimmeringView.h"

#include "UIKit/Core/Image.h"
#include "UIKit/Core/View.h"

#include <memory>

namespace VLShimmeringView {

// Shimmering, fading in over 0.2 s, at full opacity.
[[nodiscard]] std::shared_ptr<shimmer::ShimmeringView> customShimmerView();
// Adds a shimmer view and an image view with the image, both pinned to the container's edges; the image
// view is what shimmers.
std::shared_ptr<shimmer::ShimmeringView> addShimmeringViewToContainer(const std::shared_ptr<ui::View>& container,
                                                                      const std::shared_ptr<ui::Image>& image);

} // namespace VLShimmeringView
