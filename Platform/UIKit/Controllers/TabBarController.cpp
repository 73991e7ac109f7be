#include "UIKit/Controllers/TabBarController.h"

#include "Foundation/Core/Assert.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Controllers/Screen.h"
#include "UIKit/Controllers/TabBarItem.h"

#include <algorithm>

namespace ui {

TabBarController::TabBarController() {
    tabBar_ = std::make_shared<TabBar>();
}

std::shared_ptr<ViewController> TabBarController::selectedViewController() const {
    return selected_ && *selected_ < tabs_.size() ? tabs_[*selected_] : nullptr;
}

StatusBarStyle TabBarController::preferredStatusBarStyle() const {
    auto selected = selectedViewController();
    return selected ? selected->preferredStatusBarStyle() : ViewController::preferredStatusBarStyle();
}

void TabBarController::loadView() {
    auto view = std::make_shared<View>(Screen::mainScreen()->bounds());
    view->setAutoresizingMask(ViewAutoresizingFlexibleWidth | ViewAutoresizingFlexibleHeight);
    setView(view);
}

void TabBarController::viewDidLoad() {
    ViewController::viewDidLoad();
    view()->addSubview(tabBar_);
    std::weak_ptr<TabBarController> weak = std::static_pointer_cast<TabBarController>(shared_from_this());
    tabBar_->setSelectionHandler([weak](std::size_t index) {
        if (auto self = weak.lock()) {
            self->selectTabFromBar(index);
        }
    });
    placeSelected();
}

void TabBarController::setViewControllers(std::vector<std::shared_ptr<ViewController>> controllers, bool) {
    auto self = std::static_pointer_cast<ViewController>(shared_from_this());
    auto previous = selectedViewController();
    const bool onScreen = isViewLoaded() && view()->window() && isAppeared();
    for (const auto& vc : tabs_) {
        if (std::find(controllers.begin(), controllers.end(), vc) != controllers.end()) {
            continue;
        }
        vc->willMoveToParentViewController(nullptr);
        if (vc->isViewLoaded() && vc->view()->superview() == viewIfLoaded()) {
            if (onScreen) {
                vc->beginAppearanceTransition(false, false);
            }
            vc->view()->removeFromSuperview();
            if (onScreen) {
                vc->endAppearanceTransition();
            }
        }
        vc->removeFromParentViewController();
    }
    for (const auto& vc : controllers) {
        if (vc->parentViewController() != self) {
            addChildViewController(vc);
            vc->didMoveToParentViewController(self);
        }
    }
    tabs_ = std::move(controllers);
    std::vector<std::shared_ptr<TabBarItem>> items;
    for (const auto& vc : tabs_) {
        items.push_back(vc->tabBarItem());
    }
    tabBar_->setItems(std::move(items));
    // The selected controller stays selected when it is still a tab.
    auto it = std::find(tabs_.begin(), tabs_.end(), previous);
    std::optional<std::size_t> next;
    if (it != tabs_.end()) {
        next = static_cast<std::size_t>(it - tabs_.begin());
    } else if (!tabs_.empty()) {
        next = std::min<std::size_t>(selected_.value_or(0), tabs_.size() - 1);
    }
    selected_ = next;
    tabBar_->setSelectedIndex(selected_);
    if (isViewLoaded()) {
        switchTab(std::nullopt);
    }
}

void TabBarController::setSelectedIndex(std::size_t index) {
    if (index >= tabs_.size() || (selected_ && *selected_ == index)) {
        return;
    }
    auto previous = selected_;
    selected_ = index;
    tabBar_->setSelectedIndex(selected_);
    if (isViewLoaded()) {
        switchTab(previous);
    }
}

void TabBarController::setSelectedViewController(const std::shared_ptr<ViewController>& controller) {
    auto it = std::find(tabs_.begin(), tabs_.end(), controller);
    VL_ASSERT(it != tabs_.end(), "-[UITabBarController setSelectedViewController:] only a view controller in the "
                                 "tab bar controller's list of view controllers can be selected.");
    setSelectedIndex(static_cast<std::size_t>(it - tabs_.begin()));
}

bool TabBarController::selectTabFromBar(std::size_t index) {
    if (index >= tabs_.size()) {
        return false;
    }
    auto controller = tabs_[index];
    if (auto d = delegate()) {
        if (!d->tabBarControllerShouldSelectViewController(*this, controller).value_or(true)) {
            return false;
        }
    }
    if (selected_ && *selected_ == index) {
        // A second tap on the selected tab goes back to the root of its stack.
        if (auto nav = std::dynamic_pointer_cast<NavigationController>(controller)) {
            nav->popToRootViewControllerAnimated(true);
        }
    } else {
        setSelectedIndex(index);
    }
    if (auto d = delegate()) {
        d->tabBarControllerDidSelectViewController(*this, controller);
    }
    return true;
}

void TabBarController::switchTab(std::optional<std::size_t> previous) {
    auto v = view();
    const bool onScreen = v->window() != nullptr && isAppeared();
    std::shared_ptr<ViewController> from;
    if (previous && *previous < tabs_.size()) {
        from = tabs_[*previous];
    }
    auto to = selectedViewController();
    if (from == to) {
        placeSelected();
        return;
    }
    if (onScreen && from) {
        from->beginAppearanceTransition(false, false);
    }
    if (onScreen && to) {
        to->beginAppearanceTransition(true, false);
    }
    if (from && from->isViewLoaded()) {
        from->view()->removeFromSuperview();
    }
    placeSelected();
    if (to) {
        to->view()->layoutIfNeeded();
    }
    if (onScreen && from) {
        from->endAppearanceTransition();
    }
    if (onScreen && to) {
        to->endAppearanceTransition();
    }
}

bool TabBarController::tabBarHiddenForSelection() const {
    auto nav = std::dynamic_pointer_cast<NavigationController>(selectedViewController());
    if (!nav) {
        return false;
    }
    const auto& stack = nav->viewControllers();
    return std::any_of(stack.begin() + (stack.empty() ? 0 : 1), stack.end(),
                       [](const auto& vc) { return vc->hidesBottomBarWhenPushed(); });
}

void TabBarController::placeSelected() {
    auto v = viewIfLoaded();
    auto selected = selectedViewController();
    if (!v || !selected) {
        return;
    }
    auto content = selected->view();
    if (content->superview() != v) {
        v->insertSubviewBelowSubview(content, tabBar_);
    }
    const Rect b = v->bounds();
    const EdgeInsets safe = v->safeAreaInsets();
    const bool barHidden = tabBarHiddenForSelection();
    tabBar_->setHidden(barHidden);
    const double barHeight = TabBar::kHeight + safe.bottom;
    tabBar_->setFrame({0, b.size.height - barHeight, b.size.width, barHeight});
    content->setFrame(b);
    EdgeInsets insets = safe;
    if (!barHidden) {
        insets.bottom = barHeight;
    }
    content->setSafeAreaInsets(insets);
}

void TabBarController::viewDidLayoutSubviews() {
    ViewController::viewDidLayoutSubviews();
    placeSelected();
}

} // namespace ui
