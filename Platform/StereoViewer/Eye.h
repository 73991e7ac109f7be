#pragma once
// One eye of a frame: which one, its view matrix (the head's view with the eye's offset from the head's
// centre; the head's alone for the monocular eye), its projection and its area of the drawable in pixels.

#include "UIKit/Core/Geometry.h"

#include <glm/mat4x4.hpp>

namespace stereo {

enum class EyeType { Monocular, Left, Right };

class Eye {
public:
    Eye(EyeType type, const glm::mat4& eyeViewMatrix, double fieldOfView, ui::Rect viewport)
        : type_(type), eyeViewMatrix_(eyeViewMatrix), fieldOfView_(fieldOfView), viewport_(viewport) {}

    [[nodiscard]] EyeType type() const { return type_; }
    [[nodiscard]] const glm::mat4& eyeViewMatrix() const { return eyeViewMatrix_; }
    // The eye's perspective for the two clip distances (its field of view, the aspect of its area).
    [[nodiscard]] glm::mat4 perspectiveMatrixWithZNear(float zNear, float zFar) const;
    // Vertical field of view, degrees.
    [[nodiscard]] double fieldOfView() const { return fieldOfView_; }
    // Pixels of the drawable, origin at the bottom left as GL counts them.
    [[nodiscard]] ui::Rect viewport() const { return viewport_; }

private:
    EyeType type_;
    glm::mat4 eyeViewMatrix_;
    double fieldOfView_;
    ui::Rect viewport_;
};

} // namespace stereo
