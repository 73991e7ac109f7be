#include "VLSearch/Search/Managers/VLEventsRecommendationManager.h"

#include "VLSearch/Search/Extensions/NSDateExtensions.h"
#include "VLSearch/Search/Managers/VLSearchRequest.h"

#include "VLCore/Managers/VLI18nConfigurationManager.h"
#include "VLCore/Models/VLLocationModel.h"
#include "VLCore/Search/VLSearchQuery.h"
#include "VLCore/Search/VLSearchQueryExtension.h"

#include "VLUtilities/Core/VLDictionary.h"
#include "VLUtilities/Core/VLShared.h"

#include "Foundation/Core/Text.h"

#include <cmath>

namespace {

const std::string kHandleName = "handleName";
const std::string kLimit = "limit";

ns::Value combined(const ns::Value& base, const ns::Value& more) {
    return VLDictionary::dictionaryCombinedWithDictionary(base, more);
}

} // namespace

VLEventsRecommendationManager::VLEventsRecommendationManager() : sourceIds_(VLSearchRequest::configuredSourceIds()) {}

std::shared_ptr<VLEventsRecommendationManager> VLEventsRecommendationManager::sharedInstance() {
    return vl::shared<VLEventsRecommendationManager>();
}

ns::Value
VLEventsRecommendationManager::requestParametersForSearchDates(const std::shared_ptr<VLDateRange>& searchDates,
                                                               const LocationPtr& location,
                                                               std::optional<double> locationRadiusInMeters) {
    ns::Value parameters = ns::Value::object({});
    if (searchDates) {
        if (const auto dates = NSDateExtensions::dateStringArrayFromStartDate(searchDates->startingDate(),
                                                                              searchDates->endingDate())) {
            parameters.set("startDate", ns::Value((*dates)[0]));
            parameters.set("endDate", ns::Value((*dates)[1]));
        }
    }
    if (location) {
        parameters.set("latLong", ns::Value(VLLocationModel::coordinateStringWithCoordinate(location->coordinate())));
        const double km = std::trunc(locationRadiusInMeters.value_or(0) / 1000.0);
        parameters.set("radius", ns::Value(std::to_string(static_cast<long long>(km))));
    }
    return parameters;
}

VLRequestPtr VLEventsRecommendationManager::getRecommendedEventsForUser(
    const std::optional<std::string>& userGuid, const std::vector<std::string>& performerIds, long quantity,
    const LocationPtr& location, std::optional<double> locationRadiusInMeters,
    const std::shared_ptr<VLDateRange>& searchDates, float priority, Success success, Failure failure) {
    if (userGuid) {
        return getRecommendedEventsForUser(*userGuid, VLEventsRecommendationHomePageHandle, quantity, location,
                                           locationRadiusInMeters, searchDates, priority, std::move(success),
                                           std::move(failure));
    }
    return getRecommendedEventsForPerformerIds(performerIds, VLEventsRecommendationHomePageHandle, quantity, location,
                                               locationRadiusInMeters, searchDates, priority, std::move(success),
                                               std::move(failure));
}

VLRequestPtr VLEventsRecommendationManager::getRecommendedEventsForUser(
    const std::string& userGuid, const std::string& handleName, long quantity, const LocationPtr& location,
    std::optional<double> locationRadiusInMeters, const std::shared_ptr<VLDateRange>& searchDates, float priority,
    Success success, Failure failure) {
    const ns::Value parameters = combined(
        ns::Value::object(
            {{"userGuid", ns::Value(userGuid)}, {kHandleName, ns::Value(handleName)}, {kLimit, ns::Value(quantity)}}),
        requestParametersForSearchDates(searchDates, location, locationRadiusInMeters));
    return getRecommendedEventsWithParams(parameters, VLRequestAuthorizationUserToken, priority, std::move(success),
                                          std::move(failure));
}

VLRequestPtr VLEventsRecommendationManager::getRecommendedEventsForPerformerIds(
    const std::vector<std::string>& performerIds, const std::string& handleName, long quantity,
    const LocationPtr& location, std::optional<double> locationRadiusInMeters,
    const std::shared_ptr<VLDateRange>& searchDates, float priority, Success success, Failure failure) {
    ns::Value parameters = ns::Value::object({{kHandleName, ns::Value(handleName)}, {kLimit, ns::Value(quantity)}});
    if (!performerIds.empty()) {
        parameters.set("performerIds", ns::Value(ns::text::componentsJoinedByString(performerIds, ",")));
    }
    parameters = combined(parameters, requestParametersForSearchDates(searchDates, location, locationRadiusInMeters));
    return getRecommendedEventsWithParams(parameters, VLRequestAuthorizationAppToken, priority, std::move(success),
                                          std::move(failure));
}

VLRequestPtr VLEventsRecommendationManager::getRecommendedEventsWithParams(const ns::Value& params,
                                                                           VLRequestAuthorization authType,
                                                                           float priority, Success success,
                                                                           Failure failure) {
    ns::Value parameters = params;
    const auto configuration = VLI18nConfigurationManager::sharedInstance()->deviceConfiguration();
    if (const auto siteID = configuration ? configuration->siteID() : std::optional<std::string>()) {
        parameters = combined(parameters, ns::Value::object({{VLAPIKeyStore, ns::Value(*siteID)}}));
    }
    if (!sourceIds_.empty()) {
        parameters = combined(parameters, ns::Value::object({{"sourceId", ns::Value(sourceIds_)}}));
    }
    const auto request = VLSearchRequest::apiGET(VLEventsRecommendationPath, authType, parameters);
    request->setPriority(priority);
    VLSearchRequest::send(
        request,
        [success = std::move(success)](const ns::Value& body) {
            auto list = VLEventList::initWithDictionaryForEventRecommendations(body);
            for (const auto& event : list->events()) {
                if (event && event->ancestors()) {
                    event->ancestors()->setCategories(event->categories());
                }
            }
            // Whatever "numFound" said.
            list->setTotalFound(static_cast<long long>(list->events().size()));
            const auto token = VLDictionary::stringValueForKey(body, "impressionToken");
            if (success) {
                success(list, token);
            }
        },
        std::move(failure));
    return request;
}
