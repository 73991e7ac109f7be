#pragma once
// 4x4 transform of a layer (row-vector convention like AffineTransform). Views see its affine part; the
// renderer projects the rest. m34 gives perspective.

#include "UIKit/Core/AffineTransform.h"

namespace ui {

struct Transform3D {
    double m11 = 1, m12 = 0, m13 = 0, m14 = 0;
    double m21 = 0, m22 = 1, m23 = 0, m24 = 0;
    double m31 = 0, m32 = 0, m33 = 1, m34 = 0;
    double m41 = 0, m42 = 0, m43 = 0, m44 = 1;

    friend bool operator==(const Transform3D&, const Transform3D&) = default;

    [[nodiscard]] static Transform3D identity() { return {}; }
    [[nodiscard]] static Transform3D makeTranslation(double tx, double ty, double tz);
    [[nodiscard]] static Transform3D makeScale(double sx, double sy, double sz);
    // Rotation by `angle` radians about the axis (x, y, z).
    [[nodiscard]] static Transform3D makeRotation(double angle, double x, double y, double z);
    [[nodiscard]] static Transform3D makeAffineTransform(const AffineTransform& t);

    [[nodiscard]] bool isIdentity() const { return *this == identity(); }
    [[nodiscard]] bool isAffine() const;
    [[nodiscard]] AffineTransform affineTransform() const;

    [[nodiscard]] Transform3D translatedBy(double tx, double ty, double tz) const;
    [[nodiscard]] Transform3D scaledBy(double sx, double sy, double sz) const;
    [[nodiscard]] Transform3D rotatedBy(double angle, double x, double y, double z) const;
    // This transform followed by `other`.
    [[nodiscard]] Transform3D concatenating(const Transform3D& other) const;
    [[nodiscard]] Transform3D inverted() const; // singular: unchanged
};

} // namespace ui
