#pragma once
// A view drawn with OpenGL ES: it owns a GL context (with a depth buffer) and an offscreen framebuffer of
// its size in pixels; after a frame, present() reads the pixels back and shows them as the view's
// contents, so screenshots and the window host see what GL drew. Main thread only.

#include "GL/Framebuffer.h"
#include "UIKit/Core/View.h"

#include <memory>
#include <string>

namespace gl {
class Context;
}

namespace stereo {

class GLView : public ui::View {
public:
    // `context` may be null (no GL here): the view then stays its background colour.
    GLView(ui::Rect frame, std::shared_ptr<gl::Context> context);
    ~GLView() override;
    [[nodiscard]] std::string className() const override { return "GLKView"; }

    [[nodiscard]] const std::shared_ptr<gl::Context>& context() const { return context_; }
    // Pixels per point of the drawable (the screen's scale, at most 2 to keep read-back cheap).
    [[nodiscard]] double drawableScale() const;
    [[nodiscard]] int drawableWidth() const;
    [[nodiscard]] int drawableHeight() const;
    // Makes the context current and binds a framebuffer of the view's size; false when there is no
    // context or the size is empty.
    bool bindDrawable();
    // Reads the drawn pixels back and shows them.
    void present();
    // The last presented picture (empty before the first).
    [[nodiscard]] const gl::Pixels& pixels() const { return pixels_; }

private:
    std::shared_ptr<gl::Context> context_;
    std::unique_ptr<gl::Framebuffer> framebuffer_;
    gl::Pixels pixels_;
};

} // namespace stereo
