#include "VLSearch/Search/Managers/VLSearchSuggestionManager.h"

#include "VLSearch/Search/Managers/VLSearchRequest.h"

#include "VLUtilities/Core/VLShared.h"

#include "Foundation/Core/Assert.h"

std::shared_ptr<VLSearchSuggestionManager> VLSearchSuggestionManager::sharedInstance() {
    return vl::shared<VLSearchSuggestionManager>();
}

void VLSearchSuggestionManager::getSuggestionsWithSearchQuery(const std::shared_ptr<VLSearchQuery>& query,
                                                              Success success, Failure failure) {
    VL_ASSERT(query != nullptr, "Invalid parameter not satisfying: %@", "query");
    query->addLangParameterForSuggestAPI();
    const auto request =
        VLSearchRequest::apiGET(kSearchSuggestPath, VLRequestAuthorizationAppToken, query->queryParameters());
    VLSearchRequest::send(
        request,
        [success = std::move(success)](const ns::Value& body) {
            if (success) {
                success(VLSearchSuggestion::initWithDictionary(body));
            }
        },
        std::move(failure));
}
