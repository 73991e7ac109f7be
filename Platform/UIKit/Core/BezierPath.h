#pragma once
// A path of lines, arcs and Bézier curves with its stroke settings: what shape layers, shadows, masks and
// custom drawing use. A value type (copying copies the path).

#include "UIKit/Core/AffineTransform.h"
#include "UIKit/Core/Geometry.h"

#include <string>
#include <vector>

namespace ui {

enum RectCorner : unsigned long {
    RectCornerTopLeft = 1 << 0,
    RectCornerTopRight = 1 << 1,
    RectCornerBottomLeft = 1 << 2,
    RectCornerBottomRight = 1 << 3,
    RectCornerAllCorners = 0xF,
};

enum LineCap : long { LineCapButt = 0, LineCapRound, LineCapSquare };
enum LineJoin : long { LineJoinMiter = 0, LineJoinRound, LineJoinBevel };

class BezierPath {
public:
    enum class ElementType { MoveTo, LineTo, QuadCurveTo, CurveTo, Close };
    struct Element {
        ElementType type;
        Point points[3]; // end point last: MoveTo/LineTo use [0]; QuadCurveTo [0]=control, [1]=end;
                         // CurveTo [0],[1]=controls, [2]=end
    };

    BezierPath() = default;

    [[nodiscard]] static BezierPath bezierPathWithRect(const Rect& rect);
    [[nodiscard]] static BezierPath bezierPathWithOvalInRect(const Rect& rect);
    [[nodiscard]] static BezierPath bezierPathWithRoundedRect(const Rect& rect, double cornerRadius);
    [[nodiscard]] static BezierPath bezierPathWithRoundedRect(const Rect& rect, unsigned long corners, Size radii);
    [[nodiscard]] static BezierPath bezierPathWithArcCenter(Point center, double radius, double startAngle,
                                                            double endAngle, bool clockwise);

    void moveToPoint(Point p);
    void addLineToPoint(Point p);
    void addQuadCurveToPoint(Point end, Point control);
    void addCurveToPoint(Point end, Point control1, Point control2);
    // Angles in radians, 0 along +x; clockwise as seen on screen (y down). Joins with a line from the current
    // point, as the platform does.
    void addArcWithCenter(Point center, double radius, double startAngle, double endAngle, bool clockwise);
    void closePath();
    void removeAllPoints();
    // Room for `count` elements in all, so that building a path of known size allocates once.
    void reserveElements(std::size_t count) { elements_.reserve(count); }
    void appendPath(const BezierPath& other);
    void applyTransform(const AffineTransform& transform);
    [[nodiscard]] BezierPath bezierPathByReversingPath() const;

    [[nodiscard]] bool isEmpty() const { return elements_.empty(); }
    [[nodiscard]] Point currentPoint() const { return current_; }
    // Bounding box of all points including control points.
    [[nodiscard]] Rect bounds() const;
    // Tight bounding box of the curve itself.
    [[nodiscard]] Rect pathBoundingBox() const;
    // Inside under the path's fill rule (curves flattened finely).
    [[nodiscard]] bool containsPoint(Point p) const { return containsPoint(p, usesEvenOddFillRule); }
    // The same under the given rule (even-odd when true, non-zero otherwise).
    [[nodiscard]] bool containsPoint(Point p, bool evenOdd) const;
    [[nodiscard]] const std::vector<Element>& elements() const { return elements_; }
    // Points along the path: `samplesPerCurve` per curve segment plus the ends of lines.
    [[nodiscard]] std::vector<Point> flattened(int samplesPerCurve = 16) const;

    double lineWidth = 1;
    LineCap lineCapStyle = LineCapButt;
    LineJoin lineJoinStyle = LineJoinMiter;
    double miterLimit = 10;
    bool usesEvenOddFillRule = false;
    std::vector<double> lineDashPattern;
    double lineDashPhase = 0;

    void setLineDash(const std::vector<double>& pattern, double phase) {
        lineDashPattern = pattern;
        lineDashPhase = phase;
    }

    friend bool operator==(const BezierPath&, const BezierPath&);
    [[nodiscard]] std::string description() const;

private:
    std::vector<Element> elements_;
    Point current_;
    Point subpathStart_;
};

inline bool operator==(const BezierPath::Element& a, const BezierPath::Element& b) {
    return a.type == b.type && a.points[0] == b.points[0] && a.points[1] == b.points[1] && a.points[2] == b.points[2];
}

} // namespace ui
