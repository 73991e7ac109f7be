#pragma once
// A node of a scene: a transform relative to its parent (position, rotation or the whole matrix), child
// nodes and what it carries (camera, light, sphere).

#include "SceneKit/Camera.h"
#include "SceneKit/Light.h"
#include "SceneKit/Sphere.h"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <vector>

namespace scn {

class Node : public std::enable_shared_from_this<Node> {
public:
    [[nodiscard]] static std::shared_ptr<Node> node() { return std::make_shared<Node>(); }
    [[nodiscard]] static std::shared_ptr<Node> nodeWithGeometry(std::shared_ptr<Sphere> geometry);

    [[nodiscard]] const glm::mat4& transform() const { return transform_; }
    void setTransform(const glm::mat4& transform) { transform_ = transform; }
    [[nodiscard]] glm::vec3 position() const { return glm::vec3(transform_[3]); }
    // Keeps the rotation part.
    void setPosition(const glm::vec3& position);
    // Axis (x, y, z) and angle (w) in radians; keeps the position.
    void setRotation(const glm::vec4& axisAngle);
    // The transform from this node's space to the scene's.
    [[nodiscard]] glm::mat4 worldTransform() const;

    void addChildNode(const std::shared_ptr<Node>& child);
    void removeFromParentNode();
    [[nodiscard]] const std::vector<std::shared_ptr<Node>>& childNodes() const { return children_; }
    [[nodiscard]] std::shared_ptr<Node> parentNode() const { return parent_.lock(); }

    [[nodiscard]] const std::shared_ptr<Camera>& camera() const { return camera_; }
    void setCamera(std::shared_ptr<Camera> camera) { camera_ = std::move(camera); }
    [[nodiscard]] const std::shared_ptr<Light>& light() const { return light_; }
    void setLight(std::shared_ptr<Light> light) { light_ = std::move(light); }
    [[nodiscard]] const std::shared_ptr<Sphere>& geometry() const { return geometry_; }
    void setGeometry(std::shared_ptr<Sphere> geometry) { geometry_ = std::move(geometry); }

private:
    glm::mat4 transform_{1.0f};
    std::weak_ptr<Node> parent_;
    std::vector<std::shared_ptr<Node>> children_;
    std::shared_ptr<Camera> camera_;
    std::shared_ptr<Light> light_;
    std::shared_ptr<Sphere> geometry_;
};

} // namespace scn
