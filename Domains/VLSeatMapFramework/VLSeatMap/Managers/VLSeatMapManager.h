#pragma once
// The one place that fetches seat maps: the venue configuration with its section metadata (catalogue), the
// row-level map file (cloud storage, at most 1 MiB compressed) and the data an event carries, each built
// into a VLSeatMapModel and kept in an application-wide cache by venue and configuration id. Also lists a
// configuration's seating zones and fetches map images with the no-seat-map placeholder as fallback.

#include "VLSeatMap/Models/VLSeatMapModel.h"

#include "VLCore/Models/VLZone.h"

#include "VLNetwork/VLNetworkError.h"

#include "UIKit/Core/Image.h"

#include "Foundation/Core/Error.h"
#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"
#include "Foundation/IO/URL.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class VLEvent;
class VLSearchQuery;

// Posted (no object, no user information) after a venue-configuration or row-level fetch succeeded.
inline const std::string VLSeatMapDataFetched = "VLSeatMapDataFetched";
// The storage object of a configuration's row-level map file: venue id, configuration id.
inline const std::string VLSeatMapRowLevelFileFormat = "shared/seatmap/%@-%@.json.gz";
// The largest row-level map file fetched, as stored (compressed).
inline constexpr std::size_t VLSeatMapRowLevelFileMaxSize = 1048576;

// What the manager needs of the seat-map image utilities: the interactive background's URL and the
// placeholder shown when a venue has no map. The application installs the utilities' implementation.
class VLSeatMapManagerImageSource {
public:
    using ImageSuccess = std::function<void(const std::shared_ptr<ui::Image>& image)>;
    using ErrorFailure = std::function<void(const ns::ErrorPtr& error)>;

    virtual ~VLSeatMapManagerImageSource() = default;
    [[nodiscard]] virtual std::optional<ns::URL>
    urlForMapBackgroundImageWithVenueConfigId(const std::optional<std::string>& venueConfigId) = 0;
    virtual void getNoSeatMapPlaceholderImage(ImageSuccess success, ErrorFailure failure) = 0;
};

class VLSeatMapManager : public ns::Object {
public:
    using ModelSuccess = std::function<void(const VLSeatMapModelPtr& model)>;
    using NetworkFailure = std::function<void(const VLNetworkErrorPtr& error)>;
    using ErrorFailure = std::function<void(const ns::ErrorPtr& error)>;
    using ZoneSuccess = std::function<void(const std::vector<std::shared_ptr<VLZone>>& zones)>;
    using ImageSuccess = std::function<void(const std::shared_ptr<ui::Image>& image)>;

    VLSeatMapManager() = default;
    [[nodiscard]] static std::shared_ptr<VLSeatMapManager> sharedInstance();

    // The image utilities the map-image fetches use (the library's own unless another is installed).
    static void setImageSource(std::shared_ptr<VLSeatMapManagerImageSource> source);
    [[nodiscard]] static std::shared_ptr<VLSeatMapManagerImageSource> imageSource();

    // The venue configuration with its section metadata; without a query, "includeMetas", "venueConfigId"
    // and "mapType" = "2d" (a configuration id is then required). The model replaces a cached one.
    void getSeatMapDataWithVenueId(const std::optional<std::string>& venueId,
                                   const std::optional<std::string>& venueConfigId,
                                   const std::shared_ptr<VLSearchQuery>& searchQuery, ModelSuccess success,
                                   NetworkFailure failure);
    // The row-level map file from cloud storage, gunzipped and parsed.
    void getRowLevelSeatMapDataWithVenueId(const std::optional<std::string>& venueId,
                                           const std::optional<std::string>& venueConfigId, ModelSuccess success,
                                           ErrorFailure failure);
    // Caches a model built from data at hand unless one is cached for the key already.
    void loadSeatMapModel(const std::optional<ns::Value>& document, const std::optional<std::string>& venueId,
                          const std::optional<std::string>& venueConfigId);
    [[nodiscard]] VLSeatMapModelPtr mapDataForVenueId(const std::optional<std::string>& venueId,
                                                      const std::optional<std::string>& venueConfigId) const;
    // "<venue id>-<configuration id>"; an absent id prints as "(null)".
    [[nodiscard]] static std::string keyForVenueId(const std::optional<std::string>& venueId,
                                                   const std::optional<std::string>& configId);

    void getZoneListForVenueConfigId(const std::optional<std::string>& venueConfigId, ZoneSuccess success,
                                     NetworkFailure failure);
    // The image at the URL, else the placeholder; failure only when the placeholder fails too.
    void getMapImageForURL(const std::optional<ns::URL>& url, ImageSuccess success, NetworkFailure failure);
    void getStaticMapImageForEvent(const std::shared_ptr<VLEvent>& event, ImageSuccess success, NetworkFailure failure);
    void getInteractiveMapImageForEvent(const std::shared_ptr<VLEvent>& event, ImageSuccess success,
                                        NetworkFailure failure);

    [[nodiscard]] bool isLoading() const { return isLoading_; }
    [[nodiscard]] const std::map<std::string, VLSeatMapModelPtr>& maps() const { return maps_; }

    [[nodiscard]] std::string className() const override { return "VLSeatMapManager"; }

private:
    void storeModel(const VLSeatMapModelPtr& model, const std::optional<std::string>& venueId,
                    const std::optional<std::string>& venueConfigId);

    bool isLoading_ = false;
    std::map<std::string, VLSeatMapModelPtr> maps_;
};
