#include "VLSearch/Search/Managers/VLEventListManager.h"

#include "VLSearch/Search/Managers/VLSearchRequest.h"

#include "VLCore/Managers/VLI18nConfigurationManager.h"
#include "VLCore/Search/VLEventSearchQuery.h"
#include "VLCore/Search/VLSearchQueryExtension.h"

#include "VLNetwork/VLNetwork.h"
#include "VLNetwork/VLURL.h"

#include "VLUtilities/Core/VLDate.h"
#include "VLUtilities/Core/VLDictionary.h"
#include "VLUtilities/Core/VLShared.h"
#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/Core/VLURLAdditions.h"

#include "Foundation/Core/Assert.h"
#include "Foundation/Core/Text.h"

#include <set>

namespace {

const std::string kFieldList = "id,name,eventDateLocal,eventDateUTC,venue,ticketInfo,displayAttributes,distance";
const std::string kActiveOrContingent = "Active |Contingent";
const std::string kByDateSort = "eventDateUTC asc,popularity desc";

void send(const VLRequestPtr& request, VLEventListManager::Success success, VLEventListManager::Failure failure) {
    VLSearchRequest::send(
        request,
        [success = std::move(success)](const ns::Value& body) {
            if (success) {
                success(VLEventList::initWithDictionary(body));
            }
        },
        std::move(failure));
}

} // namespace

VLEventListManager::VLEventListManager() : sourceIds_(VLSearchRequest::configuredSourceIds()) {}

std::shared_ptr<VLEventListManager> VLEventListManager::sharedInstance() {
    return vl::shared<VLEventListManager>();
}

VLRequestPtr VLEventListManager::getEventsWithSearchQuery(const std::shared_ptr<VLSearchQuery>& query,
                                                          std::string_view urlPath, bool useHawk, Success success,
                                                          Failure failure) {
    VL_ASSERT(query != nullptr, "Invalid parameter not satisfying: %@", "query");
    query->addLangParameter();
    ns::Value parameters = query->queryParameters();
    if (!parameters.contains("sourceId")) {
        parameters.set("sourceId", ns::Value(sourceIds_));
    }
    if (parameters[VLSearchRowKey].stringValue() == "0") {
        // Nothing to ask for: an empty page at once, without a total.
        if (success) {
            success(VLEventList::initWithDictionary(ns::Value::object({{VLEventListEvents, ns::Value::array()}})));
        }
        return nullptr;
    }
    const auto request = VLSearchRequest::searchGET(urlPath, useHawk, parameters);
    request->setPriority(query->priority());
    send(request, std::move(success), std::move(failure));
    return request;
}

VLRequestPtr VLEventListManager::getEventsWithSearchQuery(const std::shared_ptr<VLSearchQuery>& query, Success success,
                                                          Failure failure) {
    return getEventsWithSearchQuery(query, kSearchCatalogEventsPath, false, std::move(success), std::move(failure));
}

VLRequestPtr VLEventListManager::getFilteredEventsWithSearchQuery(const std::shared_ptr<VLSearchQuery>& query,
                                                                  Success success, Failure failure) {
    return getEventsWithSearchQuery(query, std::move(success), std::move(failure));
}

void VLEventListManager::getEventsForVenueIds(const std::vector<std::string>& venueIds, Success success,
                                              Failure failure) {
    const auto query = VLEventSearchQuery::initWithRules(ns::Value::object(
        {{"venueId", ns::Value(ns::text::componentsJoinedByString(venueIds, SEARCH_QUERY_OPERATOR_OR))},
         {VLSearchRowKey, ns::Value(VLSearchQueryMaxResults)},
         {"minAvailableTickets", ns::Value(0)}}));
    (void)getEventsWithSearchQuery(query, std::move(success), std::move(failure));
}

void VLEventListManager::getMyTicketsEvents(const std::shared_ptr<VLSearchQuery>& query, Success success,
                                            Failure failure) {
    VL_ASSERT(query != nullptr, "Invalid parameter not satisfying: %@", "query");
    const auto request =
        VLSearchRequest::gatewayGET(VLBFNMyTicketsEventsPath, query->queryParameters(), VLRequestAuthorizationAppToken);
    send(request, std::move(success), std::move(failure));
}

VLRequestPtr VLEventListManager::getTeamEventsWithPerformerId(const std::string& performerId, TeamSuccess success,
                                                              Failure failure) {
    const auto base = VLURL::bfnUrlWithPath(VLBFNSearchTeamEventsPath);
    auto request = VLRequest::requestWithURL(
        base ? VLURLAdditions::urlByAppendingParameters(
                   *base, VLURLAdditions::Parameters{{"performerId", performerId}, {"sourceId", sourceIds_}})
             : std::nullopt);
    request->setUsesHawk(true);
    request->setAuthorization(VLRequestAuthorizationAppToken);
    VLNetwork::sharedInstance()->makeRequest(
        request,
        [success = std::move(success)](const http::ResponseObject& response) {
            if (!success) {
                return;
            }
            const ns::Value body = response.json() ? *response.json() : ns::Value();
            const auto results = VLDictionary::dictionaryValueForKey(body, "results");
            const auto listAt = [&](std::string_view key) -> std::shared_ptr<VLEventList> {
                const auto events = results ? VLDictionary::arrayValueForKey(*results, key) : std::nullopt;
                if (!events) {
                    return nullptr;
                }
                return VLEventList::initWithDictionary(ns::Value::object(
                    {{VLEventListEvents, *events}, {VLEventListTotalFound, ns::Value(events->size())}}));
            };
            success(listAt("homeEvents"), listAt("awayEvents"));
        },
        std::move(failure));
    return request;
}

bool VLEventListManager::refuseMissing(bool missing, std::string_view argument, const Failure& failure) const {
    if (missing && failure) {
        failure(VLNetworkError::invalidArgumentErrorWithArgumentName(std::string(argument), className()));
    }
    return missing;
}

void VLEventListManager::sendPopularSearch(const ns::Value& parameters, Success success, Failure failure) const {
    auto request = VLRequest::requestWithURL(VLURL::host(VLHostKindApp, kSearchCatalogEventsPath));
    request->setAuthorization(VLRequestAuthorizationAppToken);
    request->setParameters(parameters);
    VLSearchRequest::expectDictionary(*request);
    send(request, std::move(success), std::move(failure));
}

void VLEventListManager::sendByDateSearch(VLSearchQuery& query, Success success, Failure failure) const {
    // Set after rendering, over whatever the rules gave.
    ns::Value parameters = query.queryParameters();
    parameters.set("status", ns::Value(kActiveOrContingent));
    parameters.set(VLSearchEventKeySort, ns::Value(kByDateSort));
    parameters.set("sourceId", ns::Value(sourceIds_));
    sendPopularSearch(parameters, std::move(success), std::move(failure));
}

void VLEventListManager::getPopularEventsForLocation(const LocationPtr& location, Success success, Failure failure) {
    if (refuseMissing(!location, "location", failure)) {
        return;
    }
    const auto query = VLSearchQuery::initWithRules(ns::Value::object({
        {"start", ns::Value(0)},
        {VLSearchRowKey, ns::Value(20)},
        {"point", ns::Value(VLLocationModel::coordinateStringWithCoordinate(location->coordinate()))},
        {"parking", ns::Value(VLString::falseValue())},
        {"status", ns::Value("Active")},
        {".sort", ns::Value::object({{"popularity", ns::Value(static_cast<long>(VLSearchSortOrderDescending))}})},
        {"fieldList", ns::Value(kFieldList)},
        {"sourceId", ns::Value(sourceIds_)},
    }));
    sendPopularSearch(query->queryParameters(), std::move(success), std::move(failure));
}

void VLEventListManager::getPopularEventsByDateForLocation(const std::shared_ptr<VLLocationModel>& location,
                                                           Success success, Failure failure) {
    if (refuseMissing(!location, "location", failure)) {
        return;
    }
    const ns::Date now = ns::Date::now();
    const double twoDays = 2.0 * NSDateHoursPerDay * NSDateMinutesPerHour * NSDateSecondsPerMinute;
    const auto query = VLSearchQuery::initWithRules(ns::Value::object({
        {"start", ns::Value(0)},
        {VLSearchRowKey, ns::Value(100)},
        {"point", ns::Value(location->coordinateString())},
        {"radius", ns::Value(location->selectedRadiusInMeters() / 1000.0)},
        {"units", ns::Value("km")},
        {VLSearchEventKeyDate,
         ns::Value(VLSearchQueryExtension::valueFromDate(now, now.dateByAddingTimeInterval(twoDays)).value_or(""))},
        {"parking", ns::Value(VLString::falseValue())},
        {"geoExpansion", ns::Value(VLString::falseValue())},
        {VLSearchEventKeyMinAvailableTickets, ns::Value(1)},
        {"fieldList", ns::Value(kFieldList)},
    }));
    sendByDateSearch(*query, std::move(success), std::move(failure));
}

void VLEventListManager::getPopularEventsByDateForPerformerName(const std::optional<std::string>& performerName,
                                                                const LocationPtr& location, Success success,
                                                                Failure failure) {
    // The name is checked first, so a call missing both reports only the name.
    if (refuseMissing(!performerName, "performerName", failure) || refuseMissing(!location, "location", failure)) {
        return;
    }
    const auto query = VLSearchQuery::initWithRules(ns::Value::object({
        {"start", ns::Value(0)},
        {VLSearchRowKey, ns::Value(20)},
        {"point", ns::Value(VLLocationModel::coordinateStringWithCoordinate(location->coordinate()))},
        {"q", ns::Value(*performerName)},
        {"parking", ns::Value(VLString::falseValue())},
        {VLSearchEventKeyMinAvailableTickets, ns::Value(1)},
        {"fieldList", ns::Value(kFieldList)},
    }));
    sendByDateSearch(*query, std::move(success), std::move(failure));
}
