#include "VLNetwork/UIImageView+Extension.h"

#include "HTTP/DecodedImage.h"
#include "HTTP/ImageDownloader.h"

#include "Foundation/Net/URLRequest.h"
#include "UIKit/Controls/ImageView.h"
#include "UIKit/Core/Image.h"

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
        return ui::Image::imageWithData(
            std::string_view(reinterpret_cast<const char*>(data.bytes()), data.length()));
    }
    return nullptr;
}

} // namespace

void setImageFromURL(const std::shared_ptr<ui::ImageView>& imageView, const std::optional<ns::URL>& url,
                     const std::shared_ptr<ui::Image>& placeholderImage, const ui::Rect& /*regionOfInterest*/) {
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
        [weakView](const ns::URLRequest&, const ns::HTTPURLResponsePtr&, const std::shared_ptr<ns::Object>& object) {
            const auto view = weakView.lock();
            if (auto image = viewImage(object); view && image) {
                view->setImage(std::move(image));
            }
        },
        // On failure the placeholder stays.
        [](const ns::URLRequest&, const ns::HTTPURLResponsePtr&, const ns::ErrorPtr&) {});
}

void setImageDownloaderForTesting(std::shared_ptr<http::ImageDownloader> downloader) {
    std::lock_guard lock(downloaderMutex());
    downloaderOverride() = std::move(downloader);
}

} // namespace UIImageViewExtension
