#pragma once
// 2-D affine transform [a b 0; c d 0; tx ty 1], applied to row vectors as the platform does:
// x' = a*x + c*y + tx, y' = b*x + d*y + ty. `concat(t1, t2)` applies t1 first, then t2.

#include "UIKit/Core/Geometry.h"

#include <string>

namespace ui {

struct AffineTransform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    friend bool operator==(const AffineTransform&, const AffineTransform&) = default;

    [[nodiscard]] static AffineTransform identity() { return {}; }
    [[nodiscard]] static AffineTransform makeTranslation(double tx, double ty);
    [[nodiscard]] static AffineTransform makeScale(double sx, double sy);
    [[nodiscard]] static AffineTransform makeRotation(double radians);

    [[nodiscard]] bool isIdentity() const { return *this == identity(); }
    // Each returns this transform with the operation applied before it (the platform's CGAffineTransformX).
    [[nodiscard]] AffineTransform translatedBy(double tx, double ty) const;
    [[nodiscard]] AffineTransform scaledBy(double sx, double sy) const;
    [[nodiscard]] AffineTransform rotatedBy(double radians) const;
    // This transform followed by `other`.
    [[nodiscard]] AffineTransform concatenating(const AffineTransform& other) const;
    // The inverse; a singular transform is returned unchanged, as the platform does.
    [[nodiscard]] AffineTransform inverted() const;
    [[nodiscard]] bool isInvertible() const;

    [[nodiscard]] Point apply(Point p) const;
    [[nodiscard]] Size apply(Size s) const; // ignores translation
    // Bounding box of the transformed rectangle.
    [[nodiscard]] Rect apply(const Rect& r) const;

    [[nodiscard]] std::string description() const;
};

// Helpers named like the platform's free functions.
[[nodiscard]] inline AffineTransform concat(const AffineTransform& t1, const AffineTransform& t2) {
    return t1.concatenating(t2);
}

} // namespace ui
