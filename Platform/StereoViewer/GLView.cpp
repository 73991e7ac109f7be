#include "StereoViewer/GLView.h"

#include "GL/Context.h"
#include "UIKit/Controllers/Screen.h"
#include "UIKit/Core/Image.h"
#include "UIKit/Core/Layer.h"

#include <algorithm>
#include <cmath>

namespace stereo {

GLView::GLView(ui::Rect frame, std::shared_ptr<gl::Context> context) : ui::View(frame), context_(std::move(context)) {
    setBackgroundColor(ui::Color::blackColor());
}

GLView::~GLView() {
    // The framebuffer's objects belong to our context, which the view keeps alive.
    if (framebuffer_ && context_) {
        context_->makeCurrent();
    }
    framebuffer_.reset();
}

double GLView::drawableScale() const {
    return std::min(2.0, ui::Screen::mainScreen()->scale());
}

int GLView::drawableWidth() const {
    return static_cast<int>(std::lround(bounds().size.width * drawableScale()));
}

int GLView::drawableHeight() const {
    return static_cast<int>(std::lround(bounds().size.height * drawableScale()));
}

bool GLView::bindDrawable() {
    const int width = drawableWidth();
    const int height = drawableHeight();
    if (!context_ || width <= 0 || height <= 0 || !context_->makeCurrent()) {
        return false;
    }
    if (!framebuffer_ || framebuffer_->width() != width || framebuffer_->height() != height) {
        framebuffer_.reset();
        framebuffer_ = std::make_unique<gl::Framebuffer>(width, height);
    }
    if (!framebuffer_->isComplete()) {
        return false;
    }
    framebuffer_->bind();
    return true;
}

void GLView::present() {
    if (!framebuffer_ || !context_ || !context_->makeCurrent()) {
        return;
    }
    pixels_ = framebuffer_->readPixels();
    auto bitmap = std::make_shared<ui::Image::Bitmap>();
    bitmap->width = pixels_.width;
    bitmap->height = pixels_.height;
    bitmap->stride = pixels_.width * 4;
    bitmap->pixels.resize(pixels_.rgba.size());
    // Opaque ARGB32 words in native order, as the image type keeps them.
    auto* out = reinterpret_cast<std::uint32_t*>(bitmap->pixels.data());
    const std::size_t count = static_cast<std::size_t>(pixels_.width) * pixels_.height;
    for (std::size_t i = 0; i < count; ++i) {
        const auto* p = &pixels_.rgba[i * 4];
        out[i] = 0xff000000u | (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
    }
    layer()->setContents(std::make_shared<ui::Image>(std::move(bitmap), drawableScale()));
}

} // namespace stereo
