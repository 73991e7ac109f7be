#include "VLUtilities/Core/VLObject.h"

#include "Foundation/Core/Format.h"

namespace VLNumber {

double CGFloatValue(const std::optional<ns::Value>& number) {
    return number && number->isNumber() ? number->doubleValue() : 0.0;
}

} // namespace VLNumber

namespace VLCoordinate {

std::string coordinateDescription(double latitude, double longitude) {
    return ns::format("<%.6f, %.6f>", latitude, longitude);
}

} // namespace VLCoordinate
