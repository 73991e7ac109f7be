#include "StereoViewer/HeadTracker.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace stereo {

void HeadTracker::setOrientation(double yaw, double pitch) {
    constexpr double limit = 85.0 * std::numbers::pi / 180.0;
    yaw_ = std::remainder(yaw, 2 * std::numbers::pi);
    pitch_ = std::clamp(pitch, -limit, limit);
}

void HeadTracker::dragBy(double dx, double dy, double width, double horizontalFieldOfView) {
    if (width <= 0) {
        return;
    }
    const double perPoint = horizontalFieldOfView / width;
    setOrientation(yaw_ + dx * perPoint, pitch_ + dy * perPoint);
}

glm::mat4 HeadTracker::headViewMatrix() const {
    // The inverse of the head's turn: yaw about Y, then pitch about the turned X axis.
    const glm::mat4 pitch = glm::rotate(glm::mat4(1.0f), static_cast<float>(-pitch_), glm::vec3(1, 0, 0));
    return glm::rotate(pitch, static_cast<float>(-yaw_), glm::vec3(0, 1, 0));
}

} // namespace stereo
