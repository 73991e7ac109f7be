#pragma once
// Lists of performers through the signed gateway: by id (any number, in parallel batches of 100 joined
// into one list), for an event (through the catalogue cache), by name and categories, by a prepared
// query, by a suggestion term, and as event groupings recommended for the explore screen. No state.

#include "VLSearch/Search/Models/VLPerformerList.h"

#include "VLCore/Models/VLDateRange.h"
#include "VLCore/Models/VLEvent.h"
#include "VLCore/Models/VLLocationModel.h"
#include "VLCore/Search/VLSearchQuery.h"

#include "VLNetwork/VLNetworkError.h"
#include "VLNetwork/VLRequest.h"

#include "Foundation/Core/Object.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

inline const std::string kSearchCatalogPerformersPath = "/search/catalog/performers/v3/";
inline const std::string VLPerformerSearchSuggestPath = "/search/suggest/v3/";
// What every performer search is sent to, whatever path the caller passed.
inline const std::string VLBFNBrowseCatalogPerformersPath = "browse/details/getBrowseCatalogPerformers/";
inline const std::string VLBFNBrowseRecoEventGroupPath = "browse/details/getBrowseRecoEventGroup/";
inline constexpr std::size_t VLPerformerListBatchSize = 100;
inline constexpr std::size_t VLPerformerListMaximumGroupingIds = 3;

class VLPerformerListManager : public ns::Object {
public:
    using Success = std::function<void(const std::shared_ptr<VLPerformerList>& list)>;
    using Failure = std::function<void(const VLNetworkErrorPtr& error)>;

    [[nodiscard]] static std::shared_ptr<VLPerformerListManager> sharedInstance();

    // All or nothing: any failed batch fails the whole call (domain VLErrorDomain, code -1) once every
    // batch has answered. Joined in the order the batches answer. Returns one request per batch.
    std::vector<VLRequestPtr> getPerformersWithIds(const std::vector<std::string>& performerIds, Success success,
                                                   Failure failure);
    // One catalogue lookup per performer of the event, joined the same way; cached ones come first.
    void getPerformersForEvent(const std::shared_ptr<VLEvent>& event, Success success, Failure failure);
    VLRequestPtr getPerformersWithName(const std::string& name, const std::set<std::string>& categories,
                                       unsigned long start, unsigned long rows, Success success, Failure failure);
    VLRequestPtr getPerformersWithSearchQuery(const std::shared_ptr<VLSearchQuery>& query, Success success,
                                              Failure failure);
    // The path does not change the request (see VLBFNBrowseCatalogPerformersPath).
    VLRequestPtr getPerformersWithSearchQuery(const std::shared_ptr<VLSearchQuery>& query, std::string_view path,
                                              Success success, Failure failure);
    VLRequestPtr getSuggestedPerformersWithTerm(const std::string& term, Success success, Failure failure);
    VLRequestPtr getEventGroupingsForRecommendationsWithSearchQuery(const std::shared_ptr<VLSearchQuery>& query,
                                                                    Success success, Failure failure);
    // At most three category and three grouping ids (more are cut with a logged warning).
    [[nodiscard]] std::shared_ptr<VLSearchQuery> searchQueryForRecommendationsEventGroupings(
        std::vector<std::string> categoryIds, std::vector<std::string> groupingIds, unsigned long start,
        unsigned long quantity, const std::shared_ptr<VLLocationModel>& location,
        const std::shared_ptr<VLDateRange>& dateRange) const;

    [[nodiscard]] std::string className() const override { return "VLPerformerListManager"; }
};
