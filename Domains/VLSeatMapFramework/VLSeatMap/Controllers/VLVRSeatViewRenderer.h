#pragma once
// Draws a section's 360-degree picture on the inside of a sphere around the camera, once per eye, with the
// eye's view and projection: a camera one unit above the sphere's centre, an omnidirectional light at the
// centre and a sphere of radius 2 whose double-sided material carries the picture mirrored horizontally.

#include "UIKit/Core/Image.h"

#include <glm/mat4x4.hpp>

#include <memory>

namespace scn {
class Node;
class Renderer;
class Scene;
class Sphere;
} // namespace scn
namespace stereo {
class Eye;
class GLView;
} // namespace stereo

class VLVRSeatViewRenderer {
public:
    VLVRSeatViewRenderer() = default;

    // The scene and its renderer on the view's GL context (made current).
    void setupRendererWithView(stereo::GLView& view);
    // The head matrix is not read: the head reaches the picture through each eye's view matrix.
    void prepareNewFrameWithHeadViewMatrix(const glm::mat4& headViewMatrix);
    void drawEyeWithEye(const stereo::Eye& eye);
    // The sphere's picture; before set-up it is kept until then.
    void setImage(const std::shared_ptr<ui::Image>& image);

    // Clip distances: the camera takes them at the next set-up, the projection at the next eye.
    [[nodiscard]] float zNear() const { return zNear_; }
    void setZNear(float z) { zNear_ = z; }
    [[nodiscard]] float zFar() const { return zFar_; }
    void setZFar(float z) { zFar_ = z; }
    [[nodiscard]] const std::shared_ptr<scn::Node>& cameraNode() const { return cameraNode_; }
    [[nodiscard]] const std::shared_ptr<scn::Renderer>& renderer() const { return renderer_; }
    [[nodiscard]] const std::shared_ptr<scn::Scene>& scene() const { return scene_; }
    [[nodiscard]] const std::shared_ptr<scn::Sphere>& imageGeometry() const { return imageGeometry_; }
    [[nodiscard]] const glm::mat4& perspectiveMatrix() const { return perspectiveMatrix_; }
    [[nodiscard]] const glm::mat4& cameraMatrix() const { return cameraMatrix_; }
    [[nodiscard]] const glm::mat4& viewMatrix() const { return viewMatrix_; }

private:
    float zNear_ = 0.01f;
    float zFar_ = 15.0f;
    std::shared_ptr<scn::Node> cameraNode_;
    std::shared_ptr<scn::Renderer> renderer_;
    std::shared_ptr<scn::Scene> scene_;
    std::shared_ptr<scn::Sphere> imageGeometry_;
    glm::mat4 perspectiveMatrix_{1.0f};
    glm::mat4 cameraMatrix_{1.0f};
    glm::mat4 viewMatrix_{1.0f};
    std::shared_ptr<ui::Image> pendingImage_;
};
