// The split-view containers a tab's root may be, and how the launch router honours them.

#include "AppTestSupport.h"

#include "Source/Controllers/VLHandleLaunchURL+Pages.h"
#include "Source/Controllers/VLSplitViewController.h"
#include "Source/Screens/VLTabScreens.h"

#include "VLUIKit/Categories/UIViewController+VLUIKit.h"

namespace {

using apptest::AppTest;

class Styled : public VLBaseViewController {
public:
    Styled(bool header, ui::StatusBarStyle style) : style_(style) { setShouldUseCustomHeader(header); }
    [[nodiscard]] ui::StatusBarStyle preferredStatusBarStyle() const override { return style_; }

private:
    ui::StatusBarStyle style_;
};

} // namespace

TEST(SplitViewTest, ScreensGoToThePrimaryAreaAndTheDetailOnTheStack) {
    auto split = std::make_shared<VLSplitViewController>();
    auto first = std::make_shared<Styled>(false, ui::StatusBarStyleDefault);
    auto second = std::make_shared<Styled>(true, ui::StatusBarStyleLightContent);
    auto third = std::make_shared<ui::ViewController>();
    split->setViewControllers({first, second, third});
    EXPECT_EQ(split->viewControllers().size(), 1u) << "assigned before loading: kept until the view loads";
    auto navigation = std::make_shared<ui::NavigationController>(split);
    ui::testing::runScreen(ui::DeviceProfile::phone(), navigation, [&](const std::shared_ptr<ui::Window>&) {
        EXPECT_EQ(split->detailViewWidthConstraint()->constant(), 0);
        EXPECT_EQ(first->view()->superview(), split->primaryView()) << "placed once the view has loaded";
        EXPECT_EQ(first->parentViewController(), split);

        split->setViewControllers({first, second, third});
        (void)ui::testing::waitForAnimations();
        EXPECT_EQ(navigation->viewControllers(), (std::vector<std::shared_ptr<ui::ViewController>>{split, second}))
            << "the second is pushed; the third is ignored";
        EXPECT_FALSE(split->shouldUseCustomHeader()) << "the last contained screen decides";
        EXPECT_EQ(split->preferredStatusBarStyle(), ui::StatusBarStyleDefault);

        split->show(second, nullptr);
        EXPECT_EQ(first->view()->superview(), nullptr) << "the former primary leaves";
        EXPECT_EQ(first->parentViewController(), nullptr);
        EXPECT_TRUE(split->shouldUseCustomHeader());
        EXPECT_EQ(split->preferredStatusBarStyle(), ui::StatusBarStyleLightContent);
        split->setViewControllers({});
        EXPECT_EQ(split->viewControllers().size(), 1u) << "an empty list changes nothing";
    });
}

TEST(SplitViewTest, BlocksMakeThePrimaryAndRunOnceAfterAppearing) {
    int made = 0;
    auto split = VLIASplitViewController::viewControllerWithPrimaryViewControllerBlock([&](VLIASplitViewController&) {
        ++made;
        return std::make_shared<VLMyAccountViewController>();
    });
    int appeared = 0;
    split->setViewDidAppearCompletionBlock([&](VLIASplitViewController&) { ++appeared; });
    auto navigation = std::make_shared<ui::NavigationController>(split);
    ui::testing::runScreen(ui::DeviceProfile::phone(), navigation, [&](const std::shared_ptr<ui::Window>&) {
        EXPECT_EQ(made, 1);
        EXPECT_EQ(split->viewControllers().front()->className(), "VLMyAccountViewController");
        EXPECT_EQ(appeared, 1);
        split->beginAppearanceTransition(false, false);
        split->endAppearanceTransition();
        split->beginAppearanceTransition(true, false);
        split->endAppearanceTransition();
        EXPECT_EQ(appeared, 1) << "the block ran once and was dropped";
        EXPECT_FALSE(split->viewDidAppearCompletionBlock());
    });
}

TEST_F(AppTest, RouterActsOnTheSplitContainersPrimaryScreen) {
    signIn();
    launch();
    auto account = std::make_shared<VLMyAccountViewController>();
    auto split = VLIASplitViewController::viewControllerWithPrimaryViewControllerBlock(
        [account](VLIASplitViewController&) { return account; });
    auto tabs = main.root->viewControllers();
    tabs[3] = main.delegate->navigationControllerWithViewController(split, "Sell", "tab-sell-unselected",
                                                                    "tab-sell-selected", 3);
    main.root->setViewControllers(tabs);
    VLHandleLaunchURL::currentVLHandleLaunchURL()->gotoPage(VLLaunchURLTypeSell);
    settle();
    EXPECT_EQ(main.root->selectedIndex(), std::optional<std::size_t>(3));
    EXPECT_EQ(account->sellCount(), 1) << "the sell flow starts from the split container's account screen";

    // A primary of another class: the action waits for the container's appearance, then logs instead.
    int acted = 0;
    VLLaunchPages::shared()->showTab(
        3,
        {"VLProfileViewController",
         [](const ui::ViewController& s) { return s.className() == "VLProfileViewController"; }},
        [&](const std::shared_ptr<ui::ViewController>&) { ++acted; });
    ASSERT_TRUE(split->viewDidAppearCompletionBlock());
    split->viewDidAppear(false);
    EXPECT_EQ(acted, 0);
    EXPECT_TRUE(logged("WARNING: The primary view controller is not VLProfileViewController"));
}
