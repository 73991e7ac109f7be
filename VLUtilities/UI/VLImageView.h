#pragma once
// Frame animations of the design's image-view category: numbered frame images played once with a
// completion.

#include "UIKit/Controls/ImageView.h"

#include <functional>
#include <string>
#include <string_view>

namespace VLImageView {

// The name of a frame: "<base>_<index>", the first frame being 0.
[[nodiscard]] std::string frameImageName(std::string_view baseName, long index);
// Loads the frames 0 ..< imageCount of the base name (missing ones are left out) as the animation images;
// with useLastImageWhenDone the last frame stays shown once the animation is over. Returns the number of
// frames found.
long setAnimationImagesWithBaseName(ui::ImageView& imageView, std::string_view baseName, long imageCount,
                                    bool useLastImageWhenDone);
// Plays the frames once and calls the completion on the main queue when the cycle is over (at once when
// there are no frames).
void startAnimatingWithCompletion(ui::ImageView& imageView, std::function<void()> completion);

} // namespace VLImageView
