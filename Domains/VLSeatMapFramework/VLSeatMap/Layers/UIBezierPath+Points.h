#pragma once
// Points sampled along a path (curves at twentieths, straight edges only at their ends) and the sampled
// point nearest to a given one: where the price bubble points on an outline that does not hold its centre.

#include "UIKit/Core/BezierPath.h"
#include "UIKit/Core/Geometry.h"

#include <vector>

// One coordinate of a quadratic or cubic Bezier curve at t, summed in double precision.
[[nodiscard]] float quadBezier(float t, float a, float b, float c);
[[nodiscard]] float cubicBezier(float t, float a, float b, float c, float d);
[[nodiscard]] ui::Point quadBezierPoint(float t, ui::Point start, ui::Point control, ui::Point end);
[[nodiscard]] ui::Point cubicBeizerPoint(float t, ui::Point start, ui::Point control1, ui::Point control2,
                                         ui::Point end);
// Appends the samples of one path element to `points` (a curve starts at the last point already there).
void getPointsFromBezier(std::vector<ui::Point>& points, const ui::BezierPath::Element& element);

namespace UIBezierPathPoints {

// The sampled points in path order, made afresh on each call.
[[nodiscard]] std::vector<ui::Point> points(const ui::BezierPath& path);
// The sampled point nearest to `point` (the earlier on a tie); `point` itself for a path without points.
[[nodiscard]] ui::Point closestPointToPoint(const ui::BezierPath& path, ui::Point point);

} // namespace UIBezierPathPoints
