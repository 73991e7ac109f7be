// The sample arena drawn as a person sees it: section states in their colours, the stage as the floor ring's
// hole, row-level mode at a zoom past 1/7 with only the rows that have listings, and the price bubble over
// the selected section. The PNGs stay in VL_SCREENSHOT_DIR when it is set.

#include "SeatMapSupport/SeatMapSamples.h"

#include "VLSeatMap/VLSeatMapLibrary.h"

#include "Render/Draw/ViewRenderer.h"
#include "UIKit/Controllers/DeviceProfile.h"
#include "UIKit/Controllers/Screen.h"
#include "UIKit/Controllers/Window.h"
#include "UIKit/Testing/UITesting.h"

#include "Support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace uit = ui::testing;
using namespace seatmapsamples;

namespace {

const ui::Color kLower = ui::Color::colorWithRGB(0x3FA9FF); // the generated lower tier's colour
const ui::Color kUpper = ui::Color::colorWithRGB(0x9B8AE6);

bool near(const ui::Color& a, const ui::Color& b, double tolerance = 0.02) {
    return std::fabs(a.red() - b.red()) <= tolerance && std::fabs(a.green() - b.green()) <= tolerance &&
           std::fabs(a.blue() - b.blue()) <= tolerance && std::fabs(a.alpha() - b.alpha()) <= tolerance;
}

std::string text(const ui::Color& c) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "rgba(%.3f, %.3f, %.3f, %.3f)", c.red(), c.green(), c.blue(), c.alpha());
    return buffer;
}

class SeatMapScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        VLSeatMap::registerLibraryHooks();
        ASSERT_TRUE(seatMapDocument(kArenaVenue, kArenaConfig)) << "missing " << seatMapFilePath("401", "1401");
    }

    // Shows the scene on a phone, writes its PNG and keeps the bitmap for pixel checks in map units.
    void show(Scene scene, const std::string& name, const std::function<void()>& checks) {
        screen = std::make_shared<SeatMapScreen>(std::move(scene));
        uit::runScreen(ui::DeviceProfile::phone(), screen, [&](const std::shared_ptr<ui::Window>& window) {
            const char* keep = std::getenv("VL_SCREENSHOT_DIR");
            const std::string path = (keep ? std::string(keep) : vltest::temporaryRoot()) + "/" + name + ".png";
            ASSERT_TRUE(uit::writeScreenshot(window, path));
            EXPECT_GT(std::filesystem::file_size(path), 1000u);
            scale = ui::Screen::mainScreen()->scale();
            bitmap = render::ViewRenderer::renderBitmap(window, scale);
            this->window = window;
            checks();
        });
    }
    // The colour on screen at a map point.
    ui::Color at(ui::Point mapPoint) const {
        const ui::Point p = screen->mapHost()->convertPointToView(mapPoint, window.get());
        return bitmap->colorAt(static_cast<int>(p.x * scale), static_cast<int>(p.y * scale));
    }
    void expectColour(ui::Point mapPoint, const ui::Color& expected, const char* what) const {
        const ui::Color actual = at(mapPoint);
        EXPECT_TRUE(near(actual, expected)) << what << " at " << mapPoint.x << "," << mapPoint.y << ": " << text(actual)
                                            << ", expected " << text(expected);
    }

    std::shared_ptr<SeatMapScreen> screen;
    std::shared_ptr<ui::Window> window;
    std::shared_ptr<ui::Image::Bitmap> bitmap;
    double scale = 1;
};

TEST_F(SeatMapScreenshotTest, ArenaWithASelectedSection) {
    Scene scene;
    scene.available = {kArenaFloorRing, kArenaLowerFirst, kArenaLowerSecond, kArenaUpperFirst};
    scene.selected = kArenaLowerSecond;
    show(scene, "vlseatmap_arena_selected", [&] {
        EXPECT_FALSE(screen->mapLayer()->rowLevelMode()); // the whole map on a phone: 1/zoom is about 10
        expectColour(arenaLowerPoint(0, 1100), kLower, "available lower section");
        expectColour(arenaLowerPoint(1, 1100), kSelectedFill, "selected lower section");
        expectColour(arenaLowerPoint(5, 1100), kUnavailableFill, "unavailable lower section");
        expectColour(arenaUpperPoint(0, 1650), kUpper, "available upper section");
        expectColour(arenaUpperPoint(7, 1650), kUnavailableFill, "unavailable upper section");
        expectColour({2048, 2048 - 430}, ui::Color::colorWithRGB(0x7FC6A4), "floor ring");
        expectColour({2048, 2048}, kBackground, "stage, the floor ring's hole");
        expectColour({200, 200}, kBackground, "outside every section");
        EXPECT_EQ(screen->mapLayer()->selectedSectionIds(), (std::vector<std::string>{kArenaLowerSecond}));
        // The hit test agrees with the picture.
        EXPECT_EQ(screen->mapLayer()->layerContainingPoint(arenaLowerPoint(1, 1100)),
                  screen->mapLayer()->layerAtSectionId(kArenaLowerSecond));
        EXPECT_FALSE(screen->mapLayer()->layerContainingPoint({2048, 2048}));
    });
}

TEST_F(SeatMapScreenshotTest, RowLevelModeShowsTheRowsWithListings) {
    Scene scene;
    scene.zoom = 0.5; // 1/zoom = 2: rows
    scene.focus = arenaLowerPoint(1, 1000);
    scene.available = {kArenaLowerFirst, kArenaLowerSecond};
    scene.selected = kArenaLowerSecond;
    scene.rowsWithListings = {{kArenaLowerSecond, "B"}, {kArenaLowerSecond, "D"}};
    show(scene, "vlseatmap_arena_rows", [&] {
        ASSERT_TRUE(screen->mapLayer()->rowLevelMode());
        // Rows run outwards from 900 in six bands of 66.7.
        auto row = [](int sector, int index) { return arenaLowerPoint(sector, 900 + 66.7 * (index + 0.5)); };
        expectColour(row(1, 1), kSelectedFill, "row B with listings");
        expectColour(row(1, 3), kSelectedFill, "row D with listings");
        expectColour(row(1, 0), kBackground, "row A without listings: hidden, its section clear");
        expectColour(row(1, 2), kBackground, "row C without listings");
        expectColour(row(0, 2), kLower, "an available section's rows");
        EXPECT_TRUE(screen->mapLayer()->layerAtSectionId(kArenaLowerSecond, "a")->isHidden());
    });
}

TEST_F(SeatMapScreenshotTest, PriceBubbleOverTheSelectedSection) {
    for (const long direction : {VLSeatMapBubbleDirectionUp, VLSeatMapBubbleDirectionRight}) {
        Scene scene;
        scene.available = {kArenaLowerSecond};
        scene.selected = kArenaLowerSecond;
        scene.zoom = 0.125; // 1/zoom = 8: sections, not rows
        scene.focus = arenaLowerPoint(1, 1100);
        scene.callout = Callout{kArenaLowerSecond, std::nullopt, "$125", "Row C", 3, direction};
        const std::string name = direction == VLSeatMapBubbleDirectionUp ? "up" : "right";
        show(scene, "vlseatmap_arena_bubble_" + name, [&] {
            const auto& bubble = screen->bubble();
            ASSERT_TRUE(bubble);
            ASSERT_FALSE(bubble->isHidden());
            const ui::Point tip = bubble->position();
            // The tip lies on the section: the centre of its box, which its outline holds.
            EXPECT_EQ(screen->mapLayer()->layerContainingPoint(tip),
                      screen->mapLayer()->layerAtSectionId(kArenaLowerSecond));
            // The bubble keeps its size on screen whatever the zoom (the content is scaled by 1 / zoom), and
            // stands on the chosen side of the tip: its translucent dark body shows just past the caret (inside
            // the stack's inset, where no text is), the selected section on the other side.
            const double unit = 1 / screen->zoom();
            const ui::Point onSide = direction == VLSeatMapBubbleDirectionUp ? ui::Point{tip.x, tip.y - 8.5 * unit}
                                                                             : ui::Point{tip.x + 8 * unit, tip.y};
            const ui::Point opposite = direction == VLSeatMapBubbleDirectionUp ? ui::Point{tip.x, tip.y + 20 * unit}
                                                                               : ui::Point{tip.x - 20 * unit, tip.y};
            const ui::Color body = at(onSide);
            EXPECT_LT(body.red() + body.green() + body.blue(), 1.3) << "bubble body: " << text(body);
            EXPECT_TRUE(near(at(opposite), kSelectedFill, 0.05)) << text(at(opposite));
        });
    }
}

} // namespace
