#include "UIKit/Controllers/NavigationController.h"

#include "Foundation/Core/Assert.h"
#include "UIKit/Controllers/PanGestureRecognizer.h"
#include "UIKit/Controllers/Screen.h"
#include "UIKit/Controllers/ScreenEdgePanGestureRecognizer.h"
#include "UIKit/Controllers/TabBarController.h"
#include "UIKit/Controllers/ViewControllerTransitionCoordinator.h"
#include "UIKit/Controls/Toolbar.h"

#include <algorithm>

namespace ui {
namespace {
constexpr double kToolbarHeight = Toolbar::kHeight;
} // namespace

NavigationController::NavigationController() {
    navigationBar_ = std::make_shared<NavigationBar>();
    toolbar_ = std::make_shared<Toolbar>();
    toolbar_->setHidden(toolbarHidden_);
}

NavigationController::NavigationController(const std::shared_ptr<ViewController>& rootViewController)
    : NavigationController() {
    VL_ASSERT(rootViewController != nullptr, "Invalid parameter not satisfying: rootViewController");
    stack_.push_back(rootViewController);
    adoptChildViewController(rootViewController);
}

std::shared_ptr<ViewController> NavigationController::topViewController() const {
    return stack_.empty() ? nullptr : stack_.back();
}

std::shared_ptr<ViewController> NavigationController::visibleViewController() const {
    if (auto presented = presentedViewController()) {
        return presented->topPresentedViewController();
    }
    return topViewController();
}

StatusBarStyle NavigationController::preferredStatusBarStyle() const {
    auto top = topViewController();
    return top ? top->preferredStatusBarStyle() : ViewController::preferredStatusBarStyle();
}

void NavigationController::loadView() {
    auto view = std::make_shared<View>(Screen::mainScreen()->bounds());
    view->setAutoresizingMask(ViewAutoresizingFlexibleWidth | ViewAutoresizingFlexibleHeight);
    view->setClipsToBounds(true);
    setView(view);
}

void NavigationController::viewDidLoad() {
    ViewController::viewDidLoad();
    auto v = view();
    v->addSubview(navigationBar_);
    v->addSubview(toolbar_);
    std::weak_ptr<NavigationController> weak = std::static_pointer_cast<NavigationController>(shared_from_this());
    navigationBar_->setBackAction([weak] {
        if (auto self = weak.lock()) {
            self->popViewControllerAnimated(true);
        }
    });
    v->addGestureRecognizer(interactivePopGestureRecognizer());
    if (auto top = topViewController()) {
        placeContent(top);
    }
    syncBar();
}

std::shared_ptr<GestureRecognizer> NavigationController::interactivePopGestureRecognizer() {
    if (!popGesture_) {
        popGesture_ = std::make_shared<ScreenEdgePanGestureRecognizer>();
        popGesture_->setEdges(RectEdgeLeft);
        popGesture_->setName("InteractivePopGesture");
        auto self = std::static_pointer_cast<NavigationController>(shared_from_this());
        popGesture_->setDelegate(std::static_pointer_cast<GestureRecognizerDelegate>(self));
        std::weak_ptr<NavigationController> weak = self;
        popGesture_->addTarget([weak](GestureRecognizer& r) {
            if (auto nav = weak.lock()) {
                nav->handleEdgePan(r);
            }
        });
    }
    return popGesture_;
}

std::optional<bool> NavigationController::gestureRecognizerShouldBegin(GestureRecognizer& recognizer) {
    if (&recognizer == popGesture_.get()) {
        return stack_.size() > 1 && !transitioning_;
    }
    return std::nullopt;
}

void NavigationController::handleEdgePan(GestureRecognizer& recognizer) {
    if (recognizer.state() != GestureRecognizerStateEnded || stack_.size() < 2) {
        return;
    }
    auto& pan = static_cast<PanGestureRecognizer&>(recognizer);
    const double width = isViewLoaded() ? view()->bounds().size.width : Screen::mainScreen()->bounds().size.width;
    // Released past a third of the width, or thrown to the right: the pop completes.
    if (pan.translationInView(nullptr).x > width / 3 || pan.velocityInView(nullptr).x > 300) {
        popViewControllerAnimated(true);
    }
}

Rect NavigationController::contentFrame() const {
    return isViewLoaded() ? viewIfLoaded()->bounds() : Screen::mainScreen()->bounds();
}

void NavigationController::viewDidLayoutSubviews() {
    ViewController::viewDidLayoutSubviews();
    auto v = viewIfLoaded();
    if (!v) {
        return;
    }
    const Rect b = v->bounds();
    const EdgeInsets safe = v->safeAreaInsets();
    navigationBar_->setHidden(navigationBarHidden_);
    // A hidden bar moves up out of sight, as the phone's does: screens that measure from its origin (a tip
    // under a header that stands in the bar's place) count on that.
    navigationBar_->setFrame(
        {0, navigationBarHidden_ ? -NavigationBar::kHeight : safe.top, b.size.width, NavigationBar::kHeight});
    toolbar_->setFrame({0, b.size.height - safe.bottom - kToolbarHeight, b.size.width, kToolbarHeight + safe.bottom});
    if (auto top = topViewController(); top && top->isViewLoaded() && top->view()->superview() == v) {
        placeContent(top);
    }
    v->bringSubviewToFront(navigationBar_);
    v->bringSubviewToFront(toolbar_);
}

void NavigationController::placeContent(const std::shared_ptr<ViewController>& controller) {
    auto v = view();
    auto content = controller->view();
    const EdgeInsets safe = v->safeAreaInsets();
    const double barBottom = navigationBarHidden_ ? safe.top : safe.top + NavigationBar::kHeight;
    Rect frame = v->bounds();
    EdgeInsets insets = safe;
    if (!navigationBarHidden_ && !navigationBar_->isTranslucent()) {
        // An opaque bar pushes the content below it.
        frame.origin.y = barBottom;
        frame.size.height -= barBottom;
        insets.top = 0;
    } else {
        insets.top = barBottom;
    }
    if (!toolbarHidden_) {
        insets.bottom += kToolbarHeight;
    }
    if (content->superview() != v) {
        v->insertSubviewBelowSubview(content, navigationBar_);
    }
    content->setFrame(frame);
    content->setSafeAreaInsets(insets);
}

void NavigationController::syncBar() {
    std::vector<std::shared_ptr<NavigationItem>> items;
    for (const auto& controller : stack_) {
        items.push_back(controller->navigationItem());
    }
    navigationBar_->setItems(std::move(items));
    if (auto top = topViewController()) {
        toolbar_->setItems(top->toolbarItems());
    }
}

void NavigationController::setNavigationBarHidden(bool hidden, bool) {
    navigationBarHidden_ = hidden;
    if (auto v = viewIfLoaded()) {
        v->setNeedsLayout();
        navigationBar_->setHidden(hidden);
        if (auto top = topViewController(); top && top->isViewLoaded()) {
            placeContent(top);
        }
    }
}

void NavigationController::setToolbarHidden(bool hidden, bool) {
    toolbarHidden_ = hidden;
    toolbar_->setHidden(hidden);
    if (auto v = viewIfLoaded()) {
        v->setNeedsLayout();
    }
}

void NavigationController::pushViewController(const std::shared_ptr<ViewController>& controller, bool animated) {
    VL_ASSERT(controller != nullptr, "Application tried to push a nil view controller on target %s.", description());
    VL_ASSERT(std::find(stack_.begin(), stack_.end(), controller) == stack_.end(),
              "Pushing the same view controller instance more than once is not supported (%s)",
              controller->description());
    auto from = topViewController();
    controller->setMovingToParent(true);
    addChildViewController(controller);
    stack_.push_back(controller);
    transition(from, controller, Operation::Push, animated, {});
}

std::shared_ptr<ViewController> NavigationController::popViewControllerAnimated(bool animated) {
    if (stack_.size() < 2) {
        return nullptr;
    }
    auto popped = popTo(stack_[stack_.size() - 2], animated);
    return popped.empty() ? nullptr : popped.front();
}

std::vector<std::shared_ptr<ViewController>> NavigationController::popToRootViewControllerAnimated(bool animated) {
    if (stack_.empty()) {
        return {};
    }
    return popTo(stack_.front(), animated);
}

std::vector<std::shared_ptr<ViewController>>
NavigationController::popToViewController(const std::shared_ptr<ViewController>& controller, bool animated) {
    return popTo(controller, animated);
}

std::vector<std::shared_ptr<ViewController>>
NavigationController::popTo(const std::shared_ptr<ViewController>& controller, bool animated) {
    auto it = std::find(stack_.begin(), stack_.end(), controller);
    if (it == stack_.end() || it + 1 == stack_.end()) {
        return {};
    }
    std::vector<std::shared_ptr<ViewController>> popped(it + 1, stack_.end());
    auto from = stack_.back();
    stack_.erase(it + 1, stack_.end());
    for (const auto& vc : popped) {
        vc->setMovingFromParent(true);
        vc->willMoveToParentViewController(nullptr);
    }
    transition(from, controller, Operation::Pop, animated, popped);
    return popped;
}

void NavigationController::setViewControllers(std::vector<std::shared_ptr<ViewController>> controllers, bool animated) {
    auto from = topViewController();
    std::vector<std::shared_ptr<ViewController>> removed;
    for (const auto& vc : stack_) {
        if (std::find(controllers.begin(), controllers.end(), vc) == controllers.end()) {
            removed.push_back(vc);
            vc->setMovingFromParent(true);
            vc->willMoveToParentViewController(nullptr);
        }
    }
    for (const auto& vc : controllers) {
        if (std::find(stack_.begin(), stack_.end(), vc) == stack_.end()) {
            vc->setMovingToParent(true);
            addChildViewController(vc);
        }
    }
    stack_ = std::move(controllers);
    auto to = topViewController();
    if (to == from) {
        // Same top: only the screens below changed.
        for (const auto& vc : removed) {
            vc->removeFromParentViewController();
            vc->setMovingFromParent(false);
        }
        for (const auto& vc : stack_) {
            if (vc->isMovingToParentViewController()) {
                vc->setMovingToParent(false);
                vc->didMoveToParentViewController(std::static_pointer_cast<ViewController>(shared_from_this()));
            }
        }
        if (isViewLoaded()) {
            syncBar();
        }
        return;
    }
    const bool wasInStack = std::find(removed.begin(), removed.end(), from) == removed.end();
    transition(from, to, wasInStack ? Operation::Push : Operation::Replace, animated, removed);
}

void NavigationController::transition(const std::shared_ptr<ViewController>& from,
                                      const std::shared_ptr<ViewController>& to, Operation operation, bool animated,
                                      std::vector<std::shared_ptr<ViewController>> removed) {
    auto self = std::static_pointer_cast<NavigationController>(shared_from_this());
    auto finishMoves = [self, removed] {
        for (const auto& vc : removed) {
            vc->removeFromParentViewController();
            vc->setMovingFromParent(false);
        }
        for (const auto& vc : self->stack_) {
            if (vc->isMovingToParentViewController()) {
                vc->setMovingToParent(false);
                vc->didMoveToParentViewController(self);
            }
        }
    };
    if (!isViewLoaded()) {
        finishMoves();
        return;
    }
    auto v = view();
    const bool onScreen = v->window() != nullptr && isAppeared();
    animated = animated && onScreen;
    if (!onScreen) {
        // Off screen: swap the views without appearance calls; they come when the stack appears.
        if (from && from->isViewLoaded() && from != to) {
            from->view()->removeFromSuperview();
        }
        if (to) {
            placeContent(to);
        }
        syncBar();
        finishMoves();
        return;
    }
    transitioning_ = true;
    auto coordinator = std::make_shared<ViewControllerTransitionCoordinator>();
    coordinator->setTransitionDuration(animated ? kTransitionDuration : 0);
    transitionCoordinator_ = coordinator;
    if (to) {
        to->loadViewIfNeeded(); // the new screen loads before the old one hears it will disappear
    }
    if (auto d = delegate(); d && to) {
        d->navigationControllerWillShowViewController(*this, to, animated);
    }
    if (from && from != to) {
        from->beginAppearanceTransition(false, animated);
    }
    if (to) {
        to->beginAppearanceTransition(true, animated);
        placeContent(to);
        v->bringSubviewToFront(navigationBar_);
        v->bringSubviewToFront(toolbar_);
    }
    syncBar();
    if (to) {
        to->view()->layoutIfNeeded();
    }
    auto finish = [self, from, to, animated, finishMoves, coordinator](bool) {
        if (from && from != to && from->isViewLoaded()) {
            from->view()->removeFromSuperview();
        }
        if (from && from != to) {
            from->endAppearanceTransition();
        }
        if (to) {
            to->endAppearanceTransition();
        }
        finishMoves();
        self->transitioning_ = false;
        if (self->transitionCoordinator_ == coordinator) {
            self->transitionCoordinator_.reset();
        }
        if (auto tabs = self->tabBarController(); tabs && tabs->isViewLoaded()) {
            tabs->view()->setNeedsLayout(); // the tab bar hides under screens that ask for it
            tabs->view()->layoutIfNeeded();
        }
        if (auto d = self->delegate(); d && to) {
            d->navigationControllerDidShowViewController(*self, to, animated);
        }
        coordinator->finish();
    };
    std::shared_ptr<ViewControllerAnimatedTransitioning> animator;
    if (auto d = delegate(); d && animated && operation != Operation::Replace) {
        animator = d->navigationControllerAnimationControllerForOperation(
            *this, operation == Operation::Push ? NavigationControllerOperationPush : NavigationControllerOperationPop,
            from, to);
    }
    std::optional<Rect> finalFrame;
    if (animator && to) {
        finalFrame = to->view()->frame();
    }
    ViewControllerContextTransitioning::run(animator, v, from, to, finalFrame, animated, kTransitionDuration,
                                            std::move(finish));
}

} // namespace ui
