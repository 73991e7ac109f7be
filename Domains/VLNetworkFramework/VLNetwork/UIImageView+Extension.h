#pragma once
// Loading a remote image into an image view: the placeholder shows at once, the image replaces it when it
// arrives (requested with "Accept: image/*", one download per view, through the shared image downloader).

#include "Foundation/IO/URL.h"
#include "UIKit/Core/Geometry.h"

#include <memory>
#include <optional>

namespace http {
class ImageDownloader;
}
namespace ui {
class Image;
class ImageView;
} // namespace ui

namespace UIImageViewExtension {

// Shows the placeholder, then the downloaded image scaled to fill the view around the region of interest;
// nothing is reported back. Without a URL the
// placeholder stays. Call on the main thread.
void setImageFromURL(const std::shared_ptr<ui::ImageView>& imageView, const std::optional<ns::URL>& url,
                     const std::shared_ptr<ui::Image>& placeholderImage, const ui::Rect& regionOfInterest);

// The image drawn to fill `size`, centred on the region of interest when the region lies inside the image
// and covers the drawn size, else centred on the target (the overflow cropped). A size without width or
// height gives the image itself.
[[nodiscard]] std::shared_ptr<ui::Image> imageWithImage(const std::shared_ptr<ui::Image>& image, const ui::Size& size,
                                                        const ui::Rect& regionOfInterest);

// The downloader used for image views; nullptr restores the shared one.
void setImageDownloaderForTesting(std::shared_ptr<http::ImageDownloader> downloader);

} // namespace UIImageViewExtension
