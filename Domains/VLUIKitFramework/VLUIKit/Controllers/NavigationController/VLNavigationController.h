#pragma once
// The navigation controller of tabs, flows and screens presented with a close button. Before each show it
// hides or shows the bar and sets its theme from the screen's own declarations; the top screen may veto
// every pop (button, swipe, code) and the dismissal of the modal; its appearance events reach the screens
// of its stack; the platform delegate slot stays its own and the show events go on to the caller's.

#include "UIKit/Controllers/NavigationController.h"

#include <memory>

class VLNavigationController;

// Optional: a screen of the stack that wants the navigation controller's appearance events.
class VLNavigationAppearanceListener {
public:
    virtual ~VLNavigationAppearanceListener() = default;
    virtual void navigationControllerViewWillAppear(VLNavigationController& navigation, bool animated) {}
    virtual void navigationControllerViewDidAppear(VLNavigationController& navigation, bool animated) {}
    virtual void navigationControllerViewWillDisappear(VLNavigationController& navigation, bool animated) {}
    virtual void navigationControllerViewDidDisappear(VLNavigationController& navigation, bool animated) {}
};

// A screen that may refuse to be popped or to have its modal dismissed (asked each time; it may confirm first).
class VLViewControllerNavigationProtocol : public virtual VLNavigationAppearanceListener {
public:
    [[nodiscard]] virtual bool shouldPopViewController() = 0;
    [[nodiscard]] virtual bool shouldDismissModalViewController() = 0;
};

enum VLClosePosition : unsigned long {
    VLClosePositionLeft = 0,
    VLClosePositionRight = 1,
};

class VLNavigationController : public ui::NavigationController, public ui::NavigationControllerDelegate {
public:
    using ui::NavigationController::NavigationController;
    [[nodiscard]] std::string className() const override { return "VLNavigationController"; }

    // Every navigation controller loaded from now on starts with the light theme (white bar, slate titles).
    static void setGlobalSettingLightTheme();
    [[nodiscard]] static bool globalSettingLightTheme();
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;

    // Itself goes into the platform slot; anyone else becomes navDelegate.
    void setDelegate(const std::shared_ptr<ui::NavigationControllerDelegate>& delegate) override;
    [[nodiscard]] std::shared_ptr<ui::NavigationControllerDelegate> navDelegate() const { return navDelegate_.lock(); }
    void setNavDelegate(const std::shared_ptr<ui::NavigationControllerDelegate>& delegate) { navDelegate_ = delegate; }

    void checkCustomNavBarForViewController(const std::shared_ptr<ui::ViewController>& controller, bool animated);
    void checkNavBarColorForViewController(const std::shared_ptr<ui::ViewController>& controller);

    std::optional<bool> gestureRecognizerShouldBegin(ui::GestureRecognizer& recognizer) override;
    // A vetoed dismissal does nothing, its completion included.
    void dismiss(bool animated, Completion completion = nullptr) override;
    // Vetoed pops change nothing and return nothing.
    std::shared_ptr<ui::ViewController> popViewControllerAnimated(bool animated) override;
    std::vector<std::shared_ptr<ui::ViewController>> popToRootViewControllerAnimated(bool animated) override;
    std::vector<std::shared_ptr<ui::ViewController>>
    popToViewController(const std::shared_ptr<ui::ViewController>& controller, bool animated) override;

    void navigationControllerWillShowViewController(ui::NavigationController& navigationController,
                                                    const std::shared_ptr<ui::ViewController>& controller,
                                                    bool animated) override;
    void navigationControllerDidShowViewController(ui::NavigationController& navigationController,
                                                   const std::shared_ptr<ui::ViewController>& controller,
                                                   bool animated) override;

    [[nodiscard]] static bool isViewControllerConformingToNavigationProtocol(const ui::ViewController* controller);
    [[nodiscard]] static bool shouldPopViewController(const std::shared_ptr<ui::ViewController>& controller);
    [[nodiscard]] static bool shouldDismissModalViewController(const std::shared_ptr<ui::ViewController>& controller);

private:
    template <class F> void forwardAppearance(F&& call);

    std::weak_ptr<ui::NavigationControllerDelegate> navDelegate_;
    bool hasShownFirstScreen_ = false;
};
