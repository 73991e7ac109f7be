#include "SeatViewTestSupport.h"

#include "VLSeatMap/Controllers/VLVRSeatViewController.h"

#include "SceneKit/Renderer.h"
#include "StereoViewer/Eye.h"
#include "StereoViewer/GLView.h"

#include "Foundation/IO/NotificationCenter.h"
#include "UIKit/Controllers/Application.h"
#include "UIKit/Core/Layer.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <cstdlib>
#include <numbers>

using namespace seatviewtest;

namespace {

// Four vertical bands around the panorama: red, green, blue, yellow (u = 0.5, straight ahead, lies between
// green and blue).
std::shared_ptr<ui::Image> bandedPanorama() {
    auto bitmap = std::make_shared<ui::Image::Bitmap>();
    bitmap->width = 256;
    bitmap->height = 128;
    bitmap->stride = 256 * 4;
    bitmap->pixels.resize(static_cast<std::size_t>(bitmap->stride) * bitmap->height);
    const std::uint32_t bands[] = {0xffff0000, 0xff00ff00, 0xff0000ff, 0xffffff00};
    auto* words = reinterpret_cast<std::uint32_t*>(bitmap->pixels.data());
    for (int y = 0; y < bitmap->height; ++y) {
        for (int x = 0; x < bitmap->width; ++x) {
            words[y * bitmap->width + x] = bands[x * 4 / bitmap->width];
        }
    }
    return std::make_shared<ui::Image>(std::move(bitmap), 1.0);
}

enum class Band { Red, Green, Blue, Yellow, Other };

Band bandOf(gl::Pixels::RGBA p) {
    const bool r = p.r > 128, g = p.g > 128, b = p.b > 128;
    if (r && g && !b)
        return Band::Yellow;
    if (r && !g && !b)
        return Band::Red;
    if (!r && g && !b)
        return Band::Green;
    if (!r && !g && b)
        return Band::Blue;
    return Band::Other;
}

// The first column in [from, to) of the row whose band is `band`, scanning from `from`; -1 when none.
int firstColumnOf(const gl::Pixels& pixels, int row, int from, int to, Band band) {
    for (int x = from; x < to; ++x) {
        if (bandOf(pixels.at(x, row)) == band) {
            return x;
        }
    }
    return -1;
}

class VLVRSeatViewRendererTest : public SeatViewTest {
protected:
    std::shared_ptr<VLVRSeatViewController> show(std::shared_ptr<ui::Image> image, bool stereo) {
        auto seat = VLVRSeatViewController::initWithVenueImage(std::move(image), stereo);
        seat->loadViewIfNeeded();
        EXPECT_TRUE(seat->contextError().empty()) << "no OpenGL ES context for the seat view: " << seat->contextError();
        seat->view()->setFrame({0, 0, 400, 200});
        return seat;
    }
};

} // namespace

TEST_F(VLVRSeatViewRendererTest, ContextRendersOffscreenWithoutADisplay) {
    const auto context = requireGL();
    ASSERT_TRUE(context);
    EXPECT_NE(context->versionString().find("OpenGL ES"), std::string::npos) << context->versionString();
}

TEST_F(VLVRSeatViewRendererTest, FreshRendererAndItsScene) {
    auto seat = show(nullptr, false);
    const auto& renderer = seat->renderer();
    ASSERT_TRUE(renderer);
    EXPECT_FLOAT_EQ(renderer->zNear(), 0.01f);
    EXPECT_FLOAT_EQ(renderer->zFar(), 15.0f);
    EXPECT_DOUBLE_EQ(renderer->cameraNode()->camera()->zNear(), 0.01f);
    EXPECT_DOUBLE_EQ(renderer->cameraNode()->camera()->zFar(), 15.0f);
    EXPECT_DOUBLE_EQ(renderer->imageGeometry()->radius(), 2);
    EXPECT_TRUE(renderer->imageGeometry()->firstMaterial()->isDoubleSided());
    EXPECT_EQ(renderer->imageGeometry()->firstMaterial()->diffuse().contentsTransform,
              glm::scale(glm::mat4(1.0f), glm::vec3(-1, 1, 1)));

    // Identity head and eye: the view is the identity and the camera sits at its holder, (0, 1, 0).
    renderer->prepareNewFrameWithHeadViewMatrix(glm::mat4(1.0f));
    renderer->drawEyeWithEye(stereo::Eye(stereo::EyeType::Monocular, glm::mat4(1.0f), 60, {0, 0, 100, 100}));
    EXPECT_EQ(renderer->viewMatrix(), glm::mat4(1.0f));
    const glm::vec4 eye = renderer->cameraNode()->worldTransform() * glm::vec4(0, 0, 0, 1);
    EXPECT_EQ(glm::vec3(eye), glm::vec3(0, 1, 0));
    const glm::vec4 ahead = renderer->cameraNode()->worldTransform() * glm::vec4(0, 0, -1, 0);
    EXPECT_EQ(glm::vec3(ahead), glm::vec3(0, 0, -1));

    // No picture: the sphere keeps the default white material.
    ASSERT_TRUE(seat->drawFrame());
    const auto centre = seat->glView()->pixels().at(400, 200);
    EXPECT_GT(centre.r, 200);
    EXPECT_GT(centre.g, 200);
    EXPECT_GT(centre.b, 200);
}

TEST_F(VLVRSeatViewRendererTest, PictureFacesTheViewerUnmirroredAndFollowsTheHead) {
    auto seat = show(bandedPanorama(), false);
    ASSERT_TRUE(seat->drawFrame());
    const gl::Pixels* pixels = &seat->glView()->pixels();
    ASSERT_EQ(pixels->width, 800);
    const int row = pixels->height / 2;
    EXPECT_EQ(bandOf(pixels->at(360, row)), Band::Green) << "left of ahead: the panorama's left of centre";
    EXPECT_EQ(bandOf(pixels->at(440, row)), Band::Blue);

    seat->headTracker().setOrientation(std::numbers::pi / 2, 0); // a quarter turn to the left
    ASSERT_TRUE(seat->drawFrame());
    pixels = &seat->glView()->pixels();
    EXPECT_EQ(bandOf(pixels->at(360, row)), Band::Red);
    EXPECT_EQ(bandOf(pixels->at(440, row)), Band::Green);
}

TEST_F(VLVRSeatViewRendererTest, TheTwoEyesSeeTheSceneFromPointsAnEyeDistanceApart) {
    auto seat = show(bandedPanorama(), true);
    ASSERT_TRUE(seat->drawFrame());
    const auto& pixels = seat->glView()->pixels();
    const int half = pixels.width / 2;
    const int row = pixels.height / 2;
    const int leftEdge = firstColumnOf(pixels, row, 0, half, Band::Blue);
    const int rightEdge = firstColumnOf(pixels, row, half, pixels.width, Band::Blue) - half;
    ASSERT_GT(leftEdge, 0);
    ASSERT_GT(rightEdge, 0);
    // The green-blue edge lies ahead of the head's centre: right of centre for the left eye, left of it for
    // the right eye, a few pixels apart at this distance.
    EXPECT_GT(leftEdge, rightEdge);
    EXPECT_LT(leftEdge - rightEdge, 40);
    long differing = 0;
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x + 1 < half; ++x) {
            const auto a = pixels.at(x, y);
            const auto b = pixels.at(x + half, y);
            differing += (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b)) > 60;
        }
    }
    EXPECT_GT(differing, pixels.height) << "the eye images differ along the edges";

    // Without the eye offset both halves show the same picture: the difference is the offset's.
    auto renderer = seat->renderer();
    renderer->prepareNewFrameWithHeadViewMatrix(glm::mat4(1.0f));
    renderer->drawEyeWithEye(stereo::Eye(
        stereo::EyeType::Left, glm::translate(glm::mat4(1.0f), glm::vec3(0.032f, 0, 0)), 80, {0, 0, 399, 400}));
    const glm::mat4 leftView = renderer->viewMatrix();
    renderer->drawEyeWithEye(stereo::Eye(
        stereo::EyeType::Right, glm::translate(glm::mat4(1.0f), glm::vec3(-0.032f, 0, 0)), 80, {401, 0, 399, 400}));
    EXPECT_NEAR(glm::vec3(renderer->cameraNode()->worldTransform()[3]).x - 0.032f, 0, 1e-6);
    EXPECT_NE(leftView, renderer->viewMatrix());
}

TEST_F(VLVRSeatViewRendererTest, NoFrameWhileTheApplicationIsInactive) {
    auto seat = show(sandboxPanorama(), false);
    ASSERT_TRUE(seat->drawFrame());
    const long frames = seat->frameCount();
    ns::NotificationCenter::defaultCenter()->postNotificationName(ui::UIApplicationWillResignActiveNotification);
    EXPECT_TRUE(seat->isPaused());
    EXPECT_FALSE(seat->drawFrame());
    seat->requestFrame();
    settle(0.05);
    EXPECT_EQ(seat->frameCount(), frames);
    ns::NotificationCenter::defaultCenter()->postNotificationName(ui::UIApplicationWillEnterForegroundNotification);
    EXPECT_FALSE(seat->isPaused());
    EXPECT_TRUE(waitFor([&] { return seat->frameCount() > frames; }, 2));
}

TEST_F(VLVRSeatViewRendererTest, SandboxPanoramaShowsTheStageAhead) {
    auto seat = show(sandboxPanorama("101", 1024, 512), false);
    ASSERT_TRUE(seat->drawFrame());
    const auto& pixels = seat->glView()->pixels();
    // The stage's lit box is warm (more red than blue) straight ahead.
    const auto stage = pixels.at(pixels.width / 2, pixels.height / 2);
    EXPECT_GT(stage.r, stage.b + 60) << int(stage.r) << "," << int(stage.g) << "," << int(stage.b);
    if (const char* dir = std::getenv("VELBRIN_SEATVIEW_PNG")) {
        seat->glView()->layer()->contents()->writePNG(std::string(dir) + "/mono.png");
    }
}
