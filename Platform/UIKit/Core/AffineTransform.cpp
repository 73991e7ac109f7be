#include "UIKit/Core/AffineTransform.h"

#include "Foundation/Core/Format.h"

#include <algorithm>
#include <cmath>

namespace ui {

AffineTransform AffineTransform::makeTranslation(double tx, double ty) {
    return {1, 0, 0, 1, tx, ty};
}
AffineTransform AffineTransform::makeScale(double sx, double sy) {
    return {sx, 0, 0, sy, 0, 0};
}
AffineTransform AffineTransform::makeRotation(double r) {
    const double c = std::cos(r), s = std::sin(r);
    return {c, s, -s, c, 0, 0};
}

AffineTransform AffineTransform::concatenating(const AffineTransform& o) const {
    return {a * o.a + b * o.c, a * o.b + b * o.d,          c * o.a + d * o.c,
            c * o.b + d * o.d, tx * o.a + ty * o.c + o.tx, tx * o.b + ty * o.d + o.ty};
}

AffineTransform AffineTransform::translatedBy(double x, double y) const {
    return makeTranslation(x, y).concatenating(*this);
}
AffineTransform AffineTransform::scaledBy(double sx, double sy) const {
    return makeScale(sx, sy).concatenating(*this);
}
AffineTransform AffineTransform::rotatedBy(double r) const {
    return makeRotation(r).concatenating(*this);
}

bool AffineTransform::isInvertible() const {
    return std::fabs(a * d - b * c) > 1e-12;
}

AffineTransform AffineTransform::inverted() const {
    const double det = a * d - b * c;
    if (std::fabs(det) <= 1e-12) {
        return *this;
    }
    const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(tx * ia + ty * ic), -(tx * ib + ty * id)};
}

Point AffineTransform::apply(Point p) const {
    return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
}
Size AffineTransform::apply(Size s) const {
    return {a * s.width + c * s.height, b * s.width + d * s.height};
}

Rect AffineTransform::apply(const Rect& r) const {
    if (r.isNull()) {
        return r;
    }
    const Point p[4] = {apply(Point{r.minX(), r.minY()}), apply(Point{r.maxX(), r.minY()}),
                        apply(Point{r.minX(), r.maxY()}), apply(Point{r.maxX(), r.maxY()})};
    double x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const auto& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

std::string AffineTransform::description() const {
    return ns::format("[%g, %g, %g, %g, %g, %g]", a, b, c, d, tx, ty);
}

} // namespace ui
