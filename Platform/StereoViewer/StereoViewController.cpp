#include "StereoViewer/StereoViewController.h"

#include "StereoViewer/Eye.h"
#include "StereoViewer/GLView.h"
#include "StereoViewer/LensCorrection.h"
#include "StereoViewer/RendererDelegate.h"

#include "GL/Context.h"

#include "Foundation/Dispatch/DispatchQueue.h"
#include "UIKit/Controllers/PanGestureRecognizer.h"
#include "UIKit/Controllers/Screen.h"

#include <GLES2/gl2.h>

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <cstdio>
#include <numbers>

namespace stereo {

StereoViewController::StereoViewController() = default;

StereoViewController::~StereoViewController() {
    auto view = std::dynamic_pointer_cast<GLView>(viewIfLoaded());
    if (auto delegate = rendererDelegate(); delegate && view && view->context()) {
        delegate->shutdownRendererWithView(*view);
    }
    // The lens pass's GL objects belong to the view's context.
    if (lens_ && view && view->context() && view->context()->makeCurrent()) {
        lens_.reset();
    }
}

void StereoViewController::setVRModeEnabled(bool enabled) {
    vrModeEnabled_ = enabled;
    requestFrame();
}

void StereoViewController::setPaused(bool paused) {
    paused_ = paused;
    if (!paused) {
        requestFrame();
    }
}

void StereoViewController::setHeadOrientation(double yaw, double pitch) {
    headTracker_.setOrientation(yaw, pitch);
    requestFrame();
}

std::shared_ptr<GLView> StereoViewController::glView() {
    return std::dynamic_pointer_cast<GLView>(viewIfLoaded());
}

void StereoViewController::loadView() {
    auto context = gl::Context::create(&contextError_);
    if (!context) {
        std::fprintf(stderr, "stereo: %s\n", contextError_.c_str());
    }
    auto view = std::make_shared<GLView>(ui::Screen::mainScreen()->bounds(), context);
    view->setAutoresizingMask(ui::ViewAutoresizingFlexibleWidth | ui::ViewAutoresizingFlexibleHeight);
    auto pan = std::make_shared<ui::PanGestureRecognizer>();
    pan->addTarget([this, alive = std::weak_ptr<int>(alive_)](ui::GestureRecognizer& recognizer) {
        if (alive.expired()) {
            return;
        }
        auto& drag = static_cast<ui::PanGestureRecognizer&>(recognizer);
        const auto moved = drag.translationInView(glView());
        drag.setTranslation({0, 0}, glView());
        panned(moved.x, moved.y);
    });
    view->addGestureRecognizer(pan);
    setView(view);
    if (auto delegate = rendererDelegate(); delegate && context) {
        delegate->setupRendererWithView(*view);
    }
}

void StereoViewController::panned(double dx, double dy) {
    auto view = glView();
    if (!view) {
        return;
    }
    const double eyeWidth = vrModeEnabled_ ? view->bounds().size.width / 2 : view->bounds().size.width;
    const double aspect = view->bounds().size.height > 0 ? eyeWidth / view->bounds().size.height : 1;
    const double fovY = (vrModeEnabled_ ? kStereoFieldOfView : kMonocularFieldOfView) * std::numbers::pi / 180;
    const double fovX = 2 * std::atan(std::tan(fovY / 2) * aspect);
    headTracker_.dragBy(dx, dy, eyeWidth, fovX);
    requestFrame();
}

void StereoViewController::viewDidAppear(bool animated) {
    ui::ViewController::viewDidAppear(animated);
    requestFrame();
}

void StereoViewController::viewDidLayoutSubviews() {
    auto view = glView();
    if (!view) {
        return;
    }
    const auto size = view->bounds().size;
    if (size != lastSize_) {
        lastSize_ = size;
        if (auto delegate = rendererDelegate(); delegate && view->context()) {
            delegate->renderViewDidChangeSize(size);
        }
        requestFrame();
    }
}

void StereoViewController::requestFrame() {
    if (frameRequested_ || !isViewLoaded()) {
        return;
    }
    frameRequested_ = true;
    ns::DispatchQueue::main()->async([this, alive = std::weak_ptr<int>(alive_)] {
        if (alive.expired()) {
            return;
        }
        frameRequested_ = false;
        drawFrame();
    });
}

bool StereoViewController::drawFrame() {
    auto view = glView();
    auto delegate = rendererDelegate();
    if (paused_ || !view || !delegate || !view->bindDrawable()) {
        return false;
    }
    const int width = view->drawableWidth();
    const int height = view->drawableHeight();
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const glm::mat4 head = headTracker_.headViewMatrix();
    delegate->prepareNewFrameWithHeadViewMatrix(head);
    const auto drawEye = [&](EyeType type, ui::Rect area, double offset, double fieldOfView) {
        // The eye sits `offset` to the right of the head's centre, so the world moves the other way.
        const glm::mat4 eyeView = glm::translate(glm::mat4(1.0f), glm::vec3(static_cast<float>(-offset), 0, 0)) * head;
        const auto x = static_cast<GLint>(area.origin.x);
        const auto y = static_cast<GLint>(area.origin.y);
        const auto w = static_cast<GLsizei>(area.size.width);
        const auto h = static_cast<GLsizei>(area.size.height);
        const Eye eye(type, eyeView, fieldOfView, area);
        if (type != EyeType::Monocular) {
            // Through the lens: the eye draws into a buffer of its own, which is then drawn distorted.
            if (!lens_) {
                lens_ = std::make_unique<LensCorrection>();
            }
            if (lens_->beginEye(w, h)) {
                delegate->drawEyeWithEye(eye);
                view->bindDrawable();
                lens_->finishEye(area);
                return;
            }
        }
        glViewport(x, y, w, h);
        glEnable(GL_SCISSOR_TEST);
        glScissor(x, y, w, h);
        delegate->drawEyeWithEye(eye);
        glDisable(GL_SCISSOR_TEST);
    };
    if (vrModeEnabled_) {
        const double half = std::floor(width / 2.0);
        // A thin dark gap between the two lenses' halves.
        const double gap = 2;
        drawEye(EyeType::Left, {0, 0, half - gap / 2, static_cast<double>(height)}, -kInterpupillaryDistance / 2,
                kStereoFieldOfView);
        drawEye(EyeType::Right, {half + gap / 2, 0, width - half - gap / 2, static_cast<double>(height)},
                kInterpupillaryDistance / 2, kStereoFieldOfView);
    } else {
        drawEye(EyeType::Monocular, {0, 0, static_cast<double>(width), static_cast<double>(height)}, 0,
                kMonocularFieldOfView);
    }
    glViewport(0, 0, width, height);
    delegate->finishFrameWithViewportRect({0, 0, static_cast<double>(width), static_cast<double>(height)});
    view->present();
    ++frameCount_;
    return true;
}

} // namespace stereo
