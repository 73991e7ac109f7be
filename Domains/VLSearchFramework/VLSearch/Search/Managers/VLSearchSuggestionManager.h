#pragma once
// Type-ahead suggestions of the search field: the suggest service's performers, venues and events for a
// query the caller builds. Keeps nothing between calls; overlapping requests are the caller's to order.

#include "VLSearch/Search/Models/VLSearchSuggestion.h"

#include "VLCore/Search/VLSearchQuery.h"

#include "VLNetwork/VLNetworkError.h"

#include "Foundation/Core/Object.h"

#include <functional>
#include <memory>
#include <string>

inline const std::string kSearchSuggestPath = "/search/suggest/v3/";

class VLSearchSuggestionManager : public ns::Object {
public:
    using Success = std::function<void(const std::shared_ptr<VLSearchSuggestion>& suggestion)>;
    using Failure = std::function<void(const VLNetworkErrorPtr& error)>;

    [[nodiscard]] static std::shared_ptr<VLSearchSuggestionManager> sharedInstance();

    // Sets the suggest service's language ("de_DE") on the caller's query.
    void getSuggestionsWithSearchQuery(const std::shared_ptr<VLSearchQuery>& query, Success success, Failure failure);

    [[nodiscard]] std::string className() const override { return "VLSearchSuggestionManager"; }
};
