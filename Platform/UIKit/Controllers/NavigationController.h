#pragma once
// A stack of screens with a navigation bar: push, pop, pop to a screen or the root, replace the stack;
// the top screen's view fills the content area and its navigation item fills the bar. A swipe from the
// left edge pops unless the gesture's delegate vetoes it.

#include "UIKit/Controllers/GestureRecognizerDelegate.h"
#include "UIKit/Controllers/NavigationBar.h"
#include "UIKit/Controllers/NavigationControllerDelegate.h"
#include "UIKit/Controllers/ViewController.h"

#include <memory>
#include <vector>

namespace ui {

class ScreenEdgePanGestureRecognizer;
class Toolbar;
class GestureRecognizer;
class ViewControllerTransitionCoordinator;

class NavigationController : public ViewController, public GestureRecognizerDelegate {
public:
    NavigationController();
    explicit NavigationController(const std::shared_ptr<ViewController>& rootViewController);
    [[nodiscard]] std::string className() const override { return "UINavigationController"; }

    // Duration of the built-in push and pop when animated.
    static constexpr double kTransitionDuration = 0.35;

    [[nodiscard]] const std::vector<std::shared_ptr<ViewController>>& viewControllers() const { return stack_; }
    void setViewControllers(std::vector<std::shared_ptr<ViewController>> controllers, bool animated = false);
    virtual void pushViewController(const std::shared_ptr<ViewController>& controller, bool animated);
    // Returns the popped screen (nullptr at the root).
    virtual std::shared_ptr<ViewController> popViewControllerAnimated(bool animated);
    // Return the popped screens (empty when `controller` is the top or not in the stack).
    virtual std::vector<std::shared_ptr<ViewController>> popToRootViewControllerAnimated(bool animated);
    virtual std::vector<std::shared_ptr<ViewController>>
    popToViewController(const std::shared_ptr<ViewController>& controller, bool animated);
    [[nodiscard]] std::shared_ptr<ViewController> topViewController() const;
    // The top screen, or what it presents.
    [[nodiscard]] std::shared_ptr<ViewController> visibleViewController() const;

    [[nodiscard]] const std::shared_ptr<NavigationBar>& navigationBar() const { return navigationBar_; }
    [[nodiscard]] bool isNavigationBarHidden() const { return navigationBarHidden_; }
    void setNavigationBarHidden(bool hidden, bool animated = false);
    // Shows the top screen's toolbar items when not hidden.
    [[nodiscard]] const std::shared_ptr<Toolbar>& toolbar() const { return toolbar_; }
    [[nodiscard]] bool isToolbarHidden() const { return toolbarHidden_; }
    void setToolbarHidden(bool hidden, bool animated = false);

    [[nodiscard]] std::shared_ptr<NavigationControllerDelegate> delegate() const { return delegate_.lock(); }
    virtual void setDelegate(const std::shared_ptr<NavigationControllerDelegate>& delegate) { delegate_ = delegate; }
    // The edge swipe that pops; its delegate may veto (the controller is the delegate until one is set).
    [[nodiscard]] std::shared_ptr<GestureRecognizer> interactivePopGestureRecognizer();
    [[nodiscard]] bool isTransitioning() const { return transitioning_; }
    // The coordinator of the push or pop in progress (null when none): its completions run when it ends.
    [[nodiscard]] std::shared_ptr<ViewControllerTransitionCoordinator> transitionCoordinator() const {
        return transitionCoordinator_;
    }

    void loadView() override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    [[nodiscard]] std::shared_ptr<ViewController> childViewControllerForStatusBarStyle() const override {
        return topViewController();
    }
    [[nodiscard]] StatusBarStyle preferredStatusBarStyle() const override;

    std::optional<bool> gestureRecognizerShouldBegin(GestureRecognizer& recognizer) override;

    // Frame of the top screen's view in the controller's view.
    [[nodiscard]] Rect contentFrame() const;

private:
    enum class Operation { Push, Pop, Replace };
    // The pops themselves; the public ones are overridable (a subclass may veto), these are not re-entered.
    std::vector<std::shared_ptr<ViewController>> popTo(const std::shared_ptr<ViewController>& controller,
                                                       bool animated);
    void transition(const std::shared_ptr<ViewController>& from, const std::shared_ptr<ViewController>& to,
                    Operation operation, bool animated, std::vector<std::shared_ptr<ViewController>> removed);
    void placeContent(const std::shared_ptr<ViewController>& controller);
    void syncBar();
    void handleEdgePan(GestureRecognizer& recognizer);

    std::vector<std::shared_ptr<ViewController>> stack_;
    std::shared_ptr<NavigationBar> navigationBar_;
    std::shared_ptr<Toolbar> toolbar_;
    std::shared_ptr<ScreenEdgePanGestureRecognizer> popGesture_;
    std::weak_ptr<NavigationControllerDelegate> delegate_;
    bool navigationBarHidden_ = false;
    bool toolbarHidden_ = true;
    bool transitioning_ = false;
    std::shared_ptr<ViewControllerTransitionCoordinator> transitionCoordinator_;
};

} // namespace ui
