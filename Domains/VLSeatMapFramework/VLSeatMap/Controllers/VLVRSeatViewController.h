#pragma once
// The seat view: the headset viewer's controller in stereo (two eyes) or 360-degree (one view) mode, whose
// every drawing call goes to a VLVRSeatViewRenderer. It stops drawing while the application is inactive.

#include "VLSeatMap/Controllers/VLVRSeatViewRenderer.h"

#include "StereoViewer/RendererDelegate.h"
#include "StereoViewer/StereoViewController.h"

#include "Foundation/IO/ObserverToken.h"
#include "UIKit/Core/Image.h"

#include <memory>
#include <string>

class VLVRSeatViewController : public stereo::StereoViewController, public stereo::RendererDelegate {
public:
    // The kit's set-up, itself as renderer delegate, and the application observers.
    [[nodiscard]] static std::shared_ptr<VLVRSeatViewController> init();
    [[nodiscard]] static std::shared_ptr<VLVRSeatViewController>
    initWithVenueImage(std::shared_ptr<ui::Image> venueImage, bool useVR);
    [[nodiscard]] std::string className() const override { return "VLVRSeatViewController"; }

    void viewDidLoad() override;
    void applicationWillResignActive();
    void applicationWillEnterForeground();

    void setupRendererWithView(stereo::GLView& view) override;
    void shutdownRendererWithView(stereo::GLView& view) override {}
    void renderViewDidChangeSize(ui::Size size) override {}
    void prepareNewFrameWithHeadViewMatrix(const glm::mat4& headViewMatrix) override;
    void drawEyeWithEye(const stereo::Eye& eye) override;
    void finishFrameWithViewportRect(ui::Rect viewport) override {}

    [[nodiscard]] const std::shared_ptr<VLVRSeatViewRenderer>& renderer() const { return renderer_; }
    [[nodiscard]] const std::shared_ptr<ui::Image>& venueImage() const { return venueImage_; }

private:
    std::shared_ptr<VLVRSeatViewRenderer> renderer_;
    std::shared_ptr<ui::Image> venueImage_;
    ns::ObserverToken resignActive_;
    ns::ObserverToken enterForeground_;
};
