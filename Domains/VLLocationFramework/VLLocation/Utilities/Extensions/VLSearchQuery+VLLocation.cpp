#include "VLLocation/Utilities/Extensions/VLSearchQuery+VLLocation.h"

#include "VLLocation/Managers/VLLocationManager.h"

#include <cmath>

namespace VLLocation {

ns::Value locationRulesForSearchAPIWithLocation(const std::shared_ptr<const cl::Location>& location, double radius) {
    auto rules = ns::Value::object();
    if (!location) {
        return rules;
    }
    rules.set(VLLocationSearchAPIKeyPoint,
              ns::Value(VLLocationModel::coordinateStringWithCoordinate(location->coordinate())));
    // A radius that is not a number has no kilometre count; the service reads 0 as no radius.
    const double kilometres = std::ceil(radius / 1000.0);
    rules.set(VLLocationSearchAPIKeyRadius,
              ns::Value(std::isfinite(kilometres) ? static_cast<long long>(kilometres) : 0LL));
    rules.set(VLLocationSearchAPIKeyUnits, ns::Value(VLLocationSearchAPIUnitsKilometres));
    return rules;
}

ns::Value locationRulesForSearchAPI() {
    const auto chosen = VLLocationManager::chosenLocation();
    if (!chosen) {
        return locationRulesForSearchAPIWithLocation(nullptr, 0);
    }
    return locationRulesForSearchAPIWithLocation(chosen->location(), chosen->selectedRadiusInMeters());
}

void addLocationForSearchAPI(VLSearchQuery& query) {
    if (VLLocationManager::chosenLocation()) {
        query.setQueryFromRules(locationRulesForSearchAPI());
    }
}

void removeLocationForSearchAPI(VLSearchQuery& query) {
    query.removeParameter(VLLocationSearchAPIKeyPoint);
    query.removeParameter(VLLocationSearchAPIKeyRadius);
    query.removeParameter(VLLocationSearchAPIKeyUnits);
}

void resetLocationForSearchAPI(VLSearchQuery& query) {
    if (VLLocationManager::chosenLocation()) {
        addLocationForSearchAPI(query);
    } else {
        removeLocationForSearchAPI(query);
    }
}

} // namespace VLLocation
