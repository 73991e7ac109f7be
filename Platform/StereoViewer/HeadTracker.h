#pragma once
// Where the head looks, as yaw (turning left and right) and pitch (up and down) in radians. On a phone the
// motion sensors move it; here dragging the seat view does (the view follows the finger), and tests set it.

#include <glm/mat4x4.hpp>

namespace stereo {

class HeadTracker {
public:
    // Positive yaw turns to the left, positive pitch looks up; pitch stays within ±85 degrees.
    void setOrientation(double yaw, double pitch);
    [[nodiscard]] double yaw() const { return yaw_; }
    [[nodiscard]] double pitch() const { return pitch_; }
    // A drag of (dx, dy) points on a view `width` points wide: the picture follows the finger, a full
    // width turning the head by the horizontal field of view.
    void dragBy(double dx, double dy, double width, double horizontalFieldOfView);
    // The head's view matrix: world to head space.
    [[nodiscard]] glm::mat4 headViewMatrix() const;

private:
    double yaw_ = 0;
    double pitch_ = 0;
};

} // namespace stereo
