#include "VLSeatMap/VLSeatMapImageUtilities.h"

#include "VLUtilities/Core/VLFirebaseManager.h"
#include "VLUtilities/Core/VLStaticImageCacheUtilities.h"

#include "Foundation/Core/Format.h"
#include "Foundation/Core/NeverDestroyed.h"
#include "Foundation/Core/SharedState.h"
#include "Foundation/Dispatch/DispatchQueue.h"
#include "Foundation/IO/Bundle.h"
#include "Foundation/IO/NotificationCenter.h"
#include "Foundation/Net/HTTPURLResponse.h"
#include "Foundation/Net/URLRequest.h"
#include "Foundation/Net/URLSession.h"
#include "UIKit/Controllers/Application.h"

#include <atomic>
#include <charconv>
#include <mutex>

namespace {

struct CacheHolder {
    std::once_flag once;
    std::shared_ptr<VLSeatMapImageUtilities::ImageCache> cache;
    ns::ObserverToken memoryWarning;
};

// Tests replace the holder; the flag in it keeps creation once-only per holder.
std::mutex holderMutex;
std::shared_ptr<CacheHolder>& holder() {
    static ns::NeverDestroyed<std::shared_ptr<CacheHolder>> shared;
    return *shared;
}

std::atomic<long> downloads{0};

std::mutex mediaHostMutex;
std::optional<std::string>& mediaHostOverride() {
    static std::optional<std::string> host;
    return host;
}

// Ids go into URL paths as they stand; one that would change the path (a slash, "..", a query) or that a
// URL cannot carry is refused rather than escaped.
bool isPathSegment(const std::optional<std::string>& text) {
    if (!text || text->empty() || *text == "." || *text == "..") {
        return false;
    }
    for (const char c : *text) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '_' || c == '.' || c == '~';
        if (!plain) {
            return false;
        }
    }
    return true;
}

bool isPresent(const std::optional<std::string>& text) {
    return text && !text->empty();
}

std::string shortest(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::optional<ns::URL> httpsURL(const std::string& host, const std::string& path) {
    return ns::URL::URLWithString("https://" + host + path);
}

} // namespace

std::shared_ptr<VLSeatMapImageUtilities::ImageCache> VLSeatMapImageUtilities::vfsCache() {
    ns::enlistSharedState<&VLSeatMapImageUtilities::resetForTesting>("VLSeatMapImageUtilities");
    std::shared_ptr<CacheHolder> current;
    {
        std::lock_guard lock(holderMutex);
        if (!holder()) {
            holder() = std::make_shared<CacheHolder>();
        }
        current = holder();
    }
    std::call_once(current->once, [&current] {
        auto cache = std::make_shared<ImageCache>();
        cache->setName("VLSeatMapVFSCache");
        cache->setCountLimit(kSectionViewCacheLimit);
        current->memoryWarning = ns::NotificationCenter::defaultCenter()->addObserverForName(
            ui::UIApplicationDidReceiveMemoryWarningNotification, nullptr, nullptr,
            [weak = std::weak_ptr<ImageCache>(cache)](const ns::Notification&) {
                if (auto strong = weak.lock()) {
                    strong->removeAllObjects();
                }
            });
        current->cache = std::move(cache);
    });
    return current->cache;
}

void VLSeatMapImageUtilities::resetForTesting() {
    std::lock_guard lock(holderMutex);
    holder().reset();
    downloads = 0;
    std::lock_guard hostLock(mediaHostMutex);
    mediaHostOverride().reset();
}

long VLSeatMapImageUtilities::sectionViewDownloadCount() {
    return downloads.load();
}

std::string VLSeatMapImageUtilities::sectionViewCacheKey(const std::string& venueId, const std::string& venueConfigId,
                                                         const std::string& sectionId, ui::Size size) {
    const std::string sizeText = "{" + shortest(size.width) + ", " + shortest(size.height) + "}";
    return venueId + "-" + venueConfigId + "-" + sectionId + "-" + sizeText;
}

std::optional<ns::URL> VLSeatMapImageUtilities::urlForSectionView(const std::optional<std::string>& venueId,
                                                                  const std::optional<std::string>& venueConfigId,
                                                                  const std::optional<std::string>& sectionId,
                                                                  ui::Size size) {
    if (!isPathSegment(venueId) || !isPathSegment(venueConfigId) || !isPathSegment(sectionId)) {
        return std::nullopt;
    }
    const std::string sizeText = ns::format("%ldx%ld", static_cast<long>(size.width), static_cast<long>(size.height));
    return httpsURL(
        VLStaticImageCacheUtilities::cacheURLAddress(),
        ns::format("/sectionviews/venues/%@/config/%@/%@/%@.jpg", *venueId, *venueConfigId, sizeText, *sectionId));
}

std::optional<ns::URL>
VLSeatMapImageUtilities::urlForMapBackgroundImageWithVenueId(const std::optional<std::string>& venueId,
                                                             const std::optional<std::string>& venueConfigId,
                                                             const std::optional<std::string>& venueConfigVersion) {
    if (!isPathSegment(venueId) || !isPathSegment(venueConfigId) || !isPathSegment(venueConfigVersion)) {
        return std::nullopt;
    }
    return httpsURL(VLStaticImageCacheUtilities::cacheURLAddress(),
                    ns::format("/seatmaps/venues/%@/config/%@/%@/2d/maptiles/8-0-0.jpg", *venueId, *venueConfigId,
                               *venueConfigVersion));
}

std::optional<ns::URL>
VLSeatMapImageUtilities::urlForMapBackgroundImageWithVenueConfigId(const std::optional<std::string>& venueConfigId) {
    if (!isPathSegment(venueConfigId)) {
        return std::nullopt;
    }
    return httpsURL(mediaImageHost(),
                    ns::format("/velbrin-product/image/upload/Seatmaps/%@/field.png", *venueConfigId));
}

std::string VLSeatMapImageUtilities::mediaImageHost() {
    {
        std::lock_guard lock(mediaHostMutex);
        if (const auto& host = mediaHostOverride(); host && !host->empty()) {
            return *host;
        }
    }
    const auto value = ns::Bundle::mainBundle()->objectForInfoDictionaryKey("VLMediaImageHost");
    return value.isString() && !value.stringValue().empty() ? value.stringValue() : "media.velbrin.com";
}

void VLSeatMapImageUtilities::setMediaImageHost(std::optional<std::string> host) {
    ns::enlistSharedState<&VLSeatMapImageUtilities::resetForTesting>("VLSeatMapImageUtilities");
    std::lock_guard lock(mediaHostMutex);
    mediaHostOverride() = std::move(host);
}

void VLSeatMapImageUtilities::getSeatImageWithVenueId(const std::optional<std::string>& venueId,
                                                      const std::optional<std::string>& venueConfigId,
                                                      const std::optional<std::string>& sectionID, ui::Size imageSize,
                                                      Success success, Failure failure) {
    const auto main = ns::DispatchQueue::main();
    const auto fail = [main, failure](ns::ErrorPtr error) {
        if (failure) {
            main->async([failure, error] { failure(error); });
        }
    };
    if (!isPresent(venueId) || !isPresent(venueConfigId) || !isPresent(sectionID)) {
        fail(nullptr);
        return;
    }
    const std::string key = sectionViewCacheKey(*venueId, *venueConfigId, *sectionID, imageSize);
    auto cache = vfsCache();
    if (auto cached = cache->objectForKey(key)) {
        if (success) {
            main->async([success, cached] { success(cached); });
        }
        return;
    }
    const auto url = urlForSectionView(venueId, venueConfigId, sectionID, imageSize);
    if (!url) {
        fail(nullptr);
        return;
    }
    // The callers' blocks may hold screens: they travel to the main queue with the answer, so that they are
    // run and released there, never on the download thread.
    auto blocks = std::make_shared<std::pair<Success, Failure>>(std::move(success), std::move(failure));
    ns::DispatchQueue::global(ns::QualityOfService::Background)
        ->async([url = *url, key, cache, main, blocks = std::move(blocks)]() mutable {
            ++downloads;
            const auto result = ns::URLSession::sharedSession()->sendSynchronousRequest(ns::URLRequest(url));
            std::shared_ptr<ui::Image> image;
            ns::ErrorPtr error = result.error;
            const long status = result.response ? result.response->statusCode() : 0;
            if (!error && result.response && (status < 200 || status > 299)) {
                // The platform's plain loading would hand back the error page's bytes; a missing picture is a
                // failure with its own error, not data that fails to decode.
                error = ns::Error::urlError(status == 404 ? ns::NSURLErrorFileDoesNotExist
                                                          : ns::NSURLErrorBadServerResponse,
                                            url.absoluteString());
            } else if (!error && result.data) {
                image = ui::Image::imageWithData(result.data->toString());
                if (image) {
                    cache->setObject(image, key);
                }
            }
            main->async([blocks = std::move(blocks), image, error] {
                if (image) {
                    if (blocks->first) {
                        blocks->first(image);
                    }
                } else if (blocks->second) {
                    blocks->second(error);
                }
            });
        });
}

void VLSeatMapImageUtilities::getNoSeatMapPlaceholderImageWithSuccess(Success success, Failure failure) {
    VLFirebaseManager::sharedManager()->storageReferenceForChild(
        kPlaceholderPath, kPlaceholderMaxSize,
        [success, failure](const std::optional<ns::Data>& data, const ns::ErrorPtr& error) {
            std::shared_ptr<ui::Image> image;
            if (!error && data) {
                image = ui::Image::imageWithData(data->toString());
            }
            if (image) {
                if (success) {
                    success(image);
                }
            } else if (failure) {
                failure(error);
            }
        });
}
