#include "HostScreen.h"

#include "VLUIKit/Views/VLPopupView.h"

#include "UIKit/Controls/Button.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Core/Layout.h"
#include "UIKit/Testing/UITesting.h"

namespace vluikit_test {
namespace {

class PopupViewTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        // The area the popup covers: 700 points high, as a tab bar controller's view would be.
        container = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 700});
        app.host->view()->addSubview(container);
    }

    // A prompt that sizes itself (280 × 300) by its own constraints.
    static std::shared_ptr<ui::View> prompt() {
        auto content = std::make_shared<ui::View>(ui::Rect{0, 0, 280, 300});
        content->setBackgroundColor(ui::Color::whiteColor());
        content->setAccessibilityIdentifier("RedirectPrompt");
        auto text = std::make_shared<ui::Label>();
        text->setText("Continue on the partner site?");
        ui::Layout().add(content, {text}).size(content, {280, 300}).center(text, content).activate();
        return content;
    }

    std::shared_ptr<VLPopupView> showPopup() {
        auto popup = VLPopupView::popupWithContentView(prompt(), container);
        popup->setDidFinishDismissingCompletion([this, weak = std::weak_ptr<VLPopupView>(popup)] {
            auto p = weak.lock();
            finished.push_back(p && p->superview() == nullptr ? "after removal" : "before removal");
        });
        popup->show();
        settle();
        app.window->layoutWindowIfNeeded();
        return popup;
    }

    std::shared_ptr<ui::View> container;
    std::vector<std::string> finished;
};

TEST_F(PopupViewTest, MadeHiddenAndTransparentWithTheContentBelowTheEdge) {
    auto popup = VLPopupView::popupWithContentView(prompt(), container);
    EXPECT_TRUE(popup->isHidden());
    EXPECT_EQ(popup->alpha(), 0);
    EXPECT_EQ(popup->backgroundColor(), ui::Color::colorWithWhite(0, 0.5));
    EXPECT_EQ(popup->frame(), container->bounds());
    ASSERT_NE(popup->topConstraint(), nullptr);
    EXPECT_FALSE(popup->topConstraint()->isActive());
    EXPECT_EQ(popup->topConstraint()->constant(), 700);
}

TEST_F(PopupViewTest, ContentSpringsIntoTheMiddleOfTheDimmedContainer) {
    auto popup = showPopup();
    EXPECT_EQ(popup->superview(), container);
    EXPECT_FALSE(popup->isHidden());
    EXPECT_EQ(popup->alpha(), 1);
    EXPECT_EQ(popup->frame(), container->bounds());
    EXPECT_EQ(popup->contentView()->frame(), (ui::Rect{55, 200, 280, 300}));
    EXPECT_TRUE(ui::testing::isTextVisible(app.window, "Continue on the partner site?"));
}

TEST_F(PopupViewTest, TapOnTheContentKeepsItAndTapOutsideClosesOnceAfterRemoval) {
    auto popup = showPopup();
    ASSERT_TRUE(ui::testing::tap(popup->contentView()));
    settle();
    EXPECT_EQ(popup->superview(), container);
    EXPECT_TRUE(finished.empty());

    ASSERT_TRUE(ui::testing::tapAt(app.window, {20, 40}));
    ASSERT_TRUE(ui::testing::runUntil([&] { return popup->superview() == nullptr; }));
    settle();
    EXPECT_EQ(finished, std::vector<std::string>{"after removal"});
    EXPECT_EQ(popup->alpha(), 0);
    EXPECT_GT(popup->topConstraint()->constant(), 700) << "the content dropped below the bottom edge";
    EXPECT_FALSE(ui::testing::isTextVisible(app.window, "Continue on the partner site?"));
}

TEST_F(PopupViewTest, DismissWithoutAnimationGoesAtOnce) {
    auto popup = showPopup();
    popup->dismiss(false);
    EXPECT_EQ(popup->superview(), nullptr);
    EXPECT_EQ(finished, std::vector<std::string>{"after removal"});
}

TEST_F(PopupViewTest, ShowAfterTheContainerHasGoneAddsNothing) {
    auto content = prompt();
    auto popup = VLPopupView::popupWithContentView(content, container);
    container->removeFromSuperview();
    container.reset();
    popup->show();
    EXPECT_EQ(popup->superview(), nullptr);
    EXPECT_EQ(content->superview(), nullptr);
}

} // namespace
} // namespace vluikit_test
