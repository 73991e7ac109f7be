#include "SceneKit/Node.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace scn {

std::shared_ptr<Node> Node::nodeWithGeometry(std::shared_ptr<Sphere> geometry) {
    auto made = node();
    made->setGeometry(std::move(geometry));
    return made;
}

void Node::setPosition(const glm::vec3& position) {
    transform_[3] = glm::vec4(position, 1.0f);
}

void Node::setRotation(const glm::vec4& axisAngle) {
    const glm::vec3 axis(axisAngle);
    const glm::mat4 rotation =
        glm::length(axis) > 0 ? glm::rotate(glm::mat4(1.0f), axisAngle.w, glm::normalize(axis)) : glm::mat4(1.0f);
    const glm::vec4 translation = transform_[3];
    transform_ = rotation;
    transform_[3] = translation;
}

glm::mat4 Node::worldTransform() const {
    glm::mat4 out = transform_;
    for (auto parent = parent_.lock(); parent; parent = parent->parent_.lock()) {
        out = parent->transform_ * out;
    }
    return out;
}

void Node::addChildNode(const std::shared_ptr<Node>& child) {
    if (!child || child.get() == this) {
        return;
    }
    child->removeFromParentNode();
    child->parent_ = weak_from_this();
    children_.push_back(child);
}

void Node::removeFromParentNode() {
    if (auto parent = parent_.lock()) {
        auto& siblings = parent->children_;
        siblings.erase(
            std::remove_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; }),
            siblings.end());
    }
    parent_.reset();
}

} // namespace scn
