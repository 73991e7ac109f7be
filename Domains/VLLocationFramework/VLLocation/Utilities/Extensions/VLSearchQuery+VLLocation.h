#pragma once
// The location rules of every catalogue search: the chosen place as a centre point, a radius in whole
// kilometres and the unit, added to, refreshed on or removed from a search query.

#include "VLCore/Search/VLSearchQuery.h"

#include "CoreLocation/Location.h"
#include "Foundation/Core/Value.h"

#include <memory>
#include <string>

inline const std::string VLLocationSearchAPIKeyPoint = "point";
inline const std::string VLLocationSearchAPIKeyRadius = "radius";
inline const std::string VLLocationSearchAPIKeyUnits = "units";
inline const std::string VLLocationSearchAPIUnitsKilometres = "km";

namespace VLLocation {

// {"point": "%.3f,%.3f", "radius": ceil(metres / 1000), "units": "km"}; an empty dictionary without a
// location.
[[nodiscard]] ns::Value locationRulesForSearchAPIWithLocation(const std::shared_ptr<const cl::Location>& location,
                                                              double radius);
// The rules of the chosen location (empty when all locations are chosen).
[[nodiscard]] ns::Value locationRulesForSearchAPI();

// Sets the chosen location's rules on the query; nothing when no location is chosen.
void addLocationForSearchAPI(VLSearchQuery& query);
void removeLocationForSearchAPI(VLSearchQuery& query);
// Adds the rules when a location is chosen, else removes them.
void resetLocationForSearchAPI(VLSearchQuery& query);

} // namespace VLLocation
