#include "UIKit/Core/Animation.h"

#include <algorithm>
#include <cmath>

namespace ui {

std::optional<double> Animation::activeDuration() const {
    if (std::isinf(repeatCount) || repeatCount >= 1e30) {
        return std::nullopt;
    }
    double total = repeatDuration > 0 ? repeatDuration : duration * std::max(1.0, repeatCount);
    if (autoreverses) {
        total *= 2;
    }
    return speed > 0 ? total / speed : total;
}

} // namespace ui
