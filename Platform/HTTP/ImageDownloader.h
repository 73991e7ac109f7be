#pragma once
// Downloads images with a memory cache: a cached image is answered without a request, identical downloads
// in flight are shared, and each receiver (a view) waits for one image at a time — asking again for a
// receiver drops its earlier wait. Blocks run on the main queue.

#include "HTTP/ImageCache.h"
#include "HTTP/SessionManager.h"

#include "Foundation/Core/Object.h"
#include "Foundation/Net/URLRequest.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace http {

class ImageDownloader : public ns::Object {
public:
    using ReceiptID = std::uint64_t;
    // `response` is nullptr for an image from the cache.
    using Success = std::function<void(const ns::URLRequest& request, const ns::HTTPURLResponsePtr& response,
                                       const std::shared_ptr<ns::Object>& image)>;
    using Failure = std::function<void(const ns::URLRequest& request, const ns::HTTPURLResponsePtr& response,
                                       const ns::ErrorPtr& error)>;

    [[nodiscard]] static std::shared_ptr<ImageDownloader> sharedImageDownloader();
    static void resetSharedInstanceForTesting();

    // nullptr manager: a session manager decoding images, completing on a queue of its own.
    explicit ImageDownloader(std::shared_ptr<SessionManager> manager = nullptr,
                             std::shared_ptr<ImageCache> cache = std::make_shared<ImageCache>());

    [[nodiscard]] const std::shared_ptr<ImageCache>& imageCache() const { return cache_; }
    [[nodiscard]] const std::shared_ptr<SessionManager>& sessionManager() const { return manager_; }

    // A receipt for the wait (also for a cache hit, already answered on the next main-queue turn).
    ReceiptID downloadImageForURLRequest(const ns::URLRequest& request, Success success, Failure failure);
    // Drops a wait: its blocks are not called; the download stops when nobody else waits for it.
    void cancelTaskForImageDownloadReceipt(ReceiptID receipt);

    // The one wait of a receiver (any stable key, such as a view's address): replaces its earlier one.
    ReceiptID setImageForReceiver(std::uintptr_t receiver, const ns::URLRequest& request, Success success,
                                  Failure failure);
    void cancelImageDownloadForReceiver(std::uintptr_t receiver);
    [[nodiscard]] std::optional<std::string> activeURLForReceiver(std::uintptr_t receiver) const;

    // Downloads in flight (for tests).
    [[nodiscard]] std::size_t activeDownloadCount() const;

    [[nodiscard]] std::string className() const override { return "ImageDownloader"; }

private:
    struct Handler {
        ReceiptID receipt;
        Success success;
        Failure failure;
    };
    struct Download {
        std::shared_ptr<ns::URLSessionDataTask> task;
        std::map<ReceiptID, Handler> handlers;
    };
    void finish(const std::string& key, const ns::URLRequest& request, const ns::HTTPURLResponsePtr& response,
                const ResponseObject& object, const ns::ErrorPtr& error);

    std::shared_ptr<SessionManager> manager_;
    std::shared_ptr<ImageCache> cache_;
    mutable std::mutex mutex_;
    ReceiptID nextReceipt_ = 1;
    std::map<std::string, Download> downloads_; // by URL
    std::map<ReceiptID, std::string> receipts_; // receipt to URL
    std::map<std::uintptr_t, ReceiptID> receivers_;
};

} // namespace http
