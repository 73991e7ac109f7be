#pragma once
// A scene camera: clip distances and field of view, or a projection given outright.

#include <glm/mat4x4.hpp>

#include <memory>
#include <optional>

namespace scn {

class Camera {
public:
    [[nodiscard]] static std::shared_ptr<Camera> camera() { return std::make_shared<Camera>(); }

    [[nodiscard]] double zNear() const { return zNear_; }
    void setZNear(double z) { zNear_ = z; }
    [[nodiscard]] double zFar() const { return zFar_; }
    void setZFar(double z) { zFar_ = z; }
    // Vertical, in degrees.
    [[nodiscard]] double fieldOfView() const { return fieldOfView_; }
    void setFieldOfView(double degrees) { fieldOfView_ = degrees; }
    // Once set, used as it stands instead of one made from the values above.
    [[nodiscard]] const std::optional<glm::mat4>& projectionTransform() const { return projection_; }
    void setProjectionTransform(const glm::mat4& projection) { projection_ = projection; }

private:
    double zNear_ = 1;
    double zFar_ = 100;
    double fieldOfView_ = 60;
    std::optional<glm::mat4> projection_;
};

} // namespace scn
