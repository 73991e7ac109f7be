#include "VLUIKit/Transitions/HeroView/VLHeroViewTransitionAnimator.h"

#include "UIKit/Controllers/NavigationControllerDelegate.h"
#include "UIKit/Controllers/TabBar.h"
#include "UIKit/Controllers/TabBarController.h"
#include "UIKit/Core/GraphicsContext.h"
#include "UIKit/Core/Layer.h"

namespace {

std::shared_ptr<ui::TabBar> tabBarOf(const std::shared_ptr<ui::ViewController>& controller) {
    auto tabs = controller ? controller->tabBarController() : nullptr;
    return tabs ? tabs->tabBar() : nullptr;
}

// Both tab bars stop taking touches and the left screen's goes transparent while the image flies.
void holdTabBars(const std::shared_ptr<ui::TabBar>& left, const std::shared_ptr<ui::TabBar>& shown) {
    for (const auto& bar : {left, shown}) {
        if (bar) {
            bar->setUserInteractionEnabled(false);
        }
    }
    if (left) {
        left->setAlpha(0);
    }
}

// The flying image: the hero view's image (an image view's own), else a snapshot of it.
std::shared_ptr<ui::ImageView> flyingImageOf(ui::View& hero) {
    auto image = std::make_shared<ui::ImageView>(hero.bounds());
    if (auto imageView = dynamic_cast<ui::ImageView*>(&hero)) {
        image->setImage(imageView->image());
        image->setContentMode(imageView->contentMode());
    } else {
        image->setImage(VLHeroViewTransitionAnimator::getSnapshotFromView(hero));
    }
    return image;
}

} // namespace

void VLHeroViewTransitionAnimator::animateTransition(
    const std::shared_ptr<ui::ViewControllerContextTransitioning>& context) {
    auto left = context->fromViewController();
    auto shown = context->toViewController();
    const bool bothAnimatable =
        dynamic_cast<VLHeroViewAnimatable*>(left.get()) && dynamic_cast<VLHeroViewAnimatable*>(shown.get());
    if (bothAnimatable && navigationControllerOperation_ == ui::NavigationControllerOperationPush) {
        push(shown, left, context);
    } else if (bothAnimatable && navigationControllerOperation_ == ui::NavigationControllerOperationPop) {
        pop(left, shown, context);
    } else {
        // Nothing to fly: show the new screen at once and end the transition.
        if (auto to = context->toView()) {
            context->containerView()->addSubview(to);
            to->setFrame(context->finalFrameForViewController(shown));
        }
        context->completeTransition(true);
    }
}

void VLHeroViewTransitionAnimator::push(const std::shared_ptr<ui::ViewController>& shown,
                                        const std::shared_ptr<ui::ViewController>& left,
                                        const std::shared_ptr<ui::ViewControllerContextTransitioning>& context) {
    auto& source = dynamic_cast<VLHeroViewAnimatable&>(*left);
    std::weak_ptr<ui::ViewController> weakShown = shown;
    auto leftBar = tabBarOf(left);
    auto shownBar = tabBarOf(shown);
    holdTabBars(leftBar, shownBar);

    auto sourceView = context->fromView();
    auto destinationView = context->toView();
    auto container = context->containerView();
    const auto keptBackground = sourceView->backgroundColor();
    sourceView->setBackgroundColor(destinationView->backgroundColor());
    container->addSubview(destinationView);
    destinationView->setFrame(context->finalFrameForViewController(shown));

    std::shared_ptr<ui::ImageView> flying;
    if (auto hero = source.getHeroView()) {
        flying = flyingImageOf(*hero);
        hero->setHidden(true);
    } else {
        flying = std::make_shared<ui::ImageView>(sourceView->bounds());
        flying->setImage(getSnapshotFromView(*sourceView));
    }
    flying->setClipsToBounds(true);
    container->addSubview(flying);
    const ui::Rect origin = source.getHeroViewInitialFrame();
    flying->setFrame(origin);
    auto& destination = dynamic_cast<VLHeroViewAnimatable&>(*shown);
    const ui::Rect target = destination.getHeroViewFinalFrame();
    destination.prepareForPushAnimation();
    source.customizePushTransitionView(*flying, origin, target);

    ui::View::animateWithDuration(
        source.transitionTime(), 0, 1.0, 0.2, ui::ViewAnimationOptionNone,
        [flying, target, sourceView, weakShown] {
            flying->setFrame(target);
            flying->layoutIfNeeded();
            for (const auto& subview : sourceView->subviews()) {
                if (subview != flying) {
                    subview->setAlpha(0);
                }
            }
            if (auto animatable = std::dynamic_pointer_cast<VLHeroViewAnimatable>(weakShown.lock())) {
                animatable->additionalAnimationActions();
            }
        },
        [context, flying, weakShown, sourceView, keptBackground, leftBar, shownBar](bool) {
            context->completeTransition(true);
            flying->removeFromSuperview();
            if (auto animatable = std::dynamic_pointer_cast<VLHeroViewAnimatable>(weakShown.lock())) {
                animatable->pushAnimationCompleteActions();
            }
            sourceView->setBackgroundColor(keptBackground);
            for (const auto& bar : {leftBar, shownBar}) {
                if (bar) {
                    bar->setUserInteractionEnabled(true);
                }
            }
            if (leftBar) {
                leftBar->setAlpha(1);
            }
        });
}

void VLHeroViewTransitionAnimator::pop(const std::shared_ptr<ui::ViewController>& left,
                                       const std::shared_ptr<ui::ViewController>& shown,
                                       const std::shared_ptr<ui::ViewControllerContextTransitioning>& context) {
    auto& source = dynamic_cast<VLHeroViewAnimatable&>(*left);
    auto& destination = dynamic_cast<VLHeroViewAnimatable&>(*shown);
    std::weak_ptr<ui::ViewController> weakShown = shown;
    auto leftBar = tabBarOf(left);
    auto shownBar = tabBarOf(shown);
    holdTabBars(leftBar, shownBar);

    auto sourceView = context->fromView();
    auto destinationView = context->toView();
    auto container = context->containerView();
    container->addSubview(destinationView);
    destinationView->setFrame(context->finalFrameForViewController(shown));

    std::shared_ptr<ui::ImageView> flying;
    std::shared_ptr<ui::View> crossFadeTarget;
    if (auto hero = source.getHeroView()) {
        flying = flyingImageOf(*hero);
    } else {
        flying = std::make_shared<ui::ImageView>(sourceView->bounds());
        flying->setImage(getSnapshotFromView(*sourceView));
        crossFadeTarget = destination.getHeroView();
        if (crossFadeTarget) {
            crossFadeTarget->setHidden(false);
            crossFadeTarget->setAlpha(0);
        }
    }
    flying->setClipsToBounds(true);
    container->addSubview(flying);
    flying->setFrame(source.getHeroViewInitialFrame());
    const ui::Rect target = destination.getHeroViewFinalFrame();
    destination.prepareForPopAnimation();
    source.customizePopTransitionView(*flying, source.getHeroViewInitialFrame(), target);

    ui::View::animateWithDuration(
        source.transitionTime(), 0, ui::ViewAnimationOptionNone,
        [flying, target, crossFadeTarget, sourceView, destinationView, weakShown] {
            flying->setFrame(target);
            flying->layoutIfNeeded();
            if (crossFadeTarget && !crossFadeTarget->isHidden()) {
                crossFadeTarget->setAlpha(1);
                flying->setAlpha(0);
            }
            for (const auto& subview : sourceView->subviews()) {
                if (subview != flying) {
                    subview->setAlpha(0);
                }
            }
            for (const auto& subview : destinationView->subviews()) {
                if (subview != flying) {
                    subview->setAlpha(1);
                }
            }
            if (auto animatable = std::dynamic_pointer_cast<VLHeroViewAnimatable>(weakShown.lock())) {
                animatable->additionalAnimationActions();
            }
        },
        [context, flying, weakShown, leftBar, shownBar](bool) {
            context->completeTransition(true);
            flying->removeFromSuperview();
            for (const auto& bar : {leftBar, shownBar}) {
                if (bar) {
                    bar->setUserInteractionEnabled(true);
                }
            }
            if (leftBar) {
                ui::View::animateWithDuration(
                    kTabBarFadeDuration, [leftBar] { leftBar->setAlpha(1); },
                    [leftBar](bool) { leftBar->setAlpha(1); });
            }
            if (auto animatable = std::dynamic_pointer_cast<VLHeroViewAnimatable>(weakShown.lock())) {
                animatable->popAnimationCompleteActions();
            }
        });
}

std::shared_ptr<ui::Image> VLHeroViewTransitionAnimator::getSnapshotFromView(ui::View& view) {
    const ui::Size size = view.bounds().size;
    if (size.width <= 0 || size.height <= 0) {
        return nullptr;
    }
    return ui::Image::imageWithSize(size, 1, false,
                                    [&view](ui::GraphicsContext& context) { view.layer()->renderInContext(context); });
}
