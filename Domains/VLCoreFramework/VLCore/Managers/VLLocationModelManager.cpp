#include "VLCore/Managers/VLLocationModelManager.h"

#include "VLCore/Managers/VLI18nConfigurationManager.h"
#include "VLCore/Search/VLSearchQuery.h"

#include "VLNetwork/VLNetwork.h"
#include "VLNetwork/VLNetworkConstants.h"
#include "VLNetwork/VLURL.h"

#include "VLUtilities/Core/VLShared.h"

#include <set>

std::shared_ptr<VLLocationModelManager> VLLocationModelManager::sharedInstance() {
    return vl::shared<VLLocationModelManager>();
}

VLRequestPtr VLLocationModelManager::getLocationsWithParameters(const ns::Value& parameters, LocationsSuccess success,
                                                                Failure failure) {
    ns::Value query = parameters.isObject() ? parameters : ns::Value::object();
    const auto siteID = VLI18nConfigurationManager::sharedInstance()->deviceConfiguration()->siteID();
    query.remove(VLAPIKeyStore);
    if (siteID) {
        query.set(VLAPIKeyStore, ns::Value(*siteID));
    }
    auto request = VLRequest::requestWithURL(VLURL::host(VLHostKindApp, VLLocationSearchPath));
    request->setMethod(VLRequestMethodGET);
    request->setAuthorization(VLRequestAuthorizationAppToken);
    request->setParameters(query);
    request->setExpectedResponseTypes(std::set<VLResponseClass>{VLResponseClass::Dictionary});
    VLNetwork::sharedInstance()->makeRequest(
        request,
        [success](const http::ResponseObject& response) {
            std::vector<std::shared_ptr<VLLocationModel>> locations;
            if (const ns::Value* json = response.json()) {
                for (const auto& element : (*json)["locations"].elements()) {
                    if (element.isObject()) {
                        locations.push_back(VLLocationModel::initWithDictionary(element));
                    }
                }
            }
            success(locations);
        },
        [failure](const VLNetworkErrorPtr& error) {
            if (failure) {
                failure(error);
            }
        });
    return request;
}

VLRequestPtr VLLocationModelManager::getLocationsWithName(const std::optional<std::string>& name,
                                                          LocationsSuccess success, Failure failure) {
    if (!name || name->empty()) {
        if (failure) {
            failure(VLNetworkError::errorWithCode(0, std::nullopt));
        }
        return nullptr;
    }
    std::string countries;
    for (const auto& country : VLI18nConfigurationManager::sharedInstance()->supportedCountries()) {
        countries += (countries.empty() ? "" : " |") + country;
    }
    return getLocationsWithParameters(ns::Value::object({{"q", ns::Value(*name)},
                                                         {"rows", ns::Value(50)},
                                                         {"sort", ns::Value("population desc, city asc, distance asc")},
                                                         {"country", ns::Value(countries)}}),
                                      std::move(success), std::move(failure));
}

void VLLocationModelManager::getLocationNearCoordinate(const cl::LocationCoordinate2D& coordinate,
                                                       LocationSuccess success, Failure failure) {
    (void)getLocationsWithParameters(
        ns::Value::object({{"point", ns::Value(VLLocationModel::coordinateStringWithCoordinate(coordinate))},
                           {"rows", ns::Value(1)},
                           {"sort", ns::Value("distance asc")}}),
        [success](const std::vector<std::shared_ptr<VLLocationModel>>& locations) {
            if (success) {
                success(locations.empty() ? nullptr : locations.front());
            }
        },
        std::move(failure));
}
