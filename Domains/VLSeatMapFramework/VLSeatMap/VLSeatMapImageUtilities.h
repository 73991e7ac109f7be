#pragma once
// The images around a seat map: the view from a section (downloaded off the main thread, decoded and kept
// in a small shared cache), the two kinds of map background URL, and the placeholder of a venue without a
// seat map (from cloud storage).

#include "Foundation/Core/Cache.h"
#include "Foundation/Core/Error.h"
#include "Foundation/IO/URL.h"
#include "UIKit/Core/Geometry.h"
#include "UIKit/Core/Image.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class VLSeatMapImageUtilities {
public:
    using ImageCache = ns::Cache<std::string, ui::Image>;
    using Success = std::function<void(const std::shared_ptr<ui::Image>& image)>;
    using Failure = std::function<void(const ns::ErrorPtr& error)>;

    // Section views kept at once; a memory warning empties the cache.
    static constexpr std::size_t kSectionViewCacheLimit = 8;
    // The largest placeholder read from cloud storage.
    static constexpr std::size_t kPlaceholderMaxSize = 1048576;
    static inline const std::string kPlaceholderPath = "shared/images/map/map-placeholder.jpg";

    // The process-wide section-view cache, made on first use (once, also when first used from several
    // threads at once); any thread.
    [[nodiscard]] static std::shared_ptr<ImageCache> vfsCache();
    // "<venue>-<config>-<section>-<size>", the size in its text form with fractions kept.
    [[nodiscard]] static std::string sectionViewCacheKey(const std::string& venueId, const std::string& venueConfigId,
                                                         const std::string& sectionId, ui::Size size);
    // The section view's URL on the static-image host, the size truncated to whole numbers ("640x480");
    // none when an id is missing or would not stand in a URL path as it is.
    [[nodiscard]] static std::optional<ns::URL> urlForSectionView(const std::optional<std::string>& venueId,
                                                                  const std::optional<std::string>& venueConfigId,
                                                                  const std::optional<std::string>& sectionId,
                                                                  ui::Size size);

    [[nodiscard]] static std::optional<ns::URL>
    urlForMapBackgroundImageWithVenueId(const std::optional<std::string>& venueId,
                                        const std::optional<std::string>& venueConfigId,
                                        const std::optional<std::string>& venueConfigVersion);
    [[nodiscard]] static std::optional<ns::URL>
    urlForMapBackgroundImageWithVenueConfigId(const std::optional<std::string>& venueConfigId);

    // The host of the interactive map backgrounds: the one set, else Info.json's "VLMediaImageHost", else
    // "media.velbrin.com". Reset between tests.
    [[nodiscard]] static std::string mediaImageHost();
    static void setMediaImageHost(std::optional<std::string> host);

    // Exactly one callback runs later on the main queue (never before this returns, also on a cache hit).
    static void getSeatImageWithVenueId(const std::optional<std::string>& venueId,
                                        const std::optional<std::string>& venueConfigId,
                                        const std::optional<std::string>& sectionID, ui::Size imageSize,
                                        Success success, Failure failure);
    // The callbacks run where the storage completion runs (the main queue); never cached.
    static void getNoSeatMapPlaceholderImageWithSuccess(Success success, Failure failure);

    // Section views downloaded since the process (or the last reset) began; for tests.
    [[nodiscard]] static long sectionViewDownloadCount();
    static void resetForTesting();
};
