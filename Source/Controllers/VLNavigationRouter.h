#pragma once
// Coordinators move between screens through a router instead of presenting, pushing or dismissing
// themselves. VLNavigationRouter is the one router: it pushes on a navigation controller and presents from
// it, or from the flow's main screen when the navigation controller is gone. Both are held weakly.

#include "Foundation/Core/Object.h"

#include <functional>
#include <memory>

namespace ui {
class NavigationController;
class ViewController;
} // namespace ui

class VLRouterProtocol {
public:
    using Screen = std::shared_ptr<ui::ViewController>;
    using Completion = std::function<void()>;
    virtual ~VLRouterProtocol() = default;

    virtual void present(const Screen& screen) = 0;
    virtual void present(const Screen& screen, bool animated) = 0;
    virtual void presentInFormSheet(const Screen& screen, bool animated) = 0;
    virtual void presentWithCloseButton(const Screen& screen, bool animated) = 0;
    virtual void presentInFormSheetWithoutNavigationBar(const Screen& screen, bool animated) = 0;
    virtual void present(const Screen& screen, bool animated, Completion completion) = 0;
    virtual void dismiss() = 0;
    virtual void dismiss(bool animated) = 0;
    virtual void dismiss(bool animated, Completion completion) = 0;
    virtual void push(const Screen& screen) = 0;
    virtual void push(const Screen& screen, bool animated) = 0;
    virtual void push(const Screen& screen, bool animated, Completion completion) = 0;
    virtual void pop() = 0;
    virtual void pop(bool animated) = 0;
    virtual void pop(bool animated, Completion completion) = 0;
};

class VLNavigationRouter : public ns::Object, public VLRouterProtocol {
public:
    VLNavigationRouter() = default;
    VLNavigationRouter(const std::shared_ptr<ui::NavigationController>& navigationController,
                       const std::shared_ptr<ui::ViewController>& mainViewController);
    [[nodiscard]] std::string className() const override { return "VLNavigationRouter"; }

    [[nodiscard]] std::shared_ptr<ui::ViewController> mainViewController() const { return mainViewController_.lock(); }
    void setMainViewController(const std::shared_ptr<ui::ViewController>& controller) {
        mainViewController_ = controller;
    }
    [[nodiscard]] std::shared_ptr<ui::NavigationController> navigationController() const {
        return navigationController_.lock();
    }
    void setNavigationController(const std::shared_ptr<ui::NavigationController>& controller) {
        navigationController_ = controller;
    }
    // The navigation controller when set, else the main screen.
    [[nodiscard]] std::shared_ptr<ui::ViewController> presenter() const;

    void present(const Screen& screen) override;
    void present(const Screen& screen, bool animated) override;
    void presentInFormSheet(const Screen& screen, bool animated) override;
    void presentWithCloseButton(const Screen& screen, bool animated) override;
    void presentInFormSheetWithoutNavigationBar(const Screen& screen, bool animated) override;
    void present(const Screen& screen, bool animated, Completion completion) override;
    void dismiss() override;
    void dismiss(bool animated) override;
    void dismiss(bool animated, Completion completion) override;
    void push(const Screen& screen) override;
    void push(const Screen& screen, bool animated) override;
    void push(const Screen& screen, bool animated, Completion completion) override;
    void pop() override;
    void pop(bool animated) override;
    void pop(bool animated, Completion completion) override;

private:
    void presentInFormSheet(const Screen& screen, bool animated, bool navigationBarHidden);
    // Runs the completion when the navigation controller's transition ends (at once without animation).
    static void finishTransition(const std::shared_ptr<ui::NavigationController>& navigation, bool animated,
                                 const Completion& completion);

    std::weak_ptr<ui::ViewController> mainViewController_;
    std::weak_ptr<ui::NavigationController> navigationController_;
};
