#include "VLSearch/Search/DataControllers/VLVenueDataController.h"

#include "VLSearch/Catalog/Managers/VLVenueListManager.h"
#include "VLSearch/Search/Managers/VLEventListManager.h"

#include "VLLocation/Utilities/Extensions/VLSearchQuery+VLLocation.h"

#include "VLUtilities/Core/VLDictionary.h"

ns::Value VLVenueDataController::defaultSearchQueryRules() {
    return VLDictionary::dictionaryCombinedWithDictionary(
        ns::Value::object({{"fieldList", ns::Value("id,name,eventCount,location,address")},
                           {"status", ns::Value("Active")},
                           {"sort", ns::Value(VLSearchSortByNameOption)},
                           {"start", ns::Value(0)},
                           {"rows", ns::Value(VLSearchQueryMaxResults)}}),
        VLLocation::locationRulesForSearchAPI());
}

void VLVenueDataController::requestWithSearchQuery(const std::shared_ptr<VLSearchQuery>& query, ResponseSuccess success,
                                                   Failure failure) {
    setLastRequest(VLVenueListManager::sharedInstance()->getVenuesWithSearchQuery(
        query, [success = std::move(success)](const std::shared_ptr<VLVenueList>& list) { success(list); },
        std::move(failure)));
}

VLBaseDataController::Items VLVenueDataController::dataFromResponse(const std::shared_ptr<ns::Object>& response) {
    const auto list = std::dynamic_pointer_cast<VLVenueList>(response);
    return list ? Items(list->venues().begin(), list->venues().end()) : Items{};
}

long VLVenueDataController::numFoundFromResponse(const std::shared_ptr<ns::Object>& response) {
    const auto list = std::dynamic_pointer_cast<VLVenueList>(response);
    return list ? static_cast<long>(list->totalFound().value_or(0)) : 0;
}
