#pragma once
// What a navigation controller tells its delegate around each change of the top screen, and where it asks
// for a custom animator.

#include "UIKit/Controllers/ViewControllerContextTransitioning.h"

#include <memory>

namespace ui {

class NavigationController;

enum NavigationControllerOperation : long {
    NavigationControllerOperationNone = 0,
    NavigationControllerOperationPush = 1,
    NavigationControllerOperationPop = 2,
};

class NavigationControllerDelegate {
public:
    virtual ~NavigationControllerDelegate() = default;

    virtual void navigationControllerWillShowViewController(NavigationController& navigationController,
                                                            const std::shared_ptr<ViewController>& controller,
                                                            bool animated) {}
    virtual void navigationControllerDidShowViewController(NavigationController& navigationController,
                                                           const std::shared_ptr<ViewController>& controller,
                                                           bool animated) {}
    virtual std::shared_ptr<ViewControllerAnimatedTransitioning> navigationControllerAnimationControllerForOperation(
        NavigationController& navigationController, NavigationControllerOperation operation,
        const std::shared_ptr<ViewController>& from, const std::shared_ptr<ViewController>& to) {
        return nullptr;
    }
};

} // namespace ui
