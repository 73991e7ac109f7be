#include "Source/Controllers/VLNavigationRouter.h"

#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Controllers/ViewController.h"

std::shared_ptr<ui::ViewController> VLNavigationRouter::presenter() const {
    if (auto nav = navigationController()) {
        return nav;
    }
    return mainViewController();
}

void VLNavigationRouter::push(const std::shared_ptr<ui::ViewController>& viewController, bool animated) {
    if (!viewController) {
        return;
    }
    if (auto nav = navigationController()) {
        nav->pushViewController(viewController, animated);
    } else if (auto main = mainViewController()) {
        // Without a navigation controller of its own the flow may still sit in one.
        if (auto mainNav = main->navigationController()) {
            mainNav->pushViewController(viewController, animated);
        } else {
            main->present(viewController, animated);
        }
    }
}

void VLNavigationRouter::present(const std::shared_ptr<ui::ViewController>& viewController, bool animated,
                                 std::function<void()> completion) {
    if (auto from = presenter(); from && viewController) {
        from->present(viewController, animated, std::move(completion));
    }
}

void VLNavigationRouter::pop() {
    if (auto nav = navigationController()) {
        nav->popViewControllerAnimated(true);
    } else if (auto main = mainViewController(); main && main->navigationController()) {
        main->navigationController()->popViewControllerAnimated(true);
    }
}

void VLNavigationRouter::dismiss() {
    if (auto from = presenter()) {
        from->dismiss(true);
    }
}
