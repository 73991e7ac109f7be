#pragma once
// Draws a scene into the framebuffer and viewport that are current on a GL context: from the point of view
// (the first node with a camera, unless set), lit by its omnidirectional lights, each sphere with its
// material. GL objects (programs, meshes, textures) are made on first use and kept until the renderer goes.

#include "SceneKit/Scene.h"

#include <memory>
#include <string>

namespace gl {
class Context;
}

namespace scn {

class Renderer {
public:
    // The context must stay alive as long as the renderer; options are not used.
    [[nodiscard]] static std::shared_ptr<Renderer> rendererWithContext(std::shared_ptr<gl::Context> context);
    explicit Renderer(std::shared_ptr<gl::Context> context);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    [[nodiscard]] const std::shared_ptr<Scene>& scene() const { return scene_; }
    void setScene(std::shared_ptr<Scene> scene) { scene_ = std::move(scene); }
    [[nodiscard]] std::shared_ptr<Node> pointOfView() const;
    void setPointOfView(std::shared_ptr<Node> node) { pointOfView_ = std::move(node); }

    // Draws into the current framebuffer and viewport (nothing without a scene or a camera); false with
    // the reason in lastError() when the shaders did not build.
    bool render();
    [[nodiscard]] const std::string& lastError() const { return lastError_; }

private:
    struct Resources;
    std::shared_ptr<gl::Context> context_;
    std::shared_ptr<Scene> scene_;
    std::shared_ptr<Node> pointOfView_;
    std::unique_ptr<Resources> resources_;
    std::string lastError_;
};

} // namespace scn
