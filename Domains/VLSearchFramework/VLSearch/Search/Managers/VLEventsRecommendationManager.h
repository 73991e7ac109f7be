#pragma once
// Events the recommendation service picks for a user or for a set of performers, around a place and
// within a date range, on behalf of a named placement (the handle); the answer comes with the impression
// token the service hands out for it.

#include "VLSearch/Search/Models/VLEventList.h"

#include "VLCore/Models/VLDateRange.h"

#include "VLNetwork/VLNetworkError.h"
#include "VLNetwork/VLRequest.h"

#include "CoreLocation/Location.h"
#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

inline const std::string VLEventsRecommendationPath = "/recommendations/core/v2/events";
inline const std::string VLEventsRecommendationHomePageHandle = "native_app_homepage";

class VLEventsRecommendationManager : public ns::Object {
public:
    // The list (its total is the number of its events) and the token, none when the answer had none.
    using Success = std::function<void(const std::shared_ptr<VLEventList>& list,
                                       const std::optional<std::string>& impressionToken)>;
    using Failure = std::function<void(const VLNetworkErrorPtr& error)>;
    using LocationPtr = std::shared_ptr<const cl::Location>;

    // Reads the source ids of the device's regional configuration once.
    VLEventsRecommendationManager();
    [[nodiscard]] static std::shared_ptr<VLEventsRecommendationManager> sharedInstance();

    [[nodiscard]] const std::string& sourceIds() const { return sourceIds_; }

    // The home page: the user variant with a GUID (the performer ids are then ignored), else the performer
    // variant.
    VLRequestPtr getRecommendedEventsForUser(const std::optional<std::string>& userGuid,
                                             const std::vector<std::string>& performerIds, long quantity,
                                             const LocationPtr& location, std::optional<double> locationRadiusInMeters,
                                             const std::shared_ptr<VLDateRange>& searchDates, float priority,
                                             Success success, Failure failure);
    // User token.
    VLRequestPtr getRecommendedEventsForUser(const std::string& userGuid, const std::string& handleName, long quantity,
                                             const LocationPtr& location, std::optional<double> locationRadiusInMeters,
                                             const std::shared_ptr<VLDateRange>& searchDates, float priority,
                                             Success success, Failure failure);
    // Application token.
    VLRequestPtr getRecommendedEventsForPerformerIds(const std::vector<std::string>& performerIds,
                                                     const std::string& handleName, long quantity,
                                                     const LocationPtr& location,
                                                     std::optional<double> locationRadiusInMeters,
                                                     const std::shared_ptr<VLDateRange>& searchDates, float priority,
                                                     Success success, Failure failure);
    // Adds the site id and the source ids to a copy of the parameters and sends them.
    VLRequestPtr getRecommendedEventsWithParams(const ns::Value& params, VLRequestAuthorization authType,
                                                float priority, Success success, Failure failure);

    // "startDate"/"endDate" when the range has both dates; "latLong" and the radius in whole kilometres
    // (cut, not rounded) when a location is given.
    [[nodiscard]] static ns::Value requestParametersForSearchDates(const std::shared_ptr<VLDateRange>& searchDates,
                                                                   const LocationPtr& location,
                                                                   std::optional<double> locationRadiusInMeters);

    [[nodiscard]] std::string className() const override { return "VLEventsRecommendationManager"; }

private:
    std::string sourceIds_;
};
