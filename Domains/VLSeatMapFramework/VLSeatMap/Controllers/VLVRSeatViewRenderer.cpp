#include "VLSeatMap/Controllers/VLVRSeatViewRenderer.h"

#include "SceneKit/Renderer.h"
#include "StereoViewer/Eye.h"
#include "StereoViewer/GLView.h"

#include "GL/Context.h"

#include <GLES2/gl2.h>

#include <glm/gtc/matrix_transform.hpp>

#include <numbers>

void VLVRSeatViewRenderer::setupRendererWithView(stereo::GLView& view) {
    const auto& context = view.context();
    if (!context || !context->makeCurrent()) {
        return;
    }
    glEnable(GL_DEPTH_TEST);
    glClearColor(0.2f, 0.2f, 0.2f, 0.5f);

    scene_ = scn::Scene::scene();
    scene_->rootNode()->setTransform(glm::mat4(1.0f));

    cameraNode_ = scn::Node::node();
    cameraNode_->setCamera(scn::Camera::camera());
    cameraNode_->camera()->setZNear(zNear_);
    cameraNode_->camera()->setZFar(zFar_);
    cameraNode_->setPosition({0, 0, 0});
    cameraNode_->setTransform(glm::mat4(1.0f));

    auto holder = scn::Node::node();
    holder->addChildNode(cameraNode_);
    holder->setPosition({0, 1, 0});
    scene_->rootNode()->addChildNode(holder);

    auto light = scn::Node::node();
    light->setLight(scn::Light::light(scn::LightType::Omni));
    light->setPosition({0, 0, 0});
    scene_->rootNode()->addChildNode(light);

    imageGeometry_ = scn::Sphere::sphereWithRadius(2);
    auto& material = *imageGeometry_->firstMaterial();
    material.diffuse().contentsTransform = glm::scale(glm::mat4(1.0f), glm::vec3(-1, 1, 1));
    material.diffuse().wrapS = scn::WrapMode::Repeat;
    material.setDoubleSided(true);
    auto sphere = scn::Node::nodeWithGeometry(imageGeometry_);
    sphere->setRotation({0, 1, 0, std::numbers::pi_v<float>});
    scene_->rootNode()->addChildNode(sphere);

    renderer_ = scn::Renderer::rendererWithContext(context);
    renderer_->setScene(scene_);
    if (pendingImage_) {
        setImage(std::exchange(pendingImage_, nullptr));
    }
}

void VLVRSeatViewRenderer::prepareNewFrameWithHeadViewMatrix(const glm::mat4&) {
    cameraMatrix_ = glm::lookAt(glm::vec3(0, 0, 0), glm::vec3(0, 0, -1), glm::vec3(0, 1, 0));
}

void VLVRSeatViewRenderer::drawEyeWithEye(const stereo::Eye& eye) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    viewMatrix_ = eye.eyeViewMatrix() * cameraMatrix_;
    perspectiveMatrix_ = eye.perspectiveMatrixWithZNear(zNear_, zFar_);
    if (!cameraNode_ || !renderer_) {
        return;
    }
    // The camera's placement is the inverse of the view. For the head's turn alone that is its transpose;
    // the eye's sideways offset needs the true inverse, or the two eyes would not move apart.
    cameraNode_->setTransform(glm::inverse(viewMatrix_));
    cameraNode_->camera()->setProjectionTransform(perspectiveMatrix_);
    renderer_->render();
}

void VLVRSeatViewRenderer::setImage(const std::shared_ptr<ui::Image>& image) {
    if (!imageGeometry_) {
        pendingImage_ = image;
        return;
    }
    imageGeometry_->firstMaterial()->diffuse().image = image;
}
