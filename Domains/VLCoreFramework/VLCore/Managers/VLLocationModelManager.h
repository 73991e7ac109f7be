#pragma once
// Finds places in the location search service: by a typed name within the countries the regional
// configuration supports, or the one place nearest to a coordinate.

#include "VLCore/Models/VLLocationModel.h"

#include "VLNetwork/VLNetworkError.h"
#include "VLNetwork/VLRequest.h"

#include "CoreLocation/LocationCoordinate2D.h"
#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

inline const std::string VLLocationSearchPath = "/search/locations/v3/";

class VLLocationModelManager : public ns::Object {
public:
    using LocationsSuccess = std::function<void(const std::vector<std::shared_ptr<VLLocationModel>>& locations)>;
    using LocationSuccess = std::function<void(const std::shared_ptr<VLLocationModel>& location)>;
    using Failure = std::function<void(const VLNetworkErrorPtr& error)>;

    [[nodiscard]] static std::shared_ptr<VLLocationModelManager> sharedInstance();

    // The caller's query parameters with "vlstore" set to the configuration's site id; main queue.
    VLRequestPtr getLocationsWithParameters(const ns::Value& parameters, LocationsSuccess success, Failure failure);
    // Nothing is sent for an empty name: failure gets code 0 of VLErrorDomain and no request is returned.
    VLRequestPtr getLocationsWithName(const std::optional<std::string>& name, LocationsSuccess success,
                                      Failure failure);
    // The nearest place, or none when the answer has none.
    void getLocationNearCoordinate(const cl::LocationCoordinate2D& coordinate, LocationSuccess success,
                                   Failure failure);

    [[nodiscard]] std::string className() const override { return "VLLocationModelManager"; }
};
