#include "UIKit/Core/BezierPath.h"

#include "Foundation/Core/Format.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ui {

namespace {
constexpr double kKappa = 0.5522847498307936; // control distance of a quarter circle

Point cubicAt(Point p0, Point c1, Point c2, Point p1, double t) {
    const double u = 1 - t;
    return {u * u * u * p0.x + 3 * u * u * t * c1.x + 3 * u * t * t * c2.x + t * t * t * p1.x,
            u * u * u * p0.y + 3 * u * u * t * c1.y + 3 * u * t * t * c2.y + t * t * t * p1.y};
}

Point quadAt(Point p0, Point c, Point p1, double t) {
    const double u = 1 - t;
    return {u * u * p0.x + 2 * u * t * c.x + t * t * p1.x, u * u * p0.y + 2 * u * t * c.y + t * t * p1.y};
}
} // namespace

BezierPath BezierPath::bezierPathWithRect(const Rect& r) {
    BezierPath p;
    p.moveToPoint({r.minX(), r.minY()});
    p.addLineToPoint({r.maxX(), r.minY()});
    p.addLineToPoint({r.maxX(), r.maxY()});
    p.addLineToPoint({r.minX(), r.maxY()});
    p.closePath();
    return p;
}

BezierPath BezierPath::bezierPathWithOvalInRect(const Rect& r) {
    BezierPath p;
    const double rx = r.width() / 2, ry = r.height() / 2, cx = r.midX(), cy = r.midY();
    const double kx = rx * kKappa, ky = ry * kKappa;
    p.moveToPoint({cx + rx, cy});
    p.addCurveToPoint({cx, cy + ry}, {cx + rx, cy + ky}, {cx + kx, cy + ry});
    p.addCurveToPoint({cx - rx, cy}, {cx - kx, cy + ry}, {cx - rx, cy + ky});
    p.addCurveToPoint({cx, cy - ry}, {cx - rx, cy - ky}, {cx - kx, cy - ry});
    p.addCurveToPoint({cx + rx, cy}, {cx + kx, cy - ry}, {cx + rx, cy - ky});
    p.closePath();
    return p;
}

BezierPath BezierPath::bezierPathWithRoundedRect(const Rect& rect, double cornerRadius) {
    return bezierPathWithRoundedRect(rect, RectCornerAllCorners, {cornerRadius, cornerRadius});
}

BezierPath BezierPath::bezierPathWithRoundedRect(const Rect& rect, unsigned long corners, Size radii) {
    const Rect r = rect.standardized();
    const double rx = std::min(radii.width, r.width() / 2), ry = std::min(radii.height, r.height() / 2);
    auto radius = [&](RectCorner c) { return (corners & c) ? Size{rx, ry} : Size{0, 0}; };
    const Size tl = radius(RectCornerTopLeft), tr = radius(RectCornerTopRight), br = radius(RectCornerBottomRight),
               bl = radius(RectCornerBottomLeft);
    BezierPath p;
    p.moveToPoint({r.minX() + tl.width, r.minY()});
    p.addLineToPoint({r.maxX() - tr.width, r.minY()});
    if (tr.width > 0) {
        p.addCurveToPoint({r.maxX(), r.minY() + tr.height}, {r.maxX() - tr.width * (1 - kKappa), r.minY()},
                          {r.maxX(), r.minY() + tr.height * (1 - kKappa)});
    }
    p.addLineToPoint({r.maxX(), r.maxY() - br.height});
    if (br.width > 0) {
        p.addCurveToPoint({r.maxX() - br.width, r.maxY()}, {r.maxX(), r.maxY() - br.height * (1 - kKappa)},
                          {r.maxX() - br.width * (1 - kKappa), r.maxY()});
    }
    p.addLineToPoint({r.minX() + bl.width, r.maxY()});
    if (bl.width > 0) {
        p.addCurveToPoint({r.minX(), r.maxY() - bl.height}, {r.minX() + bl.width * (1 - kKappa), r.maxY()},
                          {r.minX(), r.maxY() - bl.height * (1 - kKappa)});
    }
    p.addLineToPoint({r.minX(), r.minY() + tl.height});
    if (tl.width > 0) {
        p.addCurveToPoint({r.minX() + tl.width, r.minY()}, {r.minX(), r.minY() + tl.height * (1 - kKappa)},
                          {r.minX() + tl.width * (1 - kKappa), r.minY()});
    }
    p.closePath();
    return p;
}

BezierPath BezierPath::bezierPathWithArcCenter(Point center, double radius, double startAngle, double endAngle,
                                               bool clockwise) {
    BezierPath p;
    p.addArcWithCenter(center, radius, startAngle, endAngle, clockwise);
    return p;
}

void BezierPath::moveToPoint(Point p) {
    elements_.push_back({ElementType::MoveTo, {p, {}, {}}});
    current_ = subpathStart_ = p;
}

void BezierPath::addLineToPoint(Point p) {
    if (elements_.empty()) {
        moveToPoint(p);
        return;
    }
    elements_.push_back({ElementType::LineTo, {p, {}, {}}});
    current_ = p;
}

void BezierPath::addQuadCurveToPoint(Point end, Point control) {
    if (elements_.empty()) {
        moveToPoint(current_);
    }
    elements_.push_back({ElementType::QuadCurveTo, {control, end, {}}});
    current_ = end;
}

void BezierPath::addCurveToPoint(Point end, Point control1, Point control2) {
    if (elements_.empty()) {
        moveToPoint(current_);
    }
    elements_.push_back({ElementType::CurveTo, {control1, control2, end}});
    current_ = end;
}

void BezierPath::addArcWithCenter(Point center, double radius, double startAngle, double endAngle, bool clockwise) {
    // On screen (y down) "clockwise" means increasing angles.
    double sweep = endAngle - startAngle;
    const double full = 2 * std::numbers::pi;
    if (clockwise) {
        if (sweep < 0) {
            sweep = std::fmod(sweep, full) + full;
        }
        if (sweep > full) {
            sweep = full;
        }
    } else {
        if (sweep > 0) {
            sweep = std::fmod(sweep, full) - full;
        }
        if (sweep < -full) {
            sweep = -full;
        }
    }
    const Point start{center.x + radius * std::cos(startAngle), center.y + radius * std::sin(startAngle)};
    if (elements_.empty()) {
        moveToPoint(start);
    } else if (std::fabs(current_.x - start.x) > 1e-9 || std::fabs(current_.y - start.y) > 1e-9) {
        addLineToPoint(start);
    }
    const int segments = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / (std::numbers::pi / 2) - 1e-9)));
    const double step = sweep / segments;
    double a0 = startAngle;
    for (int i = 0; i < segments; ++i) {
        const double a1 = a0 + step;
        const double k = 4.0 / 3.0 * std::tan((a1 - a0) / 4);
        const Point p0{center.x + radius * std::cos(a0), center.y + radius * std::sin(a0)};
        const Point p1{center.x + radius * std::cos(a1), center.y + radius * std::sin(a1)};
        const Point c1{p0.x - k * radius * std::sin(a0), p0.y + k * radius * std::cos(a0)};
        const Point c2{p1.x + k * radius * std::sin(a1), p1.y - k * radius * std::cos(a1)};
        addCurveToPoint(p1, c1, c2);
        a0 = a1;
    }
}

void BezierPath::closePath() {
    if (elements_.empty()) {
        return;
    }
    elements_.push_back({ElementType::Close, {}});
    current_ = subpathStart_;
}

void BezierPath::removeAllPoints() {
    elements_.clear();
    current_ = subpathStart_ = {};
}

void BezierPath::appendPath(const BezierPath& other) {
    for (const auto& e : other.elements_) {
        elements_.push_back(e);
    }
    if (!other.elements_.empty()) {
        current_ = other.current_;
        subpathStart_ = other.subpathStart_;
    }
}

void BezierPath::applyTransform(const AffineTransform& t) {
    if (t.a == 1 && t.b == 0 && t.c == 0 && t.d == 1) {
        // A plain move (layers placing an outline in their own coordinates): no products needed.
        for (auto& e : elements_) {
            for (auto& p : e.points) {
                p.x += t.tx, p.y += t.ty;
            }
        }
        current_.x += t.tx, current_.y += t.ty;
        subpathStart_.x += t.tx, subpathStart_.y += t.ty;
        return;
    }
    for (auto& e : elements_) {
        for (auto& p : e.points) {
            p = t.apply(p);
        }
    }
    current_ = t.apply(current_);
    subpathStart_ = t.apply(subpathStart_);
}

BezierPath BezierPath::bezierPathByReversingPath() const {
    BezierPath out;
    out.lineWidth = lineWidth;
    out.usesEvenOddFillRule = usesEvenOddFillRule;
    // Walk each subpath backwards.
    std::size_t i = 0;
    while (i < elements_.size()) {
        std::size_t end = i + 1;
        while (end < elements_.size() && elements_[end].type != ElementType::MoveTo) {
            ++end;
        }
        bool closed = false;
        std::vector<Point> ends;
        std::vector<const Element*> segs;
        Point cur = elements_[i].points[0];
        ends.push_back(cur);
        for (std::size_t j = i + 1; j < end; ++j) {
            const Element& e = elements_[j];
            if (e.type == ElementType::Close) {
                closed = true;
                continue;
            }
            segs.push_back(&e);
            cur = e.type == ElementType::LineTo ? e.points[0]
                                                : (e.type == ElementType::QuadCurveTo ? e.points[1] : e.points[2]);
            ends.push_back(cur);
        }
        out.moveToPoint(ends.back());
        for (std::size_t k = segs.size(); k-- > 0;) {
            const Element& e = *segs[k];
            const Point to = ends[k];
            if (e.type == ElementType::LineTo) {
                out.addLineToPoint(to);
            } else if (e.type == ElementType::QuadCurveTo) {
                out.addQuadCurveToPoint(to, e.points[0]);
            } else {
                out.addCurveToPoint(to, e.points[1], e.points[0]);
            }
        }
        if (closed) {
            out.closePath();
        }
        i = end;
    }
    return out;
}

Rect BezierPath::bounds() const {
    if (elements_.empty()) {
        return Rect::null();
    }
    double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (const auto& e : elements_) {
        const int count = e.type == ElementType::Close         ? 0
                          : e.type == ElementType::CurveTo     ? 3
                          : e.type == ElementType::QuadCurveTo ? 2
                                                               : 1;
        for (int k = 0; k < count; ++k) {
            x0 = std::min(x0, e.points[k].x), y0 = std::min(y0, e.points[k].y);
            x1 = std::max(x1, e.points[k].x), y1 = std::max(y1, e.points[k].y);
        }
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

std::vector<Point> BezierPath::flattened(int samplesPerCurve) const {
    std::vector<Point> out;
    Point cur, start;
    for (const auto& e : elements_) {
        switch (e.type) {
        case ElementType::MoveTo:
            cur = start = e.points[0];
            out.push_back(cur);
            break;
        case ElementType::LineTo:
            cur = e.points[0];
            out.push_back(cur);
            break;
        case ElementType::QuadCurveTo:
            for (int i = 1; i <= samplesPerCurve; ++i) {
                out.push_back(quadAt(cur, e.points[0], e.points[1], double(i) / samplesPerCurve));
            }
            cur = e.points[1];
            break;
        case ElementType::CurveTo:
            for (int i = 1; i <= samplesPerCurve; ++i) {
                out.push_back(cubicAt(cur, e.points[0], e.points[1], e.points[2], double(i) / samplesPerCurve));
            }
            cur = e.points[2];
            break;
        case ElementType::Close:
            out.push_back(start);
            cur = start;
            break;
        }
    }
    return out;
}

Rect BezierPath::pathBoundingBox() const {
    const auto pts = flattened(64);
    if (pts.empty()) {
        return Rect::null();
    }
    double x0 = pts[0].x, y0 = pts[0].y, x1 = x0, y1 = y0;
    for (const auto& p : pts) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

bool BezierPath::containsPoint(Point p, bool evenOdd) const {
    // Curves lie within their control points' box: a point outside it needs no flattening.
    const Rect box = bounds();
    if (box.isNull() || p.x < box.minX() || p.x > box.maxX() || p.y < box.minY() || p.y > box.maxY()) {
        return false;
    }
    // Winding number (non-zero) or crossing parity (even-odd) over the flattened subpaths, each closed.
    int winding = 0;
    int crossings = 0;
    Point cur, start;
    bool open = false;
    auto edge = [&](Point a, Point b) {
        if ((a.y <= p.y) != (b.y <= p.y)) {
            const double x = a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x);
            if (x > p.x) {
                ++crossings;
                winding += b.y > a.y ? 1 : -1;
            }
        }
    };
    auto closeSub = [&] {
        if (open) {
            edge(cur, start);
        }
        open = false;
    };
    for (const auto& e : elements_) {
        switch (e.type) {
        case ElementType::MoveTo:
            closeSub();
            cur = start = e.points[0];
            open = true;
            break;
        case ElementType::LineTo:
            edge(cur, e.points[0]);
            cur = e.points[0];
            break;
        case ElementType::QuadCurveTo:
            for (int i = 1; i <= 32; ++i) {
                const Point q = quadAt(cur, e.points[0], e.points[1], i / 32.0);
                edge(i == 1 ? cur : quadAt(cur, e.points[0], e.points[1], (i - 1) / 32.0), q);
            }
            cur = e.points[1];
            break;
        case ElementType::CurveTo: {
            Point prev = cur;
            for (int i = 1; i <= 32; ++i) {
                const Point q = cubicAt(cur, e.points[0], e.points[1], e.points[2], i / 32.0);
                edge(prev, q);
                prev = q;
            }
            cur = e.points[2];
            break;
        }
        case ElementType::Close:
            closeSub();
            cur = start;
            break;
        }
    }
    closeSub();
    return evenOdd ? (crossings % 2) == 1 : winding != 0;
}

bool operator==(const BezierPath& a, const BezierPath& b) {
    return a.elements_ == b.elements_ && a.lineWidth == b.lineWidth && a.usesEvenOddFillRule == b.usesEvenOddFillRule &&
           a.lineCapStyle == b.lineCapStyle && a.lineJoinStyle == b.lineJoinStyle &&
           a.lineDashPattern == b.lineDashPattern && a.lineDashPhase == b.lineDashPhase;
}

std::string BezierPath::description() const {
    return ns::format("<UIBezierPath: %p; %zu elements; bounds = %s>", static_cast<const void*>(this), elements_.size(),
                      bounds().description().c_str());
}

} // namespace ui
