#pragma once
// Venue search, on the catalogue search service or on a signed gateway path. Keeps no state.

#include "VLSearch/Search/Models/VLVenueList.h"

#include "VLCore/Search/VLSearchQuery.h"

#include "VLNetwork/VLNetworkError.h"
#include "VLNetwork/VLRequest.h"

#include "Foundation/Core/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

inline const std::string kSearchCatalogVenuesPath = "/search/catalog/venues/v3/";
inline const std::string VLBFNBrowseVenuesPath = "browse/venues/";

class VLVenueListManager : public ns::Object {
public:
    using Success = std::function<void(const std::shared_ptr<VLVenueList>& list)>;
    using Failure = std::function<void(const VLNetworkErrorPtr& error)>;

    [[nodiscard]] static std::shared_ptr<VLVenueListManager> sharedInstance();

    VLRequestPtr getVenuesWithSearchQuery(const std::shared_ptr<VLSearchQuery>& query, Success success,
                                          Failure failure);
    // Adds the language parameter to the caller's query; the query goes in the URL either way.
    VLRequestPtr getVenuesWithSearchQuery(const std::shared_ptr<VLSearchQuery>& query, std::string_view urlPath,
                                          bool useHawk, Success success, Failure failure);

    [[nodiscard]] std::string className() const override { return "VLVenueListManager"; }
};
