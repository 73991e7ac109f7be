#include "UIKit/Core/Geometry.h"

#include "Foundation/Core/Format.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ui {

namespace {
constexpr double kInf = std::numeric_limits<double>::infinity();
}

std::string Point::description() const {
    return ns::format("{%g, %g}", x, y);
}
std::string Size::description() const {
    return ns::format("{%g, %g}", width, height);
}
std::string Rect::description() const {
    return ns::format("{{%g, %g}, {%g, %g}}", origin.x, origin.y, size.width, size.height);
}
std::string EdgeInsets::description() const {
    return ns::format("{%g, %g, %g, %g}", top, left, bottom, right);
}

Rect Rect::null() {
    return Rect(kInf, kInf, 0, 0);
}
Rect Rect::infinite() {
    const double big = std::numeric_limits<double>::max() / 2;
    return Rect(-big / 2, -big / 2, big, big);
}

Rect Rect::standardized() const {
    if (isNull()) {
        return *this;
    }
    Rect r = *this;
    if (r.size.width < 0) {
        r.origin.x += r.size.width;
        r.size.width = -r.size.width;
    }
    if (r.size.height < 0) {
        r.origin.y += r.size.height;
        r.size.height = -r.size.height;
    }
    return r;
}

double Rect::minX() const {
    return standardized().origin.x;
}
double Rect::minY() const {
    return standardized().origin.y;
}
double Rect::maxX() const {
    return standardized().origin.x + std::fabs(size.width);
}
double Rect::maxY() const {
    return standardized().origin.y + std::fabs(size.height);
}
double Rect::midX() const {
    return minX() + std::fabs(size.width) / 2;
}
double Rect::midY() const {
    return minY() + std::fabs(size.height) / 2;
}
double Rect::width() const {
    return std::fabs(size.width);
}
double Rect::height() const {
    return std::fabs(size.height);
}

bool Rect::isNull() const {
    return std::isinf(origin.x) || std::isinf(origin.y);
}
bool Rect::isEmpty() const {
    return isNull() || size.width == 0 || size.height == 0;
}
bool Rect::isInfinite() const {
    return *this == infinite();
}

Rect Rect::integral() const {
    if (isNull()) {
        return *this;
    }
    const Rect s = standardized();
    const double x0 = std::floor(s.origin.x), y0 = std::floor(s.origin.y);
    const double x1 = std::ceil(s.origin.x + s.size.width), y1 = std::ceil(s.origin.y + s.size.height);
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

Rect Rect::insetBy(double dx, double dy) const {
    if (isNull()) {
        return *this;
    }
    Rect s = standardized();
    s.origin.x += dx;
    s.origin.y += dy;
    s.size.width -= 2 * dx;
    s.size.height -= 2 * dy;
    if (s.size.width < 0 || s.size.height < 0) {
        return null();
    }
    return s;
}

Rect Rect::inset(const EdgeInsets& e) const {
    // The platform's UIEdgeInsetsInsetRect does not clamp: negative sizes pass through.
    Rect s = standardized();
    return Rect(s.origin.x + e.left, s.origin.y + e.top, s.size.width - e.left - e.right,
                s.size.height - e.top - e.bottom);
}

Rect Rect::offsetBy(double dx, double dy) const {
    if (isNull()) {
        return *this;
    }
    Rect s = standardized();
    s.origin.x += dx;
    s.origin.y += dy;
    return s;
}

Rect Rect::unionWith(const Rect& other) const {
    if (isNull()) {
        return other.standardized();
    }
    if (other.isNull()) {
        return standardized();
    }
    const double x0 = std::min(minX(), other.minX()), y0 = std::min(minY(), other.minY());
    const double x1 = std::max(maxX(), other.maxX()), y1 = std::max(maxY(), other.maxY());
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

Rect Rect::intersection(const Rect& other) const {
    if (isNull() || other.isNull()) {
        return null();
    }
    const double x0 = std::max(minX(), other.minX()), y0 = std::max(minY(), other.minY());
    const double x1 = std::min(maxX(), other.maxX()), y1 = std::min(maxY(), other.maxY());
    if (x1 < x0 || y1 < y0) {
        return null();
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

bool Rect::intersects(const Rect& other) const {
    const Rect r = intersection(other);
    return !r.isNull() && r.size.width > 0 && r.size.height > 0;
}

bool Rect::contains(Point p) const {
    if (isNull()) {
        return false;
    }
    return p.x >= minX() && p.x < maxX() && p.y >= minY() && p.y < maxY();
}

bool Rect::contains(const Rect& other) const {
    if (isNull() || other.isNull()) {
        return false;
    }
    return other.minX() >= minX() && other.minY() >= minY() && other.maxX() <= maxX() && other.maxY() <= maxY();
}

std::pair<Rect, Rect> Rect::divide(double amount, RectEdge edge) const {
    if (isNull()) {
        return {null(), null()};
    }
    const Rect s = standardized();
    const bool horizontal = edge == RectEdgeMinX || edge == RectEdgeMaxX;
    const double total = horizontal ? s.size.width : s.size.height;
    amount = std::clamp(amount, 0.0, total);
    Rect slice = s, rest = s;
    switch (edge) {
    case RectEdgeMinX:
        slice.size.width = amount;
        rest.origin.x += amount;
        rest.size.width -= amount;
        break;
    case RectEdgeMaxX:
        slice.origin.x = s.origin.x + s.size.width - amount;
        slice.size.width = amount;
        rest.size.width -= amount;
        break;
    case RectEdgeMinY:
        slice.size.height = amount;
        rest.origin.y += amount;
        rest.size.height -= amount;
        break;
    case RectEdgeMaxY:
        slice.origin.y = s.origin.y + s.size.height - amount;
        slice.size.height = amount;
        rest.size.height -= amount;
        break;
    }
    return {slice, rest};
}

double distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

} // namespace ui
