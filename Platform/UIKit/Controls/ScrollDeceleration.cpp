#include "UIKit/Controls/ScrollDeceleration.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

double restingDistance(double velocity, double rate) {
    return velocity * rate / (1.0 - rate);
}

double axisDurationMs(double velocity, double rate) {
    const double speed = std::fabs(velocity);
    if (speed <= ScrollDeceleration::kRestingSpeed) {
        return 0;
    }
    return std::log(ScrollDeceleration::kRestingSpeed / speed) / std::log(rate);
}

} // namespace

Point ScrollDeceleration::projectedOffset(Point offset, Point velocity, double rate) {
    return {offset.x + restingDistance(velocity.x, rate), offset.y + restingDistance(velocity.y, rate)};
}

double ScrollDeceleration::duration(Point velocity, double rate) {
    return std::max(axisDurationMs(velocity.x, rate), axisDurationMs(velocity.y, rate)) / 1000.0;
}

Point ScrollDeceleration::offsetAfter(Point offset, Point velocity, double rate, double seconds) {
    // Sum of the geometric series of per-millisecond steps, continued to fractional milliseconds.
    const double ms = std::max(0.0, seconds * 1000.0);
    const double travelled = rate * (1.0 - std::pow(rate, ms)) / (1.0 - rate);
    return {offset.x + velocity.x * travelled, offset.y + velocity.y * travelled};
}

long ScrollDeceleration::pagingTarget(double offset, double velocity, double pageLength, long startPage,
                                      long pageCount) {
    if (pageLength <= 0 || pageCount <= 0) {
        return 0;
    }
    const double position = offset / pageLength;
    long page = 0;
    if (velocity > kPagingFlickSpeed) {
        page = static_cast<long>(std::floor(position)) + 1;
    } else if (velocity < -kPagingFlickSpeed) {
        page = static_cast<long>(std::ceil(position)) - 1;
    } else {
        page = static_cast<long>(std::lround(position));
    }
    page = std::clamp(page, startPage - 1, startPage + 1);
    return std::clamp(page, 0L, pageCount - 1);
}

} // namespace ui
