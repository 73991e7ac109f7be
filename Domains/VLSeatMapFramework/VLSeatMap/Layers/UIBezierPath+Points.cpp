#include "VLSeatMap/Layers/UIBezierPath+Points.h"

#include <limits>

namespace {
constexpr int kSamplesPerCurve = 20;
} // namespace

float quadBezier(float t, float a, float b, float c) {
    const double u = 1.0 - t;
    return static_cast<float>(a * u * u + 2.0 * b * u * t + c * double(t) * t);
}

float cubicBezier(float t, float a, float b, float c, float d) {
    const double u = 1.0 - t;
    return static_cast<float>(a * u * u * u + 3.0 * b * u * u * t + 3.0 * c * u * double(t) * t +
                              d * double(t) * t * t);
}

ui::Point quadBezierPoint(float t, ui::Point start, ui::Point control, ui::Point end) {
    return {quadBezier(t, float(start.x), float(control.x), float(end.x)),
            quadBezier(t, float(start.y), float(control.y), float(end.y))};
}

ui::Point cubicBeizerPoint(float t, ui::Point start, ui::Point control1, ui::Point control2, ui::Point end) {
    return {cubicBezier(t, float(start.x), float(control1.x), float(control2.x), float(end.x)),
            cubicBezier(t, float(start.y), float(control1.y), float(control2.y), float(end.y))};
}

void getPointsFromBezier(std::vector<ui::Point>& points, const ui::BezierPath::Element& element) {
    using Type = ui::BezierPath::ElementType;
    switch (element.type) {
    case Type::MoveTo:
    case Type::LineTo:
        points.push_back(element.points[0]);
        break;
    case Type::QuadCurveTo:
        if (!points.empty()) {
            const ui::Point start = points.back();
            for (int i = 1; i < kSamplesPerCurve; ++i) {
                points.push_back(
                    quadBezierPoint(float(i) / kSamplesPerCurve, start, element.points[0], element.points[1]));
            }
        }
        points.push_back(element.points[1]);
        break;
    case Type::CurveTo:
        if (!points.empty()) {
            const ui::Point start = points.back();
            for (int i = 1; i < kSamplesPerCurve; ++i) {
                points.push_back(cubicBeizerPoint(float(i) / kSamplesPerCurve, start, element.points[0],
                                                  element.points[1], element.points[2]));
            }
        }
        points.push_back(element.points[2]);
        break;
    case Type::Close:
        break;
    }
}

namespace UIBezierPathPoints {

std::vector<ui::Point> points(const ui::BezierPath& path) {
    std::vector<ui::Point> out;
    for (const auto& element : path.elements()) {
        getPointsFromBezier(out, element);
    }
    return out;
}

ui::Point closestPointToPoint(const ui::BezierPath& path, ui::Point point) {
    ui::Point best = point;
    double bestDistance = std::numeric_limits<double>::max();
    for (const auto& candidate : points(path)) {
        const double dx = candidate.x - point.x, dy = candidate.y - point.y;
        const double distance = dx * dx + dy * dy;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = candidate;
        }
    }
    return best;
}

} // namespace UIBezierPathPoints
