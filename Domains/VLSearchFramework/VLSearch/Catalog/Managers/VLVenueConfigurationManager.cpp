#include "VLSearch/Catalog/Managers/VLVenueConfigurationManager.h"

#include "VLSearch/Search/Managers/VLSearchRequest.h"

#include "VLUtilities/Core/VLDictionary.h"
#include "VLUtilities/Core/VLShared.h"

#include "Foundation/Core/Assert.h"

std::shared_ptr<VLVenueConfigurationManager> VLVenueConfigurationManager::sharedInstance() {
    return vl::shared<VLVenueConfigurationManager>();
}

void VLVenueConfigurationManager::getConfigurationWithEventId(const std::optional<std::string>& eventId,
                                                              Success success, Failure failure) {
    if (!eventId || eventId->empty()) {
        if (failure) {
            failure(VLNetworkError::invalidArgumentErrorWithArgumentName("eventId", className()));
        }
        return;
    }
    getConfigurationWithSearchQuery(VLSearchQuery::initWithRules(ns::Value::object({{"eventId", ns::Value(*eventId)}})),
                                    std::move(success), std::move(failure));
}

void VLVenueConfigurationManager::getConfigurationWithSearchQuery(const std::shared_ptr<VLSearchQuery>& query,
                                                                  Success success, Failure failure) {
    VL_ASSERT(query != nullptr, "Invalid parameter not satisfying: %@", "query");
    const auto request = VLSearchRequest::apiGET(kCatalogVenueConfigurationPath, VLRequestAuthorizationAppToken,
                                                 query->queryParameters());
    VLSearchRequest::send(
        request,
        [success = std::move(success)](const ns::Value& body) {
            if (!success) {
                return;
            }
            const auto list = VLDictionary::arrayValueForKey(body, "venueConfiguration");
            const bool any = list && !list->elements().empty();
            success(VLVenueConfiguration::initWithDictionary(any ? list->elements().front() : ns::Value()));
        },
        std::move(failure));
}
