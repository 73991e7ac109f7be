#pragma once
// The scroll view's motion model after a drag ends: exponential decay of the release velocity, the resting
// offset it proposes, and the paging target. Velocities are in points per millisecond, as the delegate sees
// them in willEndDragging.
//
// Model: each millisecond the velocity is multiplied by the deceleration rate r (0.998 normal, 0.99 fast).
// From offset x0 and velocity v the offset comes to rest at x0 + v * r / (1 - r); motion is taken as over
// when the speed falls below kRestingSpeed, after ln(kRestingSpeed / |v|) / ln(r) milliseconds.

#include "UIKit/Core/Geometry.h"

namespace ui {

using ScrollViewDecelerationRate = double;
inline constexpr ScrollViewDecelerationRate ScrollViewDecelerationRateNormal = 0.998;
inline constexpr ScrollViewDecelerationRate ScrollViewDecelerationRateFast = 0.99;

class ScrollDeceleration {
public:
    // Speed (points per millisecond) under which the content counts as resting.
    static constexpr double kRestingSpeed = 0.01;
    // Release speed above which a paging scroll view turns to the neighbouring page rather than the nearest.
    static constexpr double kPagingFlickSpeed = 0.3;

    // Where a free scroll released at `offset` with `velocity` comes to rest, before clamping.
    [[nodiscard]] static Point projectedOffset(Point offset, Point velocity, double rate);
    // Seconds the deceleration from `velocity` lasts (the longer of the two axes).
    [[nodiscard]] static double duration(Point velocity, double rate);
    // Offset after `seconds` of deceleration (for screens that follow the motion step by step).
    [[nodiscard]] static Point offsetAfter(Point offset, Point velocity, double rate, double seconds);
    // Target page index along one axis: the nearest page to `offset`, or the next page in the direction of a
    // flick; never more than one page away from `startPage` (the page the drag began on) and within
    // [0, pageCount - 1].
    [[nodiscard]] static long pagingTarget(double offset, double velocity, double pageLength, long startPage,
                                           long pageCount);
};

} // namespace ui
