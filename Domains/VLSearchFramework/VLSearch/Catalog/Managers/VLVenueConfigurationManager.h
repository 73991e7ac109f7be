#pragma once
// The seating configuration of an event's venue, from the catalogue. Keeps no state.

#include "VLCore/Models/VLVenueConfiguration.h"
#include "VLCore/Search/VLSearchQuery.h"

#include "VLNetwork/VLNetworkError.h"

#include "Foundation/Core/Object.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

inline const std::string kCatalogVenueConfigurationPath = "/catalog/venues/v3/venueconfigurations";

class VLVenueConfigurationManager : public ns::Object {
public:
    // A configuration with no field set when the answer holds none.
    using Success = std::function<void(const std::shared_ptr<VLVenueConfiguration>& configuration)>;
    using Failure = std::function<void(const VLNetworkErrorPtr& error)>;

    [[nodiscard]] static std::shared_ptr<VLVenueConfigurationManager> sharedInstance();

    // An empty id fails at once with the invalid-argument error; nothing is sent.
    void getConfigurationWithEventId(const std::optional<std::string>& eventId, Success success, Failure failure);
    void getConfigurationWithSearchQuery(const std::shared_ptr<VLSearchQuery>& query, Success success, Failure failure);

    [[nodiscard]] std::string className() const override { return "VLVenueConfigurationManager"; }
};
