#include "SeatViewTestSupport.h"

#include "StereoViewer/Eye.h"
#include "StereoViewer/GLView.h"
#include "StereoViewer/LensCorrection.h"
#include "StereoViewer/RendererDelegate.h"
#include "StereoViewer/StereoViewController.h"

#include "UIKit/Core/Layer.h"

#include <GLES2/gl2.h>

using namespace seatviewtest;

namespace {

struct Recorder : stereo::RendererDelegate {
    std::vector<std::string> calls;
    bool viewDidLoadSeen = false;
    void setupRendererWithView(stereo::GLView& view) override {
        calls.push_back(view.context() && view.context()->isCurrent() ? "setup (context current)" : "setup");
    }
    void shutdownRendererWithView(stereo::GLView&) override { calls.push_back("shutdown"); }
    void renderViewDidChangeSize(ui::Size size) override { calls.push_back("size " + size.description()); }
    void prepareNewFrameWithHeadViewMatrix(const glm::mat4&) override { calls.push_back("frame"); }
    void drawEyeWithEye(const stereo::Eye& eye) override {
        const char* names[] = {"monocular", "left", "right"};
        calls.push_back(std::string("eye ") + names[static_cast<int>(eye.type())] + " " + eye.viewport().description());
    }
    void finishFrameWithViewportRect(ui::Rect viewport) override {
        calls.push_back("finish " + viewport.description());
    }
};

class Viewer : public stereo::StereoViewController {
public:
    std::shared_ptr<Recorder> recorder;
    std::vector<std::string> seenAtViewDidLoad;
    void viewDidLoad() override { seenAtViewDidLoad = recorder->calls; }
};

class StereoViewControllerTest : public SeatViewTest {};

} // namespace

TEST_F(StereoViewControllerTest, EyesPerFrameInEachMode) {
    auto recorder = std::make_shared<Recorder>();
    auto viewer = std::make_shared<Viewer>();
    viewer->recorder = recorder;
    viewer->setRendererDelegate(recorder);
    viewer->loadViewIfNeeded();
    ASSERT_TRUE(viewer->contextError().empty()) << viewer->contextError();
    EXPECT_EQ(viewer->seenAtViewDidLoad, std::vector<std::string>{"setup (context current)"})
        << "the delegate is set up before the subclass's own view loading";
    viewer->view()->setFrame({0, 0, 100, 50});

    recorder->calls.clear();
    ASSERT_TRUE(viewer->drawFrame());
    EXPECT_EQ(recorder->calls,
              (std::vector<std::string>{"frame", "eye monocular {{0, 0}, {200, 100}}", "finish {{0, 0}, {200, 100}}"}));

    viewer->setVRModeEnabled(true);
    recorder->calls.clear();
    ASSERT_TRUE(viewer->drawFrame());
    EXPECT_EQ(recorder->calls,
              (std::vector<std::string>{"frame", "eye left {{0, 0}, {99, 100}}", "eye right {{101, 0}, {99, 100}}",
                                        "finish {{0, 0}, {200, 100}}"}));

    viewer->setPaused(true);
    recorder->calls.clear();
    EXPECT_FALSE(viewer->drawFrame());
    EXPECT_TRUE(recorder->calls.empty());
}

TEST_F(StereoViewControllerTest, DraggingTurnsTheHeadAndDrawsAgain) {
    auto recorder = std::make_shared<Recorder>();
    auto viewer = std::make_shared<Viewer>();
    viewer->recorder = recorder;
    viewer->setRendererDelegate(recorder);
    viewer->loadViewIfNeeded();
    viewer->view()->setFrame({0, 0, 100, 50});
    const long frames = viewer->frameCount();
    viewer->headTracker().dragBy(50, 0, 100, 1.0);
    EXPECT_NEAR(viewer->headTracker().yaw(), 0.5, 1e-9) << "half the width turns half the field of view";
    viewer->headTracker().dragBy(0, 1e6, 100, 1.0);
    EXPECT_LT(viewer->headTracker().pitch(), 1.49) << "the head never looks past straight up";
    viewer->setHeadOrientation(0.2, 0.1);
    EXPECT_TRUE(waitFor([&] { return viewer->frameCount() > frames; }, 2));
    EXPECT_NE(viewer->glView()->layer()->contents(), nullptr) << "the frame is shown as the view's picture";
}

namespace {

// Paints each eye green with a red band over its outer tenth on the right.
struct Painter : Recorder {
    void drawEyeWithEye(const stereo::Eye&) override {
        GLint viewport[4];
        glGetIntegerv(GL_VIEWPORT, viewport);
        glClearColor(0, 1, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_SCISSOR_TEST);
        glScissor(viewport[0] + viewport[2] * 9 / 10, viewport[1], viewport[2] - viewport[2] * 9 / 10, viewport[3]);
        glClearColor(1, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    }
};

// The first column from `from` rightwards whose pixel is mostly red; -1 when none is.
int firstRedColumn(const gl::Pixels& pixels, int row, int from, int to) {
    for (int x = from; x < to; ++x) {
        const auto p = pixels.at(x, row);
        if (p.r > 128 && p.g < 128) {
            return x;
        }
    }
    return -1;
}

} // namespace

TEST_F(StereoViewControllerTest, EachStereoEyeIsSeenThroughTheLensCorrection) {
    auto painter = std::make_shared<Painter>();
    auto viewer = std::make_shared<Viewer>();
    viewer->recorder = std::make_shared<Recorder>();
    viewer->setRendererDelegate(painter);
    viewer->loadViewIfNeeded();
    ASSERT_TRUE(viewer->contextError().empty()) << viewer->contextError();
    viewer->view()->setFrame({0, 0, 300, 150});

    ASSERT_TRUE(viewer->drawFrame());
    const gl::Pixels mono = viewer->glView()->pixels();
    const int row = mono.height / 2;
    EXPECT_EQ(firstRedColumn(mono, row, 0, mono.width), mono.width * 9 / 10) << "the monocular eye is drawn as is";

    viewer->setVRModeEnabled(true);
    ASSERT_TRUE(viewer->drawFrame());
    const gl::Pixels& both = viewer->glView()->pixels();
    const int half = both.width / 2;
    for (const int start : {0, half + 1}) {
        const int width = half - 1;
        const int band = firstRedColumn(both, row, start + width / 2, start + width);
        ASSERT_GT(band, 0);
        // The lens shows what lies at 0.8 of the half-width at about 0.69 of it, pulled towards the centre.
        const double drawnAt = (band - start - width / 2.0) / (width / 2.0);
        EXPECT_NEAR(drawnAt, 0.69, 0.03) << "eye from column " << start;
        EXPECT_NEAR(stereo::LensCorrection::sourceRadius(drawnAt), 0.8, 0.04);
        const auto centre = both.at(start + width / 2, row);
        EXPECT_GT(centre.g, 200) << "the lens centre shows the picture";
        EXPECT_EQ(both.at(start + 1, 1), (gl::Pixels::RGBA{0, 0, 0, 255})) << "outside the lens stays black";
    }
}
