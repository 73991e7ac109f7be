#include "VLSearch/Catalog/Managers/VLCatalogVenueManager.h"

#include "VLSearch/Search/Managers/VLSearchRequest.h"

#include "VLUtilities/Core/VLShared.h"

#include "Foundation/Core/Format.h"

std::shared_ptr<VLCatalogVenueManager> VLCatalogVenueManager::sharedInstance() {
    return vl::shared<VLCatalogVenueManager>();
}

void VLCatalogVenueManager::getVenueById(const std::string& venueId, Success success, Failure failure) {
    const auto request =
        VLSearchRequest::apiGET(ns::format(VLCatalogVenuePath, venueId), VLRequestAuthorizationAppToken);
    VLSearchRequest::send(
        request,
        [success = std::move(success)](const ns::Value& body) {
            if (success) {
                success(VLVenue::initWithDictionary(body));
            }
        },
        std::move(failure));
}
