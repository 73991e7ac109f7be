#include "VLSearch/Search/Managers/VLPerformerListManager.h"

#include "VLSearch/Catalog/Managers/VLCatalogPerformerManager.h"
#include "VLSearch/Search/Extensions/NSDateExtensions.h"
#include "VLSearch/Search/Managers/VLSearchRequest.h"

#include "VLCore/Search/VLSearchQueryExtension.h"
#include "VLCore/User/VLUser.h"

#include "VLNetwork/VLNetworkConstants.h"

#include "VLUtilities/Core/VLDictionary.h"
#include "VLUtilities/Core/VLLogger.h"
#include "VLUtilities/Core/VLShared.h"
#include "VLUtilities/Core/VLString.h"

#include "Foundation/Core/Assert.h"
#include "Foundation/Core/Text.h"
#include "Foundation/Dispatch/DispatchGroup.h"
#include "Foundation/Dispatch/DispatchQueue.h"

#include <cmath>

namespace {

const std::string kPerformerFieldList = "id,name,ancestors,images,eventCount";

// The state of one join: what has arrived, whether anything failed, and the batches still out.
struct Join {
    VLPerformerList::Performers performers;
    bool failed = false;
    std::shared_ptr<ns::DispatchGroup> group = std::make_shared<ns::DispatchGroup>();
};

void finish(const std::shared_ptr<Join>& join, VLPerformerListManager::Success success,
            VLPerformerListManager::Failure failure) {
    join->group->notify(ns::DispatchQueue::main(), [join, success = std::move(success), failure = std::move(failure)] {
        if (join->failed) {
            join->performers.clear();
            if (failure) {
                failure(VLNetworkError::errorWithDomain(VLErrorDomain, -1, std::nullopt));
            }
            return;
        }
        auto list = std::make_shared<VLPerformerList>();
        list->setTotalFound(static_cast<long long>(join->performers.size()));
        list->setPerformers(join->performers);
        if (success) {
            success(list);
        }
    });
}

// Keeps the first `maximum` ids, with the warning the explore feed's logs expect.
void limitIds(std::vector<std::string>& ids, const char* format) {
    if (ids.size() <= VLPerformerListMaximumGroupingIds) {
        return;
    }
    VL_LOG_WARNING(format, VLPerformerListMaximumGroupingIds, ids.size());
    ids.resize(VLPerformerListMaximumGroupingIds);
}

// A gateway list search: the query's items in the URL, signed, the list read from the answer's "results".
VLRequestPtr sendListSearch(std::string_view path, VLSearchQuery& query, VLRequestAuthorization authorization,
                            std::shared_ptr<VLPerformerList> (*read)(const ns::Value&),
                            VLPerformerListManager::Success success, VLPerformerListManager::Failure failure) {
    const auto request = VLSearchRequest::gatewayGET(path, query.queryParameters(), authorization);
    VLSearchRequest::send(
        request,
        [read, success = std::move(success)](const ns::Value& body) {
            if (success) {
                success(read(VLDictionary::dictionaryValueForKey(body, "results").value_or(ns::Value())));
            }
        },
        std::move(failure));
    return request;
}

} // namespace

std::shared_ptr<VLPerformerListManager> VLPerformerListManager::sharedInstance() {
    return vl::shared<VLPerformerListManager>();
}

std::vector<VLRequestPtr> VLPerformerListManager::getPerformersWithIds(const std::vector<std::string>& performerIds,
                                                                       Success success, Failure failure) {
    auto join = std::make_shared<Join>();
    std::vector<VLRequestPtr> requests;
    for (std::size_t i = 0; i < performerIds.size(); i += VLPerformerListBatchSize) {
        const auto end = std::min(performerIds.size(), i + VLPerformerListBatchSize);
        ns::Value batch = ns::Value::array();
        for (std::size_t j = i; j < end; ++j) {
            batch.append(ns::Value(performerIds[j]));
        }
        join->group->enter();
        const auto query = VLSearchQuery::initWithRules(ns::Value::object({
            {"id", batch},
            {"fieldList", ns::Value(kPerformerFieldList)},
            {"rows", ns::Value(static_cast<long>(VLPerformerListBatchSize))},
        }));
        requests.push_back(getPerformersWithSearchQuery(
            query,
            [join](const std::shared_ptr<VLPerformerList>& list) {
                const auto& arrived = list->performers();
                join->performers.insert(join->performers.end(), arrived.begin(), arrived.end());
                join->group->leave();
            },
            [join](const VLNetworkErrorPtr&) {
                join->failed = true;
                join->group->leave();
            }));
    }
    finish(join, std::move(success), std::move(failure));
    return requests;
}

void VLPerformerListManager::getPerformersForEvent(const std::shared_ptr<VLEvent>& event, Success success,
                                                   Failure failure) {
    auto join = std::make_shared<Join>();
    const auto catalog = VLCatalogPerformerManager::sharedInstance();
    for (const auto& performer : event && event->performers() ? *event->performers() : VLEvent::Performers{}) {
        join->group->enter();
        catalog->getPerformerById(
            performer ? performer->performerId() : std::nullopt,
            [join](const std::shared_ptr<VLPerformer>& found) {
                join->performers.push_back(found);
                join->group->leave();
            },
            [join](const VLNetworkErrorPtr&) {
                join->failed = true;
                join->group->leave();
            });
    }
    finish(join, std::move(success), std::move(failure));
}

VLRequestPtr VLPerformerListManager::getPerformersWithName(const std::string& name,
                                                           const std::set<std::string>& categories, unsigned long start,
                                                           unsigned long rows, Success success, Failure failure) {
    auto query = VLSearchQuery::query();
    query->setQueryString(name, "q");
    query->setQueryString(std::to_string(rows), "rows");
    query->setQueryString(std::to_string(start), "start");
    if (!categories.empty()) {
        // A bare bar, unlike the or-lists of values.
        query->setQueryString(
            ns::text::componentsJoinedByString(std::vector<std::string>(categories.begin(), categories.end()), "|"),
            "categoryId");
    }
    return getPerformersWithSearchQuery(query, kSearchCatalogPerformersPath, std::move(success), std::move(failure));
}

VLRequestPtr VLPerformerListManager::getPerformersWithSearchQuery(const std::shared_ptr<VLSearchQuery>& query,
                                                                  Success success, Failure failure) {
    return getPerformersWithSearchQuery(query, kSearchCatalogPerformersPath, std::move(success), std::move(failure));
}

VLRequestPtr VLPerformerListManager::getPerformersWithSearchQuery(const std::shared_ptr<VLSearchQuery>& query,
                                                                  std::string_view /*path*/, Success success,
                                                                  Failure failure) {
    VL_ASSERT(query != nullptr, "Invalid parameter not satisfying: %@", "query");
    query->addLangParameter();
    return sendListSearch(VLBFNBrowseCatalogPerformersPath, *query, VLRequestAuthorizationAppToken,
                          &VLPerformerList::initWithDictionaryForPerformerSearch, std::move(success),
                          std::move(failure));
}

VLRequestPtr VLPerformerListManager::getSuggestedPerformersWithTerm(const std::string& term, Success success,
                                                                    Failure failure) {
    auto query = VLSearchQuery::query();
    query->setQueryString(term, "term");
    query->setQueryString("50", "perfRows");
    query->setQueryString(VLString::falseValue(), "geoexpansion");
    query->setQueryString("performer", "entityList");
    return getPerformersWithSearchQuery(query, VLPerformerSearchSuggestPath, std::move(success), std::move(failure));
}

VLRequestPtr
VLPerformerListManager::getEventGroupingsForRecommendationsWithSearchQuery(const std::shared_ptr<VLSearchQuery>& query,
                                                                           Success success, Failure failure) {
    VL_ASSERT(query != nullptr, "Invalid parameter not satisfying: %@", "query");
    return sendListSearch(VLBFNBrowseRecoEventGroupPath, *query, VLRequestAuthorizationUserTokenElseAppToken,
                          &VLPerformerList::initWithDictionaryForRecommendations, std::move(success),
                          std::move(failure));
}

std::shared_ptr<VLSearchQuery> VLPerformerListManager::searchQueryForRecommendationsEventGroupings(
    std::vector<std::string> categoryIds, std::vector<std::string> groupingIds, unsigned long start,
    unsigned long quantity, const std::shared_ptr<VLLocationModel>& location,
    const std::shared_ptr<VLDateRange>& dateRange) const {
    limitIds(categoryIds, "Maximum category IDs is %1$@ but %2$@ is requested. Will request first %1$@ only.");
    limitIds(groupingIds, "Maximum grouping IDs is %1$@ but %2$@ is requested. Will request first %1$@ only.");
    ns::Value rules = ns::Value::object({
        {"maxEventsPerPerformer", ns::Value(0)},
        {"startIndex", ns::Value(start)},
        {"handleName", ns::Value("native_app_explore")},
        {"limit", ns::Value(quantity)},
    });
    if (!categoryIds.empty()) {
        rules.set("categoryId", ns::Value(ns::text::componentsJoinedByString(categoryIds, ",")));
    }
    if (!groupingIds.empty()) {
        rules.set("groupingId", ns::Value(ns::text::componentsJoinedByString(groupingIds, ",")));
    }
    if (location && location->location()) {
        rules.set("point", ns::Value(location->coordinateString()));
        rules.set("radius", ns::Value(static_cast<long>(std::ceil(location->selectedRadiusInMeters() / 1000.0))));
    }
    if (const auto user = VLUser::currentUser(); user && user->isLoggedIn()) {
        if (const auto guid = user->guid()) {
            rules.set("userGuid", ns::Value(*guid));
        }
    }
    if (dateRange) {
        if (const auto dates =
                NSDateExtensions::dateStringArrayFromStartDate(dateRange->startingDate(), dateRange->endingDate())) {
            rules.set("eventStartDate", ns::Value((*dates)[0]));
            rules.set("eventEndDate", ns::Value((*dates)[1]));
        }
    }
    return VLSearchQuery::initWithRules(rules);
}
