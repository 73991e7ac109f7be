#include "VLSearch/Catalog/Managers/VLVenueListManager.h"

#include "VLSearch/Search/Managers/VLSearchRequest.h"

#include "VLUtilities/Core/VLShared.h"

#include "Foundation/Core/Assert.h"

std::shared_ptr<VLVenueListManager> VLVenueListManager::sharedInstance() {
    return vl::shared<VLVenueListManager>();
}

VLRequestPtr VLVenueListManager::getVenuesWithSearchQuery(const std::shared_ptr<VLSearchQuery>& query, Success success,
                                                          Failure failure) {
    return getVenuesWithSearchQuery(query, kSearchCatalogVenuesPath, false, std::move(success), std::move(failure));
}

VLRequestPtr VLVenueListManager::getVenuesWithSearchQuery(const std::shared_ptr<VLSearchQuery>& query,
                                                          std::string_view urlPath, bool useHawk, Success success,
                                                          Failure failure) {
    VL_ASSERT(query != nullptr, "Invalid parameter not satisfying: %@", "query");
    query->addLangParameter();
    const auto request = VLSearchRequest::searchGET(urlPath, useHawk, query->queryParameters());
    VLSearchRequest::send(
        request,
        [success = std::move(success)](const ns::Value& body) {
            if (success) {
                success(VLVenueList::initWithDictionary(body));
            }
        },
        std::move(failure));
    return request;
}
