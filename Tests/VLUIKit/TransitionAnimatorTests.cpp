#include "HostScreen.h"

#include "VLUIKit/Transitions/HeroView/VLHeroViewTransitionAnimator.h"
#include "VLUIKit/Transitions/RedirectablePush/VLRedirectablePushTransitionAnimator.h"

#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Controllers/TabBar.h"
#include "UIKit/Controllers/TabBarController.h"
#include "UIKit/Controls/ImageView.h"
#include "UIKit/Core/Image.h"
#include "UIKit/Testing/UITesting.h"

namespace vluikit_test {
namespace {

namespace uit = ui::testing;

// An orders-collection style delegate: a hero animator when both screens fly, else the redirectable one
// when a direction is set, else the standard slide.
struct Vendor : ui::NavigationControllerDelegate {
    std::optional<long> direction;
    std::shared_ptr<ui::ViewControllerAnimatedTransitioning> last;
    std::shared_ptr<ui::ViewControllerAnimatedTransitioning>
    navigationControllerAnimationControllerForOperation(ui::NavigationController&, ui::NavigationControllerOperation op,
                                                        const std::shared_ptr<ui::ViewController>& from,
                                                        const std::shared_ptr<ui::ViewController>& to) override {
        if (std::dynamic_pointer_cast<VLHeroViewAnimatable>(from) &&
            std::dynamic_pointer_cast<VLHeroViewAnimatable>(to)) {
            auto hero = std::make_shared<VLHeroViewTransitionAnimator>();
            hero->setNavigationControllerOperation(op);
            last = hero;
        } else if (direction) {
            auto slide = std::make_shared<VLRedirectablePushTransitionAnimator>(*direction);
            slide->setNavigationControllerOperation(op);
            last = slide;
        } else {
            last = nullptr;
        }
        return last;
    }
};

// A card screen: an event image (the hero) among other views; the list and the detail both fly it.
class CardScreen : public ui::ViewController, public VLHeroViewAnimatable {
public:
    CardScreen(ui::Rect heroFrame, bool heroIsImage) : heroFrame_(heroFrame), heroIsImage_(heroIsImage) {}
    void viewDidLoad() override {
        view()->setBackgroundColor(ui::Color::whiteColor());
        if (heroIsImage_) {
            auto image = std::make_shared<ui::ImageView>(ui::Image::imageWithColor(ui::Color::redColor(), {10, 10}));
            image->setContentMode(ui::ViewContentModeScaleAspectFill);
            hero = image;
        } else {
            hero = std::make_shared<ui::View>();
            hero->setBackgroundColor(ui::Color::blueColor());
        }
        hero->setFrame(heroFrame_);
        other = std::make_shared<ui::View>(ui::Rect{0, 400, 100, 40});
        view()->addSubview(hero);
        view()->addSubview(other);
    }
    std::shared_ptr<ui::View> getHeroView() override { return giveHero ? hero : nullptr; }
    ui::Rect getHeroViewInitialFrame() override { return heroFrame_; }
    ui::Rect getHeroViewFinalFrame() override { return heroFrame_; }
    double transitionTime() override { return 0.6; }
    void prepareForPushAnimation() override { calls.push_back("prepare push"); }
    void prepareForPopAnimation() override { calls.push_back("prepare pop"); }
    void additionalAnimationActions() override { calls.push_back("alongside"); }
    void pushAnimationCompleteActions() override { calls.push_back("push done"); }
    void popAnimationCompleteActions() override { calls.push_back("pop done"); }
    void customizePushTransitionView(ui::ImageView& flying, const ui::Rect&, const ui::Rect&) override {
        flyingImage = flying.image();
        flyingContentMode = flying.contentMode();
    }

    std::shared_ptr<ui::View> hero;
    std::shared_ptr<ui::View> other;
    bool giveHero = true;
    std::vector<std::string> calls;
    std::shared_ptr<ui::Image> flyingImage;
    ui::ViewContentMode flyingContentMode = ui::ViewContentModeScaleToFill;

private:
    ui::Rect heroFrame_;
    bool heroIsImage_;
};

class TransitionAnimatorTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        ui::View::setAnimationsEnabled(true);
    }
    void show(const std::shared_ptr<ui::ViewController>& root) {
        navigation = std::make_shared<ui::NavigationController>(root);
        navigation->setDelegate(vendor);
        tabs = std::make_shared<ui::TabBarController>();
        tabs->setViewControllers({navigation});
        app.window->setRootViewController(tabs);
        app.window->layoutWindowIfNeeded();
        ASSERT_TRUE(uit::runUntil([&] { return root->isAppeared(); }));
    }
    bool settled() {
        return uit::runUntil([&] { return !navigation->isTransitioning(); }) && uit::waitForAnimations();
    }
    std::vector<std::shared_ptr<ui::ImageView>> flyingImages() {
        return uit::findViewsOfClass<ui::ImageView>(navigation->view());
    }

    std::shared_ptr<Vendor> vendor = std::make_shared<Vendor>();
    std::shared_ptr<ui::NavigationController> navigation;
    std::shared_ptr<ui::TabBarController> tabs;
};

TEST_F(TransitionAnimatorTest, RedirectableFramesPerDirection) {
    const ui::View container(ui::Rect{0, 0, 390, 844});
    struct Case {
        long direction;
        ui::Rect initial;
        ui::Rect final;
    };
    for (const auto& c : std::vector<Case>{{0, {390, 0, 390, 844}, {0, 0, 390, 844}},
                                           {1, {0, -844, 390, 844}, {0, 0, 390, 844}},
                                           {2, {0, 844, 390, 844}, {0, 0, 390, 844}},
                                           {3, {-390, 0, 390, 844}, {0, 0, 390, 844}},
                                           {7, {390, 0, 390, 844}, {0, 0, 390, 844}}}) {
        SCOPED_TRACE(c.direction);
        VLRedirectablePushTransitionAnimator animator(c.direction);
        EXPECT_EQ(animator.initialFrameBasedOnContainerView(container), c.initial);
        EXPECT_EQ(animator.finalFrameBasedOnContainerView(container), c.final);
        EXPECT_EQ(animator.transitionDuration(nullptr), 0.1);
    }
}

TEST_F(TransitionAnimatorTest, RedirectablePushRisesFromBelowAndPopsBackDown) {
    vendor->direction = VLPushDirectionBottomToTop;
    auto root = std::make_shared<ui::ViewController>();
    show(root);
    auto sheet = std::make_shared<ui::ViewController>();
    navigation->pushViewController(sheet, true);
    ASSERT_NE(std::dynamic_pointer_cast<VLRedirectablePushTransitionAnimator>(vendor->last), nullptr);
    ASSERT_TRUE(settled());
    EXPECT_EQ(navigation->topViewController(), sheet);
    EXPECT_EQ(sheet->view()->frame().origin, (ui::Point{0, 0}));
    EXPECT_EQ(root->view()->superview(), nullptr) << "the screen left is taken out";

    const double height = navigation->view()->frame().size.height;
    navigation->popViewControllerAnimated(true);
    // The end values apply at once: the sheet already lies below the container as it leaves.
    EXPECT_EQ(sheet->view()->frame().origin, (ui::Point{0, height}));
    ASSERT_TRUE(settled());
    EXPECT_EQ(navigation->topViewController(), root);
    EXPECT_EQ(sheet->view()->superview(), nullptr);
}

TEST_F(TransitionAnimatorTest, HeroFliesTheImageAndRestoresTheScreenAfterThePop) {
    auto list = std::make_shared<CardScreen>(ui::Rect{16, 120, 120, 80}, true);
    auto detail = std::make_shared<CardScreen>(ui::Rect{0, 100, 390, 220}, false);
    show(list);
    navigation->pushViewController(detail, true);
    auto hero = std::dynamic_pointer_cast<VLHeroViewTransitionAnimator>(vendor->last);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->transitionDuration(nullptr), 0.4) << "whatever the screen's own time";
    // Mid-flight: an image view with the hero's image and content mode, at its end frame already.
    auto flying = flyingImages();
    ASSERT_FALSE(flying.empty());
    EXPECT_EQ(flying.back()->frame(), (ui::Rect{0, 100, 390, 220}));
    EXPECT_TRUE(flying.back()->clipsToBounds());
    EXPECT_EQ(list->flyingImage, std::static_pointer_cast<ui::ImageView>(list->hero)->image());
    EXPECT_EQ(list->flyingContentMode, ui::ViewContentModeScaleAspectFill);
    EXPECT_TRUE(list->hero->isHidden());
    EXPECT_EQ(list->other->alpha(), 0);
    EXPECT_EQ(tabs->tabBar()->alpha(), 0);
    EXPECT_FALSE(tabs->tabBar()->isUserInteractionEnabled());
    ASSERT_TRUE(settled());
    EXPECT_EQ(detail->calls, (std::vector<std::string>{"prepare push", "alongside", "push done"}));
    EXPECT_TRUE(flyingImages().empty()) << "the flying image is gone";
    EXPECT_EQ(tabs->tabBar()->alpha(), 1);
    EXPECT_TRUE(tabs->tabBar()->isUserInteractionEnabled());

    // Back without a hero of its own: a snapshot cross-fades into the list's hero, which ends visible.
    detail->giveHero = false;
    navigation->popViewControllerAnimated(true);
    EXPECT_FALSE(list->hero->isHidden());
    EXPECT_EQ(list->hero->alpha(), 1);
    ASSERT_TRUE(settled());
    EXPECT_EQ(navigation->topViewController(), list);
    EXPECT_EQ(list->other->alpha(), 1) << "the list's views come back";
    EXPECT_EQ(list->calls, (std::vector<std::string>{"prepare pop", "alongside", "pop done"}));
    EXPECT_EQ(tabs->tabBar()->alpha(), 1);
    EXPECT_TRUE(tabs->tabBar()->isUserInteractionEnabled());
}

TEST_F(TransitionAnimatorTest, HeroWithoutAHeroViewFliesTheWholeScreen) {
    auto list = std::make_shared<CardScreen>(ui::Rect{16, 120, 120, 80}, false);
    list->giveHero = false;
    auto detail = std::make_shared<CardScreen>(ui::Rect{0, 100, 390, 220}, false);
    show(list);
    const ui::Size screen = list->view()->bounds().size;
    navigation->pushViewController(detail, true);
    auto flying = flyingImages();
    ASSERT_EQ(flying.size(), 1u);
    ASSERT_NE(flying.front()->image(), nullptr);
    EXPECT_EQ(flying.front()->image()->size(), screen) << "a snapshot of the whole screen at scale 1";
    EXPECT_EQ(flying.front()->image()->scale(), 1);
    EXPECT_FALSE(list->hero->isHidden()) << "no hero view to hide";
    ASSERT_TRUE(settled());
    EXPECT_EQ(navigation->topViewController(), detail);
}

} // namespace
} // namespace vluikit_test
