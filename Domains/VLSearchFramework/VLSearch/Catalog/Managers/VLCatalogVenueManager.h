#pragma once
// One venue from the catalogue by id. Keeps no state.

#include "VLCore/Models/VLVenue.h"

#include "VLNetwork/VLNetworkError.h"

#include "Foundation/Core/Object.h"

#include <functional>
#include <memory>
#include <string>

inline const std::string VLCatalogVenuePath = "/catalog/venues/v3/%@";

class VLCatalogVenueManager : public ns::Object {
public:
    using Success = std::function<void(const std::shared_ptr<VLVenue>& venue)>;
    using Failure = std::function<void(const VLNetworkErrorPtr& error)>;

    [[nodiscard]] static std::shared_ptr<VLCatalogVenueManager> sharedInstance();

    void getVenueById(const std::string& venueId, Success success, Failure failure);

    [[nodiscard]] std::string className() const override { return "VLCatalogVenueManager"; }
};
