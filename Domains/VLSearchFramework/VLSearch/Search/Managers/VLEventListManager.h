#pragma once
// The search library's service for lists of events: turns a search query into a request to the event
// search (on the API host or through the signed gateway) and hands back one page of events; with fixed
// searches for venues, the user's tickets, a team's home and away games and popular events near a place.

#include "VLSearch/Search/Models/VLEventList.h"

#include "VLCore/Models/VLLocationModel.h"
#include "VLCore/Search/VLSearchQuery.h"

#include "VLNetwork/VLNetworkError.h"
#include "VLNetwork/VLRequest.h"

#include "CoreLocation/Location.h"
#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline const std::string kSearchCatalogEventsPath = "/search/catalog/events/v3/";
inline const std::string VLBFNBrowseEventsPath = "browse/events/";
inline const std::string VLBFNMyTicketsEventsPath = "mytickets/events/";
inline const std::string VLBFNSearchTeamEventsPath = "landingpages/teamEvents";
inline const std::string VLSearchRowKey = "rows";
inline const std::string VLSearchSortByDateOption = "eventDateLocal asc";
inline const std::string VLSearchSortByDistanceOption = "distance asc";
inline const std::string VLSearchPopularSortOption = "popularity desc";
inline const std::string VLSearchSortByNameOption = "name asc";

class VLEventListManager : public ns::Object {
public:
    using Success = std::function<void(const std::shared_ptr<VLEventList>& list)>;
    // Home list, then away list; either is none when the answer lacks it.
    using TeamSuccess =
        std::function<void(const std::shared_ptr<VLEventList>& home, const std::shared_ptr<VLEventList>& away)>;
    using Failure = std::function<void(const VLNetworkErrorPtr& error)>;
    using LocationPtr = std::shared_ptr<const cl::Location>;

    // Reads the source ids of the device's regional configuration once.
    VLEventListManager();
    [[nodiscard]] static std::shared_ptr<VLEventListManager> sharedInstance();

    // The configuration's event source ids joined with " |".
    [[nodiscard]] const std::string& sourceIds() const { return sourceIds_; }

    // The general search. Adds the language parameter to the caller's query. A rows parameter of "0" sends
    // nothing: success runs at once with an empty list and none is returned.
    VLRequestPtr getEventsWithSearchQuery(const std::shared_ptr<VLSearchQuery>& query, std::string_view urlPath,
                                          bool useHawk, Success success, Failure failure);
    VLRequestPtr getEventsWithSearchQuery(const std::shared_ptr<VLSearchQuery>& query, Success success,
                                          Failure failure);
    VLRequestPtr getFilteredEventsWithSearchQuery(const std::shared_ptr<VLSearchQuery>& query, Success success,
                                                  Failure failure);

    void getEventsForVenueIds(const std::vector<std::string>& venueIds, Success success, Failure failure);
    // The query's parameters as they are: no language, no source ids.
    void getMyTicketsEvents(const std::shared_ptr<VLSearchQuery>& query, Success success, Failure failure);
    VLRequestPtr getTeamEventsWithPerformerId(const std::string& performerId, TeamSuccess success, Failure failure);

    // A missing location or performer name fails with the invalid-argument error; nothing is sent.
    void getPopularEventsForLocation(const LocationPtr& location, Success success, Failure failure);
    void getPopularEventsByDateForLocation(const std::shared_ptr<VLLocationModel>& location, Success success,
                                           Failure failure);
    void getPopularEventsByDateForPerformerName(const std::optional<std::string>& performerName,
                                                const LocationPtr& location, Success success, Failure failure);

    [[nodiscard]] std::string className() const override { return "VLEventListManager"; }

private:
    void sendPopularSearch(const ns::Value& parameters, Success success, Failure failure) const;
    void sendByDateSearch(VLSearchQuery& query, Success success, Failure failure) const;
    [[nodiscard]] bool refuseMissing(bool missing, std::string_view argument, const Failure& failure) const;

    std::string sourceIds_;
};
