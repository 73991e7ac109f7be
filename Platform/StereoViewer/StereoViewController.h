#pragma once
// The headset viewer's view controller: its view is a GL view with a fresh OpenGL ES 2.0 context; once the
// view is loaded (before the subclass's viewDidLoad) it hands the view to the renderer delegate, then
// draws frames: the head's matrix, each eye with the viewport and scissor box of its area (left then
// right in stereo mode, each through the lens correction, one monocular eye filling the view otherwise), and
// the end of the frame. Frames are drawn when something changed (appearing, a new size, the head turning,
// requestFrame()), never while paused. Main thread only.

#include "StereoViewer/HeadTracker.h"

#include "UIKit/Controllers/ViewController.h"

#include <memory>
#include <string>

namespace stereo {

class GLView;
class LensCorrection;
class RendererDelegate;

class StereoViewController : public ui::ViewController {
public:
    StereoViewController();
    ~StereoViewController() override;
    [[nodiscard]] std::string className() const override { return "StereoViewController"; }

    [[nodiscard]] std::shared_ptr<RendererDelegate> rendererDelegate() const { return rendererDelegate_.lock(); }
    void setRendererDelegate(const std::shared_ptr<RendererDelegate>& delegate) { rendererDelegate_ = delegate; }
    // Two eye views side by side when on; one monocular view when off.
    [[nodiscard]] bool isVRModeEnabled() const { return vrModeEnabled_; }
    void setVRModeEnabled(bool enabled);
    [[nodiscard]] bool isPaused() const { return paused_; }
    void setPaused(bool paused);

    [[nodiscard]] HeadTracker& headTracker() { return headTracker_; }
    // Turns the head and draws the next frame.
    void setHeadOrientation(double yaw, double pitch);

    // The GL view (loads the view); nullptr before.
    [[nodiscard]] std::shared_ptr<GLView> glView();
    // Why there is no GL context (the view then stays black); empty when there is one.
    [[nodiscard]] const std::string& contextError() const { return contextError_; }

    // Draws one frame now; false when paused, without a context or a size, or without a delegate.
    bool drawFrame();
    // Draws a frame on a later turn of the main run loop (requests in between make one frame).
    void requestFrame();
    [[nodiscard]] long frameCount() const { return frameCount_; }

    // Vertical fields of view of the monocular and of each stereo eye, degrees.
    static constexpr double kMonocularFieldOfView = 60;
    static constexpr double kStereoFieldOfView = 80;
    // Distance between the two eyes, scene units (metres).
    static constexpr double kInterpupillaryDistance = 0.064;

    void loadView() override;
    void viewDidAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    void panned(double dx, double dy);

    std::weak_ptr<RendererDelegate> rendererDelegate_;
    bool vrModeEnabled_ = false;
    bool paused_ = false;
    bool frameRequested_ = false;
    long frameCount_ = 0;
    ui::Size lastSize_;
    HeadTracker headTracker_;
    std::string contextError_;
    std::unique_ptr<LensCorrection> lens_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace stereo
