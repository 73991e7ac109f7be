#include "HostScreen.h"
#include "StepCardsFlow.h"

#include "VLUIKit/VLUIKitLibrary.h"
#include "VLUIKit/Views/VLAlertView.h"

#include "Render/Draw/ViewRenderer.h"
#include "Support/TestEnvironment.h"
#include "UIKit/Controllers/Screen.h"
#include "UIKit/Controls/TableViewCell.h"
#include "UIKit/Testing/UITesting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

using namespace vluikit_test;
namespace uit = ui::testing;

namespace {

class ScreenshotTests : public HostTest {
protected:
    // Writes the PNG (kept in VL_SCREENSHOT_DIR when set, for a person to look at) and renders the bitmap.
    void render(const std::shared_ptr<ui::Window>& window, const std::string& name) {
        const char* keep = std::getenv("VL_SCREENSHOT_DIR");
        const std::string path = (keep ? std::string(keep) : vltest::temporaryRoot()) + "/" + name + ".png";
        ASSERT_TRUE(uit::writeScreenshot(window, path));
        EXPECT_GT(std::filesystem::file_size(path), 1000u);
        scale = ui::Screen::mainScreen()->scale();
        bitmap = render::ViewRenderer::renderBitmap(window, scale);
    }
    ui::Color pixel(ui::Point p) const {
        return bitmap->colorAt(static_cast<int>(p.x * scale), static_cast<int>(p.y * scale));
    }
    // How many pixels of the rectangle (window points) differ from `background`: text drawn there shows.
    long inkIn(const ui::Rect& rect, const ui::Color& background) const {
        long ink = 0;
        for (int y = static_cast<int>(rect.origin.y * scale); y < static_cast<int>(rect.maxY() * scale); ++y) {
            for (int x = static_cast<int>(rect.origin.x * scale); x < static_cast<int>(rect.maxX() * scale); ++x) {
                if (!near(bitmap->colorAt(x, y), background, 0.1)) {
                    ++ink;
                }
            }
        }
        return ink;
    }
    static bool near(const ui::Color& a, const ui::Color& b, double tolerance = 0.02) {
        return std::abs(a.red() - b.red()) < tolerance && std::abs(a.green() - b.green()) < tolerance &&
               std::abs(a.blue() - b.blue()) < tolerance;
    }
    // The host's background seen through black at `alpha`.
    static ui::Color dimmed(double alpha) {
        const double keep = 1 - alpha;
        return ui::Color::colorWithRed(kHostBackground.red() * keep, kHostBackground.green() * keep,
                                       kHostBackground.blue() * keep, 1);
    }

    // The darkest pixel of the rectangle (window points), by its mean channel.
    double darkestIn(const ui::Rect& rect) const {
        double darkest = 1;
        for (int y = static_cast<int>(rect.origin.y * scale); y < static_cast<int>(rect.maxY() * scale); ++y) {
            for (int x = static_cast<int>(rect.origin.x * scale); x < static_cast<int>(rect.maxX() * scale); ++x) {
                const ui::Color c = bitmap->colorAt(x, y);
                darkest = std::min(darkest, (c.red() + c.green() + c.blue()) / 3);
            }
        }
        return darkest;
    }
    ui::Rect inWindow(const std::shared_ptr<ui::View>& view) const {
        return view->convertRectToView(view->bounds(), app.window.get());
    }

    double scale = 1;
    std::shared_ptr<ui::Image::Bitmap> bitmap;
};

TEST_F(ScreenshotTests, AlertShowsItsTitleOnTheCardOverADimmedScreen) {
    ASSERT_TRUE(uit::tap("RemoveButton"));
    auto view = waitForAlert();
    ASSERT_NE(view, nullptr);
    app.window->layoutWindowIfNeeded();
    render(app.window, "alert");

    auto title = view->titleLabel.lock();
    const ui::Rect titleArea = title->convertRectToView(title->bounds(), app.window.get());
    EXPECT_GT(inkIn(titleArea, ui::Color::whiteColor()), 50) << "the title's text is drawn";
    // Both buttons keep their full height.
    EXPECT_EQ(view->primaryButton.lock()->frame().size.height, 44);
    EXPECT_EQ(view->secondaryButton.lock()->frame().size.height, 44);
    auto card = view->alertView.lock();
    const ui::Rect cardArea = card->convertRectToView(card->bounds(), app.window.get());
    EXPECT_TRUE(near(pixel({cardArea.midX(), cardArea.origin.y + 6}), ui::Color::whiteColor()));
    EXPECT_TRUE(near(pixel({6, app.window->bounds().size.height - 6}), dimmed(VLAlertView::kBackdropAlpha)))
        << "the backdrop dims the screen at 0.7";
}

TEST_F(ScreenshotTests, ActionSheetShowsItsRowsOverADimmedScreen) {
    ASSERT_TRUE(uit::tap("MoreButton"));
    ASSERT_TRUE(uit::runUntil([&] { return app.host->presentedViewController() != nullptr; }));
    app.window->layoutWindowIfNeeded();
    render(app.window, "action_sheet");

    auto sheet = app.host->presentedViewController()->view();
    const ui::Rect sheetArea = sheet->convertRectToView(sheet->bounds(), app.window.get());
    auto row = uit::findView(app.window, "ActionSheetOption0");
    ASSERT_NE(row, nullptr);
    auto label = std::dynamic_pointer_cast<ui::TableViewCell>(row)->textLabel();
    const ui::Rect labelArea = label->convertRectToView(label->bounds(), app.window.get());
    EXPECT_GT(inkIn(labelArea, pixel({sheetArea.maxX() - 4, sheetArea.origin.y + 4})), 30);
    EXPECT_TRUE(near(pixel({6, sheetArea.origin.y - 10}), dimmed(0.5))) << "the drawer dims what lies above it";
}

TEST_F(ScreenshotTests, StepCardsShowTheStateOfEachCard) {
    std::shared_ptr<stepcards::SellFlowHost> host;
    app.window->setRootViewController(stepcards::makeFlow(host));
    app.window->layoutWindowIfNeeded();
    ASSERT_TRUE(uit::runUntil([&] { return host->isAppeared(); }));
    ASSERT_TRUE(uit::tap("DeliveryCard"));
    ASSERT_TRUE(uit::runUntil([&] { return uit::findView(app.window, "StepContinueButton") != nullptr; }));
    ASSERT_TRUE(uit::tap("StepContinueButton"));
    ASSERT_TRUE(uit::runUntil([&] { return host->isAppeared(); }));
    app.window->layoutWindowIfNeeded();
    render(app.window, "step_cards");

    auto cell = [&](long row) {
        return std::dynamic_pointer_cast<VLCardChildTableViewCell>(
            host->tableView()->cellForRowAtIndexPath(ui::IndexPath::forRow(row, 1)));
    };
    // The header, the step numbers and the open card's title are drawn.
    EXPECT_TRUE(uit::isTextVisible(app.window, "Taylor Ray: The Long Road Tour"));
    EXPECT_GT(inkIn(inWindow(cell(0)->stepLabel()), ui::Color::whiteColor()), 30);
    EXPECT_LT(darkestIn(inWindow(cell(1)->titleLabel())), 0.35) << "the open card reads dark";
    // The complete card shows the teal success mark, the open one the slate pencil.
    const ui::Rect done = inWindow(cell(0)->stateImageView());
    const ui::Color mark = pixel({done.midX() - 8, done.midY() - 8});
    EXPECT_GT(mark.green(), mark.red() + 0.3) << "teal";
    const ui::Rect open = inWindow(cell(1)->stateImageView());
    EXPECT_LT(darkestIn(open), 0.35);
    // The card not reached yet lies under the white veil: its title and icon are washed out.
    EXPECT_GT(darkestIn(inWindow(cell(2)->titleLabel())), 0.6);
    EXPECT_GT(darkestIn(inWindow(cell(2)->stateImageView())), 0.6);
}

} // namespace
