#include "StereoViewer/LensCorrection.h"

#include "GL/Framebuffer.h"
#include "GL/Program.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace stereo {
namespace {

constexpr const char* kVertexShader = R"(
attribute vec2 position;
varying vec2 lens;
void main() {
    lens = position;
    gl_Position = vec4(position, 0.0, 1.0);
}
)";

// `lens` runs over -1..1 across the area; `scale` makes the radius 1 at the middle of the nearer edge, so
// the lens is round whatever the area's aspect.
constexpr const char* kFragmentShader = R"(
precision mediump float;
varying vec2 lens;
uniform sampler2D picture;
uniform vec2 scale;
uniform vec2 coefficients;
void main() {
    vec2 p = lens * scale;
    float r2 = dot(p, p);
    vec2 source = p * (1.0 + coefficients.x * r2 + coefficients.y * r2 * r2) / scale;
    if (abs(source.x) > 1.0 || abs(source.y) > 1.0) {
        gl_FragColor = vec4(0.0, 0.0, 0.0, 1.0);
        return;
    }
    float vignette = clamp((1.0 - max(abs(source.x), abs(source.y))) / 0.04, 0.0, 1.0);
    vec3 colour = texture2D(picture, source * 0.5 + 0.5).rgb * vignette;
    gl_FragColor = vec4(colour, 1.0);
}
)";

} // namespace

LensCorrection::LensCorrection() = default;
LensCorrection::~LensCorrection() = default;

bool LensCorrection::prepareProgram() {
    if (!program_ && !programFailed_) {
        std::string error;
        program_ = std::make_unique<gl::Program>(kVertexShader, kFragmentShader, &error);
        if (!program_->isValid()) {
            std::fprintf(stderr, "stereo: lens correction unavailable: %s\n", error.c_str());
            program_.reset();
            programFailed_ = true;
        }
    }
    return program_ != nullptr;
}

bool LensCorrection::beginEye(int width, int height) {
    if (width <= 0 || height <= 0 || !prepareProgram()) {
        return false;
    }
    if (!buffer_ || buffer_->width() != width || buffer_->height() != height) {
        buffer_.reset();
        buffer_ = std::make_unique<gl::Framebuffer>(width, height);
    }
    if (!buffer_->isComplete()) {
        buffer_.reset();
        return false;
    }
    buffer_->bind();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return true;
}

void LensCorrection::finishEye(ui::Rect area) {
    if (!buffer_ || !program_) {
        return;
    }
    const auto x = static_cast<GLint>(area.origin.x);
    const auto y = static_cast<GLint>(area.origin.y);
    const auto w = static_cast<GLsizei>(area.size.width);
    const auto h = static_cast<GLsizei>(area.size.height);
    glViewport(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    program_->use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, buffer_->colourTexture());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glUniform1i(program_->uniform("picture"), 0);
    const float shorter = static_cast<float>(std::min(area.size.width, area.size.height));
    glUniform2f(program_->uniform("scale"), static_cast<float>(area.size.width) / shorter,
                static_cast<float>(area.size.height) / shorter);
    glUniform2f(program_->uniform("coefficients"), static_cast<float>(kK1), static_cast<float>(kK2));
    static constexpr GLfloat quad[] = {-1, -1, 1, -1, -1, 1, 1, 1};
    const GLint position = program_->attribute("position");
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glEnableVertexAttribArray(static_cast<GLuint>(position));
    glVertexAttribPointer(static_cast<GLuint>(position), 2, GL_FLOAT, GL_FALSE, 0, quad);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glDisableVertexAttribArray(static_cast<GLuint>(position));
    glDisable(GL_SCISSOR_TEST);
}

} // namespace stereo
