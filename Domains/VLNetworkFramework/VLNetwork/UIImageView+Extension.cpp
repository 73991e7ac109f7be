#include "VLNetwork/UIImageView+Extension.h"

#include "HTTP/DecodedImage.h"
#include "HTTP/ImageDownloader.h"

#include "Foundation/Net/URLRequest.h"
#include "UIKit/Controllers/Screen.h"
#include "UIKit/Controls/ImageView.h"
#include "UIKit/Core/GraphicsContext.h"
#include "UIKit/Core/Image.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <string_view>

namespace UIImageViewExtension {
namespace {

std::mutex& downloaderMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<http::ImageDownloader>& downloaderOverride() {
    static std::shared_ptr<http::ImageDownloader> downloader;
    return downloader;
}

std::shared_ptr<http::ImageDownloader> imageDownloader() {
    std::lock_guard lock(downloaderMutex());
    return downloaderOverride() ? downloaderOverride() : http::ImageDownloader::sharedImageDownloader();
}

// The downloader hands back the bytes as they arrived unless a decoder of the view layer is installed.
std::shared_ptr<ui::Image> viewImage(const std::shared_ptr<ns::Object>& object) {
    if (auto image = std::dynamic_pointer_cast<ui::Image>(object)) {
        return image;
    }
    if (const auto decoded = std::dynamic_pointer_cast<http::DecodedImage>(object)) {
        const auto& data = decoded->data();
        return ui::Image::imageWithData(std::string_view(reinterpret_cast<const char*>(data.bytes()), data.length()));
    }
    return nullptr;
}

} // namespace

void setImageFromURL(const std::shared_ptr<ui::ImageView>& imageView, const std::optional<ns::URL>& url,
                     const std::shared_ptr<ui::Image>& placeholderImage, const ui::Rect& regionOfInterest) {
    if (!imageView) {
        return;
    }
    const auto downloader = imageDownloader();
    const auto receiver = reinterpret_cast<std::uintptr_t>(imageView.get());
    imageView->setImage(placeholderImage);
    if (!url) {
        downloader->cancelImageDownloadForReceiver(receiver);
        return;
    }
    ns::URLRequest request(*url);
    request.setValue(std::string("image/*"), "Accept");
    std::weak_ptr<ui::ImageView> weakView = imageView;
    downloader->setImageForReceiver(
        receiver, request,
        [weakView, regionOfInterest](const ns::URLRequest&, const ns::HTTPURLResponsePtr&,
                                     const std::shared_ptr<ns::Object>& object) {
            const auto view = weakView.lock();
            if (auto image = viewImage(object); view && image) {
                view->setImage(imageWithImage(image, view->bounds().size, regionOfInterest));
            }
        },
        // On failure the placeholder stays.
        [](const ns::URLRequest&, const ns::HTTPURLResponsePtr&, const ns::ErrorPtr&) {});
}

std::shared_ptr<ui::Image> imageWithImage(const std::shared_ptr<ui::Image>& image, const ui::Size& size,
                                          const ui::Rect& regionOfInterest) {
    const ui::Size imageSize = image ? image->size() : ui::Size{};
    if (!image || size.width <= 0 || size.height <= 0 || imageSize.width <= 0 || imageSize.height <= 0) {
        return image;
    }
    const double scale = std::max(size.width / imageSize.width, size.height / imageSize.height);
    const ui::Size drawn{imageSize.width * scale, imageSize.height * scale};
    const auto& roi = regionOfInterest;
    const bool regionFits = imageSize.width >= roi.origin.x + roi.size.width &&
                            imageSize.height >= roi.origin.y + roi.size.height && roi.size.width >= drawn.width &&
                            roi.size.height >= drawn.height;
    const ui::Point origin = regionFits ? ui::Point{roi.origin.x + (roi.size.width - drawn.width) / 2,
                                                    roi.origin.y + (roi.size.height - drawn.height) / 2}
                                        : ui::Point{(size.width - drawn.width) / 2, (size.height - drawn.height) / 2};
    return ui::Image::imageWithSize(
        size, ui::Screen::mainScreen()->scale(), false,
        [&image, origin, drawn](ui::GraphicsContext& context) { context.drawImage(*image, ui::Rect(origin, drawn)); });
}

void setImageDownloaderForTesting(std::shared_ptr<http::ImageDownloader> downloader) {
    std::lock_guard lock(downloaderMutex());
    downloaderOverride() = std::move(downloader);
}

} // namespace UIImageViewExtension
