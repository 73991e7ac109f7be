#pragma once
// Small helpers of the design's object and number categories: nil-safe equality, number reads and the
// debug text of a coordinate.

#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"

#include <memory>
#include <optional>
#include <string>

namespace VLObject {

// Equal values are equal; two missing are equal; one missing is not.
[[nodiscard]] inline bool safeIsEqual(const std::shared_ptr<const ns::Object>& a,
                                      const std::shared_ptr<const ns::Object>& b) {
    return ns::safeIsEqual(a, b);
}
template <class T> [[nodiscard]] bool safeIsEqual(const std::optional<T>& a, const std::optional<T>& b) {
    return a == b;
}

} // namespace VLObject

namespace VLNumber {

// The number as a double; 0 for none or a value that is not a number.
[[nodiscard]] double CGFloatValue(const std::optional<ns::Value>& number);

} // namespace VLNumber

namespace VLCoordinate {

// "<latitude, longitude>" with six fraction digits, POSIX style.
[[nodiscard]] std::string coordinateDescription(double latitude, double longitude);

} // namespace VLCoordinate
