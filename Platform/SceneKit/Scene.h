#pragma once
// A scene: the root of a node tree.

#include "SceneKit/Node.h"

#include <memory>

namespace scn {

class Scene {
public:
    [[nodiscard]] static std::shared_ptr<Scene> scene() { return std::make_shared<Scene>(); }
    [[nodiscard]] const std::shared_ptr<Node>& rootNode() const { return root_; }

private:
    std::shared_ptr<Node> root_ = Node::node();
};

} // namespace scn
