#include "VLSeatMap/Controllers/VLVRSeatViewController.h"

#include "StereoViewer/GLView.h"

#include "GL/Context.h"

#include "Foundation/IO/NotificationCenter.h"
#include "UIKit/Controllers/Application.h"

std::shared_ptr<VLVRSeatViewController> VLVRSeatViewController::init() {
    auto controller = std::make_shared<VLVRSeatViewController>();
    controller->setRendererDelegate(controller);
    std::weak_ptr<VLVRSeatViewController> weak = controller;
    const auto center = ns::NotificationCenter::defaultCenter();
    controller->resignActive_ = center->addObserverForName(ui::UIApplicationWillResignActiveNotification, nullptr,
                                                           nullptr, [weak](const ns::Notification&) {
                                                               if (auto self = weak.lock()) {
                                                                   self->applicationWillResignActive();
                                                               }
                                                           });
    controller->enterForeground_ = center->addObserverForName(ui::UIApplicationWillEnterForegroundNotification, nullptr,
                                                              nullptr, [weak](const ns::Notification&) {
                                                                  if (auto self = weak.lock()) {
                                                                      self->applicationWillEnterForeground();
                                                                  }
                                                              });
    return controller;
}

std::shared_ptr<VLVRSeatViewController>
VLVRSeatViewController::initWithVenueImage(std::shared_ptr<ui::Image> venueImage, bool useVR) {
    auto controller = init();
    controller->venueImage_ = std::move(venueImage);
    controller->setVRModeEnabled(useVR);
    return controller;
}

void VLVRSeatViewController::viewDidLoad() {
    stereo::StereoViewController::viewDidLoad();
    if (venueImage_ && renderer_) {
        renderer_->setImage(venueImage_);
    }
}

void VLVRSeatViewController::applicationWillResignActive() {
    setPaused(true);
    if (auto view = glView(); view && view->context()) {
        view->context()->finish();
    }
}

void VLVRSeatViewController::applicationWillEnterForeground() {
    setPaused(false);
}

void VLVRSeatViewController::setupRendererWithView(stereo::GLView& view) {
    renderer_ = std::make_shared<VLVRSeatViewRenderer>();
    renderer_->setupRendererWithView(view);
}

void VLVRSeatViewController::prepareNewFrameWithHeadViewMatrix(const glm::mat4& headViewMatrix) {
    if (renderer_) {
        renderer_->prepareNewFrameWithHeadViewMatrix(headViewMatrix);
    }
}

void VLVRSeatViewController::drawEyeWithEye(const stereo::Eye& eye) {
    if (renderer_) {
        renderer_->drawEyeWithEye(eye);
    }
}
