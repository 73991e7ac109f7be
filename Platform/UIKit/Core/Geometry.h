#pragma once
// Points, sizes, rectangles and edge insets in points: the value types every view, layer and layout uses.
// Rectangles follow the platform's rules: a null rectangle is infinite-origin, sizes may be negative until
// standardised, and every helper works on the standardised form.

#include <string>

namespace ui {

struct Point {
    double x = 0;
    double y = 0;

    friend bool operator==(const Point&, const Point&) = default;
    [[nodiscard]] static Point zero() { return {}; }
    [[nodiscard]] std::string description() const;
};

struct Size {
    double width = 0;
    double height = 0;

    friend bool operator==(const Size&, const Size&) = default;
    [[nodiscard]] static Size zero() { return {}; }
    [[nodiscard]] std::string description() const;
};

struct Vector {
    double dx = 0;
    double dy = 0;
    friend bool operator==(const Vector&, const Vector&) = default;
};

enum RectEdge : long { RectEdgeMinX = 0, RectEdgeMinY = 1, RectEdgeMaxX = 2, RectEdgeMaxY = 3 };

struct EdgeInsets;

struct Rect {
    Point origin;
    Size size;

    Rect() = default;
    Rect(Point o, Size s) : origin(o), size(s) {}
    Rect(double x, double y, double width, double height) : origin{x, y}, size{width, height} {}

    friend bool operator==(const Rect&, const Rect&) = default;

    [[nodiscard]] static Rect zero() { return {}; }
    // The rectangle that results from intersecting disjoint rectangles.
    [[nodiscard]] static Rect null();
    [[nodiscard]] static Rect infinite();

    [[nodiscard]] double minX() const;
    [[nodiscard]] double midX() const;
    [[nodiscard]] double maxX() const;
    [[nodiscard]] double minY() const;
    [[nodiscard]] double midY() const;
    [[nodiscard]] double maxY() const;
    [[nodiscard]] double width() const;  // absolute
    [[nodiscard]] double height() const; // absolute
    [[nodiscard]] Point center() const { return {midX(), midY()}; }

    [[nodiscard]] bool isNull() const;
    [[nodiscard]] bool isEmpty() const; // null, or zero width or height
    [[nodiscard]] bool isInfinite() const;
    [[nodiscard]] Rect standardized() const;
    [[nodiscard]] Rect integral() const;
    [[nodiscard]] Rect insetBy(double dx, double dy) const;
    [[nodiscard]] Rect inset(const EdgeInsets& insets) const;
    [[nodiscard]] Rect offsetBy(double dx, double dy) const;
    [[nodiscard]] Rect unionWith(const Rect& other) const;
    [[nodiscard]] Rect intersection(const Rect& other) const;
    [[nodiscard]] bool intersects(const Rect& other) const;
    // Half-open: points on the max edges are outside.
    [[nodiscard]] bool contains(Point p) const;
    [[nodiscard]] bool contains(const Rect& other) const;
    // Splits off `amount` from `edge`: returns {slice, remainder}.
    [[nodiscard]] std::pair<Rect, Rect> divide(double amount, RectEdge edge) const;

    [[nodiscard]] std::string description() const;
};

struct EdgeInsets {
    double top = 0;
    double left = 0;
    double bottom = 0;
    double right = 0;

    friend bool operator==(const EdgeInsets&, const EdgeInsets&) = default;
    [[nodiscard]] static EdgeInsets zero() { return {}; }
    [[nodiscard]] std::string description() const;
};

struct DirectionalEdgeInsets {
    double top = 0;
    double leading = 0;
    double bottom = 0;
    double trailing = 0;
    friend bool operator==(const DirectionalEdgeInsets&, const DirectionalEdgeInsets&) = default;
};

[[nodiscard]] inline Point makePoint(double x, double y) {
    return {x, y};
}
[[nodiscard]] inline Size makeSize(double w, double h) {
    return {w, h};
}
[[nodiscard]] inline Rect makeRect(double x, double y, double w, double h) {
    return {x, y, w, h};
}
[[nodiscard]] inline EdgeInsets makeEdgeInsets(double top, double left, double bottom, double right) {
    return {top, left, bottom, right};
}

// Distance between two points.
[[nodiscard]] double distance(Point a, Point b);

} // namespace ui
