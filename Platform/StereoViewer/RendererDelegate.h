#pragma once
// What the stereo view controller asks of the code that draws: set-up and shut-down with the GL view, a
// size change, then per frame the head's matrix, each eye in turn, and the end of the frame.

#include "UIKit/Core/Geometry.h"

#include <glm/mat4x4.hpp>

namespace stereo {

class Eye;
class GLView;

class RendererDelegate {
public:
    virtual ~RendererDelegate() = default;
    virtual void setupRendererWithView(GLView& view) = 0;
    virtual void shutdownRendererWithView(GLView& view) = 0;
    virtual void renderViewDidChangeSize(ui::Size size) = 0;
    virtual void prepareNewFrameWithHeadViewMatrix(const glm::mat4& headViewMatrix) = 0;
    virtual void drawEyeWithEye(const Eye& eye) = 0;
    virtual void finishFrameWithViewportRect(ui::Rect viewport) = 0;
};

} // namespace stereo
