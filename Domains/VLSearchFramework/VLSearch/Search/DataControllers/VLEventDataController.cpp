#include "VLSearch/Search/DataControllers/VLEventDataController.h"

#include "VLSearch/Search/Extensions/VLEvent+VLSearchExtensions.h"
#include "VLSearch/Search/Managers/VLEventListManager.h"

#include "VLLocation/Utilities/Extensions/VLSearchQuery+VLLocation.h"

#include "VLCore/Search/VLEventSearchQuery.h"

#include "VLUtilities/Core/VLDictionary.h"

ns::Value VLEventDataController::defaultSearchQueryRulesWithoutLocationAndDate() {
    return ns::Value::object({{VLSearchEventKeySort, ns::Value(VLSearchExtensions::defaultSortParameter())},
                              {VLSearchEventKeyMinAvailableTickets, ns::Value(0)}});
}

ns::Value VLEventDataController::defaultSearchQueryRulesWithoutLocation() {
    ns::Value rules = defaultSearchQueryRulesWithoutLocationAndDate();
    if (const auto dates = VLSearchExtensions::dateParameter()) {
        rules.set(VLSearchEventKeyDate, ns::Value(*dates));
    }
    rules.set(VLSearchRowKey, ns::Value(30));
    return rules;
}

ns::Value VLEventDataController::defaultSearchQueryRules() {
    return VLDictionary::dictionaryCombinedWithDictionary(defaultSearchQueryRulesWithoutLocation(),
                                                          VLLocation::locationRulesForSearchAPI());
}

ns::Value VLEventDataController::defaultSearchQueryRulesWithoutEmptyInventoryEvent() {
    ns::Value rules = defaultSearchQueryRules();
    rules.set(VLSearchEventKeyMinAvailableTickets, ns::Value(1));
    return rules;
}

void VLEventDataController::requestWithSearchQuery(const std::shared_ptr<VLSearchQuery>& query, ResponseSuccess success,
                                                   Failure failure) {
    setLastRequest(VLEventListManager::sharedInstance()->getEventsWithSearchQuery(
        query, urlPath_, useHawk_,
        [success = std::move(success)](const std::shared_ptr<VLEventList>& list) { success(list); },
        std::move(failure)));
}

VLBaseDataController::Items VLEventDataController::dataFromResponse(const std::shared_ptr<ns::Object>& response) {
    const auto list = std::dynamic_pointer_cast<VLEventList>(response);
    return list ? Items(list->events().begin(), list->events().end()) : Items{};
}

long VLEventDataController::numFoundFromResponse(const std::shared_ptr<ns::Object>& response) {
    const auto list = std::dynamic_pointer_cast<VLEventList>(response);
    return list ? static_cast<long>(list->totalFound().value_or(0)) : 0;
}
