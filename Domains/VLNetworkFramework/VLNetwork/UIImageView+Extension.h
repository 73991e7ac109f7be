#pragma once
// Loading a remote image into an image view: the placeholder shows at once, the downloaded image, scaled
// to fill the view (centred on a region of interest when it fits), replaces it. One download per view,
// through the shared image downloader with "Accept: image/*".

#include "Foundation/Core/Error.h"
#include "Foundation/IO/URL.h"
#include "Foundation/Net/HTTPURLResponse.h"
#include "Foundation/Net/URLRequest.h"
#include "UIKit/Core/Geometry.h"

#include <functional>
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

using Success = std::function<void(const ns::URLRequest& request, const ns::HTTPURLResponsePtr& response,
                                   const std::shared_ptr<ui::Image>& image)>;
using Failure = std::function<void(const ns::URLRequest& request, const ns::HTTPURLResponsePtr& response,
                                   const ns::ErrorPtr& error)>;

// Call on the main thread. Without a URL the placeholder stays and nothing is reported.
// An image answer as the view layer shows it (decoded bytes become a ui::Image); null for anything else.
[[nodiscard]] std::shared_ptr<ui::Image> viewImage(const std::shared_ptr<ns::Object>& object);

void setImageFromURL(const std::shared_ptr<ui::ImageView>& imageView, const std::optional<ns::URL>& url,
                     const std::shared_ptr<ui::Image>& placeholderImage = nullptr,
                     const ui::Rect& regionOfInterest = ui::Rect(), Success success = nullptr,
                     Failure failure = nullptr);
void cancelImageDownload(const std::shared_ptr<ui::ImageView>& imageView);

// The image drawn to fill `size` (cropping the overflow), centred on the region when the region lies in
// the image and is at least the drawn size; the image itself when the size has no area.
[[nodiscard]] std::shared_ptr<ui::Image> imageWithImage(const std::shared_ptr<ui::Image>& image, ui::Size size,
                                                        const ui::Rect& regionOfInterest);
// Where imageWithImage draws the image in the target (for checking the geometry).
[[nodiscard]] ui::Rect drawRectForImageSize(ui::Size imageSize, ui::Size size, const ui::Rect& regionOfInterest);

// The downloader used for image views; nullptr restores the shared one.
void setImageDownloaderForTesting(std::shared_ptr<http::ImageDownloader> downloader);

} // namespace UIImageViewExtension
