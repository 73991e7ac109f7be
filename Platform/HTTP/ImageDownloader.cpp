#include "HTTP/ImageDownloader.h"

#include "Foundation/Core/NeverDestroyed.h"
#include "HTTP/DecodedImage.h"
#include "HTTP/ImageResponseSerializer.h"

#include "Foundation/Core/SharedState.h"
#include "Foundation/Dispatch/DispatchQueue.h"

namespace http {

namespace {
ns::SharedSlot<ImageDownloader>& sharedSlot() {
    static ns::NeverDestroyed<ns::SharedSlot<ImageDownloader>> slot;
    return *slot;
}
} // namespace

std::shared_ptr<ImageDownloader> ImageDownloader::sharedImageDownloader() {
    ns::enlistSharedState<&ImageDownloader::resetSharedInstanceForTesting>("http::ImageDownloader");
    return sharedSlot().get([] { return std::make_shared<ImageDownloader>(); });
}

void ImageDownloader::resetSharedInstanceForTesting() {
    sharedSlot().reset();
}

ImageDownloader::ImageDownloader(std::shared_ptr<SessionManager> manager, std::shared_ptr<ImageCache> cache)
    : manager_(std::move(manager)), cache_(std::move(cache)) {
    if (!manager_) {
        manager_ = std::make_shared<SessionManager>();
        manager_->setResponseSerializer(ImageResponseSerializer::serializer());
    }
}

ImageDownloader::ReceiptID ImageDownloader::downloadImageForURLRequest(const ns::URLRequest& request, Success success,
                                                                       Failure failure) {
    const std::string key = request.url().absoluteString();
    std::unique_lock lock(mutex_);
    const ReceiptID receipt = nextReceipt_++;
    const bool useCache = request.cachePolicy() == ns::URLRequestUseProtocolCachePolicy ||
                          request.cachePolicy() == ns::URLRequestReturnCacheDataElseLoad ||
                          request.cachePolicy() == ns::URLRequestReturnCacheDataDontLoad;
    if (useCache) {
        if (auto image = cache_->imageWithIdentifier(key)) {
            receipts_[receipt] = key;
            std::weak_ptr<ImageDownloader> weak = selfAs<ImageDownloader>();
            ns::DispatchQueue::main()->async([weak, receipt, request, image, success] {
                auto self = weak.lock();
                if (!self) {
                    return;
                }
                {
                    std::lock_guard lock(self->mutex_);
                    if (!self->receipts_.erase(receipt)) {
                        return; // cancelled before the answer
                    }
                }
                if (success) {
                    success(request, nullptr, image);
                }
            });
            return receipt;
        }
    }
    receipts_[receipt] = key;
    auto& download = downloads_[key];
    download.handlers[receipt] = Handler{receipt, std::move(success), std::move(failure)};
    if (download.task) {
        return receipt; // joins the download in flight
    }
    std::weak_ptr<ImageDownloader> weak = selfAs<ImageDownloader>();
    auto task = manager_->dataTaskWithRequest(request, [weak, key, request](const ns::HTTPURLResponsePtr& response,
                                                                            const ResponseObject& object,
                                                                            const ns::ErrorPtr& error) {
        if (auto self = weak.lock()) {
            self->finish(key, request, response, object, error);
        }
    });
    download.task = task;
    lock.unlock();
    task->resume();
    return receipt;
}

void ImageDownloader::finish(const std::string& key, const ns::URLRequest& request,
                             const ns::HTTPURLResponsePtr& response, const ResponseObject& object,
                             const ns::ErrorPtr& error) {
    std::map<ReceiptID, Handler> handlers;
    {
        std::lock_guard lock(mutex_);
        auto it = downloads_.find(key);
        if (it == downloads_.end()) {
            return;
        }
        handlers = std::move(it->second.handlers);
        downloads_.erase(it);
        for (const auto& [receipt, handler] : handlers) {
            receipts_.erase(receipt);
        }
    }
    auto image = object.object();
    if (!error && image) {
        // Decoded pixels when the image says its size, else a typical thumbnail's.
        auto decoded = std::dynamic_pointer_cast<DecodedImage>(image);
        const std::size_t cost =
            decoded ? std::size_t(decoded->width()) * std::size_t(decoded->height()) * 4 : 64 * 1024;
        cache_->addImage(image, key, cost);
    }
    ns::DispatchQueue::main()->async([handlers = std::move(handlers), request, response, image, error] {
        for (const auto& [receipt, handler] : handlers) {
            if (!error && image) {
                if (handler.success) {
                    handler.success(request, response, image);
                }
            } else if (handler.failure) {
                handler.failure(
                    request, response,
                    error ? error
                          : ns::Error::urlError(ns::NSURLErrorCannotDecodeContentData, request.url().absoluteString()));
            }
        }
    });
}

void ImageDownloader::cancelTaskForImageDownloadReceipt(ReceiptID receipt) {
    std::shared_ptr<ns::URLSessionDataTask> toCancel;
    {
        std::lock_guard lock(mutex_);
        auto it = receipts_.find(receipt);
        if (it == receipts_.end()) {
            return;
        }
        const std::string key = it->second;
        receipts_.erase(it);
        auto download = downloads_.find(key);
        if (download == downloads_.end()) {
            return;
        }
        download->second.handlers.erase(receipt);
        if (download->second.handlers.empty()) {
            toCancel = download->second.task;
            downloads_.erase(download);
        }
    }
    if (toCancel) {
        toCancel->cancel();
    }
}

ImageDownloader::ReceiptID ImageDownloader::setImageForReceiver(std::uintptr_t receiver, const ns::URLRequest& request,
                                                                Success success, Failure failure) {
    cancelImageDownloadForReceiver(receiver);
    std::weak_ptr<ImageDownloader> weak = selfAs<ImageDownloader>();
    auto forget = [weak, receiver](ReceiptID receipt) {
        if (auto self = weak.lock()) {
            std::lock_guard lock(self->mutex_);
            if (auto it = self->receivers_.find(receiver); it != self->receivers_.end() && it->second == receipt) {
                self->receivers_.erase(it);
            }
        }
    };
    auto receiptHolder = std::make_shared<ReceiptID>(0);
    const ReceiptID receipt = downloadImageForURLRequest(
        request,
        [success, forget, receiptHolder](const ns::URLRequest& r, const ns::HTTPURLResponsePtr& response,
                                         const std::shared_ptr<ns::Object>& image) {
            forget(*receiptHolder);
            if (success) {
                success(r, response, image);
            }
        },
        [failure, forget, receiptHolder](const ns::URLRequest& r, const ns::HTTPURLResponsePtr& response,
                                         const ns::ErrorPtr& error) {
            forget(*receiptHolder);
            if (failure) {
                failure(r, response, error);
            }
        });
    *receiptHolder = receipt;
    std::lock_guard lock(mutex_);
    if (receipts_.count(receipt)) {
        receivers_[receiver] = receipt;
    }
    return receipt;
}

void ImageDownloader::cancelImageDownloadForReceiver(std::uintptr_t receiver) {
    ReceiptID receipt = 0;
    {
        std::lock_guard lock(mutex_);
        auto it = receivers_.find(receiver);
        if (it == receivers_.end()) {
            return;
        }
        receipt = it->second;
        receivers_.erase(it);
    }
    cancelTaskForImageDownloadReceipt(receipt);
}

std::optional<std::string> ImageDownloader::activeURLForReceiver(std::uintptr_t receiver) const {
    std::lock_guard lock(mutex_);
    auto it = receivers_.find(receiver);
    if (it == receivers_.end()) {
        return std::nullopt;
    }
    auto url = receipts_.find(it->second);
    return url == receipts_.end() ? std::nullopt : std::optional<std::string>(url->second);
}

std::size_t ImageDownloader::activeDownloadCount() const {
    std::lock_guard lock(mutex_);
    return downloads_.size();
}

} // namespace http
