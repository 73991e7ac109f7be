#include "VLNetwork/UIImageView+Extension.h"

#include "VLNetwork/VLNetworkConstants.h"

#include "HTTP/DecodedImage.h"
#include "HTTP/ImageDownloader.h"

#include "Foundation/Core/SharedState.h"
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

std::uintptr_t receiverOf(const std::shared_ptr<ui::ImageView>& imageView) {
    return reinterpret_cast<std::uintptr_t>(imageView.get());
}

} // namespace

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

void setImageFromURL(const std::shared_ptr<ui::ImageView>& imageView, const std::optional<ns::URL>& url,
                     const std::shared_ptr<ui::Image>& placeholderImage, const ui::Rect& regionOfInterest,
                     Success success, Failure failure) {
    if (!imageView) {
        return;
    }
    const auto downloader = imageDownloader();
    imageView->setImage(placeholderImage);
    if (!url) {
        downloader->cancelImageDownloadForReceiver(receiverOf(imageView));
        return;
    }
    ns::URLRequest request(*url);
    request.setValue(VLNetworkAcceptImagesKey, VLNetworkAcceptKey);
    std::weak_ptr<ui::ImageView> weakView = imageView;
    downloader->setImageForReceiver(
        receiverOf(imageView), request,
        [weakView, regionOfInterest, success](const ns::URLRequest& request, const ns::HTTPURLResponsePtr& response,
                                              const std::shared_ptr<ns::Object>& object) {
            const auto view = weakView.lock();
            auto image = viewImage(object);
            if (!view || !image) {
                return;
            }
            view->setImage(imageWithImage(image, view->bounds().size, regionOfInterest));
            if (success) {
                success(request, response, view->image());
            }
        },
        // The placeholder stays.
        [failure](const ns::URLRequest& request, const ns::HTTPURLResponsePtr& response, const ns::ErrorPtr& error) {
            if (failure) {
                failure(request, response, error);
            }
        });
}

void cancelImageDownload(const std::shared_ptr<ui::ImageView>& imageView) {
    if (imageView) {
        imageDownloader()->cancelImageDownloadForReceiver(receiverOf(imageView));
    }
}

ui::Rect drawRectForImageSize(ui::Size imageSize, ui::Size size, const ui::Rect& roi) {
    const double w = imageSize.width;
    const double h = imageSize.height;
    const double scale = std::max(size.width / w, size.height / h);
    const double sw = w * scale;
    const double sh = h * scale;
    if (w >= roi.origin.x + roi.size.width && h >= roi.origin.y + roi.size.height && roi.size.width >= sw &&
        roi.size.height >= sh) {
        return ui::Rect(roi.origin.x + (roi.size.width - sw) / 2, roi.origin.y + (roi.size.height - sh) / 2, sw, sh);
    }
    return ui::Rect((size.width - sw) / 2, (size.height - sh) / 2, sw, sh);
}

std::shared_ptr<ui::Image> imageWithImage(const std::shared_ptr<ui::Image>& image, ui::Size size,
                                          const ui::Rect& regionOfInterest) {
    if (!image || size.width <= 0 || size.height <= 0 || image->size().width <= 0 || image->size().height <= 0) {
        return image;
    }
    const ui::Rect rect = drawRectForImageSize(image->size(), size, regionOfInterest);
    return ui::Image::imageWithSize(size, ui::Screen::mainScreen()->scale(), false,
                                    [&](ui::GraphicsContext& context) { context.drawImage(*image, rect); });
}

static void resetImageDownloader() {
    setImageDownloaderForTesting(nullptr);
}

void setImageDownloaderForTesting(std::shared_ptr<http::ImageDownloader> downloader) {
    ns::enlistSharedState<&resetImageDownloader>("UIImageViewExtension::imageDownloader");
    std::lock_guard lock(downloaderMutex());
    downloaderOverride() = std::move(downloader);
}

} // namespace UIImageViewExtension
