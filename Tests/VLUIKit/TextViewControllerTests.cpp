#include "HostScreen.h"

#include "VLUIKit/Controllers/TextViewController/TextViewController.h"

#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Controllers/NavigationItem.h"
#include "UIKit/Testing/UITesting.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"

namespace vluikit_test {
namespace {

const std::string kRefundText =
    "Your refund of 2 tickets was sent to the card you paid with. Banks take up to ten working days to show it; "
    "the service fee comes back with the tickets, the delivery fee does not once the tickets were sent.";

// The order detail screen's way: plain initialiser, title, text in slate at 15 points, pushed animated.
std::shared_ptr<TextViewController> pushRefundDetails(ui::NavigationController& navigation, const std::string& text) {
    auto screen = std::make_shared<TextViewController>();
    screen->navigationItem()->setTitle("Refund details");
    screen->label()->setText(text);
    screen->label()->setTextColor(VLColor::velbrinSlateColor());
    screen->label()->setFont(VLFont::velBrinFontOfSize(15));
    navigation.pushViewController(screen, true);
    return screen;
}

class TextViewControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::View::setAnimationsEnabled(false);
        navigation = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
        window = std::make_shared<ui::Window>();
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        window->layoutWindowIfNeeded();
    }
    void TearDown() override {
        navigation = nullptr;
        window = nullptr;
        ui::Window::resetWindowsForTesting();
        ui::View::setAnimationsEnabled(true);
    }
    std::shared_ptr<TextViewController> show(const std::string& text) {
        auto screen = pushRefundDetails(*navigation, text);
        EXPECT_TRUE(ui::testing::runUntil([&] { return ui::testing::topViewController(window) == screen; }));
        window->layoutWindowIfNeeded();
        return screen;
    }

    std::shared_ptr<ui::NavigationController> navigation;
    std::shared_ptr<ui::Window> window;
};

TEST_F(TextViewControllerTest, LongTextWrapsBetweenTheMarginsFromTheTop) {
    auto screen = show(kRefundText);
    EXPECT_EQ(screen->className(), "VLTextViewController");
    EXPECT_EQ(screen->view()->backgroundColor(), VLColor::velbrinWhiteColor());
    EXPECT_TRUE(ui::testing::isTextVisible(window, "Refund details"));
    EXPECT_TRUE(ui::testing::isTextVisible(window, kRefundText));
    const auto label = screen->label();
    EXPECT_EQ(label->numberOfLines(), 0);
    EXPECT_EQ(label->textColor(), VLColor::velbrinSlateColor());
    const double width = screen->view()->bounds().size.width;
    EXPECT_EQ(label->frame().origin, (ui::Point{15, 20}));
    EXPECT_EQ(label->frame().size.width, width - 30);
    const double oneLine = label->sizeThatFits({1e6, 1e6}).height;
    EXPECT_GT(label->frame().size.height, 2 * oneLine) << "wraps over several lines";
}

TEST_F(TextViewControllerTest, EmptyTextShowsOnlyTheWhiteBackgroundAndTitle) {
    auto screen = show("");
    EXPECT_EQ(screen->view()->backgroundColor(), VLColor::velbrinWhiteColor());
    EXPECT_TRUE(ui::testing::isTextVisible(window, "Refund details"));
    EXPECT_EQ(screen->label()->frame().size.height, 0);
}

TEST_F(TextViewControllerTest, LaterLayoutsKeepOneSetOfPins) {
    auto screen = show(kRefundText);
    const auto pins = screen->labelConstraints();
    EXPECT_EQ(pins.size(), 3u) << "leading, trailing and top; no bottom pin";
    for (const auto& size : {ui::Size{844, 390}, ui::Size{390, 844}}) {
        window->setFrame({{0, 0}, size});
        window->layoutWindowIfNeeded();
        EXPECT_EQ(screen->labelConstraints(), pins);
        EXPECT_EQ(screen->label()->frame().origin, (ui::Point{15, 20}));
        EXPECT_EQ(screen->label()->frame().size.width, screen->view()->bounds().size.width - 30);
    }
}

} // namespace
} // namespace vluikit_test
