#include "UIKit/Core/MediaTimingFunction.h"

#include <algorithm>
#include <cmath>

namespace ui {

MediaTimingFunction MediaTimingFunction::functionWithName(std::string_view name) {
    if (name == kCAMediaTimingFunctionEaseIn) {
        return {0.42, 0, 1, 1};
    }
    if (name == kCAMediaTimingFunctionEaseOut) {
        return {0, 0, 0.58, 1};
    }
    if (name == kCAMediaTimingFunctionEaseInEaseOut) {
        return {0.42, 0, 0.58, 1};
    }
    if (name == kCAMediaTimingFunctionDefault) {
        return {0.25, 0.1, 0.25, 1};
    }
    return {};
}

double MediaTimingFunction::value(double t) const {
    t = std::clamp(t, 0.0, 1.0);
    auto bez = [](double s, double p1, double p2) {
        const double u = 1 - s;
        return 3 * u * u * s * p1 + 3 * u * s * s * p2 + s * s * s;
    };
    auto dbez = [](double s, double p1, double p2) {
        const double u = 1 - s;
        return 3 * u * u * p1 + 6 * u * s * (p2 - p1) + 3 * s * s * (1 - p2);
    };
    // Newton steps, falling back to bisection where the slope vanishes.
    double s = t;
    for (int i = 0; i < 8; ++i) {
        const double x = bez(s, c1x_, c2x_) - t;
        if (std::fabs(x) < 1e-7) {
            return bez(s, c1y_, c2y_);
        }
        const double d = dbez(s, c1x_, c2x_);
        if (std::fabs(d) < 1e-6) {
            break;
        }
        s -= x / d;
    }
    double lo = 0, hi = 1;
    s = t;
    for (int i = 0; i < 60; ++i) {
        const double x = bez(s, c1x_, c2x_);
        if (std::fabs(x - t) < 1e-9) {
            break;
        }
        (x < t ? lo : hi) = s;
        s = (lo + hi) / 2;
    }
    return bez(s, c1y_, c2y_);
}

void MediaTimingFunction::getControlPointAtIndex(int index, double point[2]) const {
    const double pts[4][2] = {{0, 0}, {c1x_, c1y_}, {c2x_, c2y_}, {1, 1}};
    const int i = std::clamp(index, 0, 3);
    point[0] = pts[i][0];
    point[1] = pts[i][1];
}

} // namespace ui
