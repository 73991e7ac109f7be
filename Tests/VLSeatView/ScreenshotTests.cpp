#include "SeatViewTestSupport.h"

#include "VLSeatMap/Controllers/VLSeatViewContainerViewController.h"
#include "VLSeatMap/Controllers/VLVRSeatViewController.h"

#include "Support/TestEnvironment.h"
#include "UIKit/Controllers/DeviceProfile.h"
#include "UIKit/Controllers/Window.h"
#include "UIKit/Testing/UITesting.h"

using namespace seatviewtest;

namespace {
class SeatViewScreenshotTest : public SeatViewTest {};
} // namespace

// The GL picture reaches the window's drawing: in the screenshot the stage is straight ahead in both modes,
// and in stereo mode once per half.
TEST_F(SeatViewScreenshotTest, SeatViewInBothModes) {
    for (const bool stereo : {false, true}) {
        auto screen = VLSeatViewContainerViewController::initWithVenueId("7001", "cfg-9", "101", stereo, "9001");
        ui::testing::runScreen(
            ui::DeviceProfile::phone(ui::DeviceOrientationLandscapeLeft), screen,
            [&](const std::shared_ptr<ui::Window>& window) {
                ASSERT_TRUE(waitFor([&] {
                    return screen->seatController() && screen->seatController()->frameCount() > 0;
                })) << (screen->seatController() ? screen->seatController()->contextError() : "no picture");
                const std::string path =
                    vltest::temporaryRoot() + (stereo ? "/seat-view-stereo.png" : "/seat-view-360.png");
                ASSERT_TRUE(ui::testing::writeScreenshot(window, path));
                const auto shot = ui::Image::imageWithContentsOfFile(path);
                ASSERT_TRUE(shot);
                const auto& bitmap = *shot->bitmap();
                const int row = bitmap.height / 2;
                const std::vector<int> centres = stereo ? std::vector<int>{bitmap.width / 4, bitmap.width * 3 / 4}
                                                        : std::vector<int>{bitmap.width / 2};
                for (const int x : centres) {
                    const auto colour = bitmap.colorAt(x, row);
                    EXPECT_GT(colour.red(), colour.blue() + 0.25) << "stage at x " << x;
                }
                if (stereo) {
                    const auto gap = bitmap.colorAt(bitmap.width / 2, row);
                    EXPECT_LT(gap.red() + gap.green() + gap.blue(), 0.2) << "the dark gap between the eyes";
                }
            });
    }
}
