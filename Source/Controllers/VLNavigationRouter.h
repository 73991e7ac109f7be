#pragma once
// Presents and pushes on behalf of a flow: from its navigation controller when it has one, else from its main
// view controller. Holds both weakly.

#include "Foundation/Core/Object.h"

#include <functional>
#include <memory>

namespace ui {
class NavigationController;
class ViewController;
} // namespace ui

class VLNavigationRouter : public ns::Object {
public:
    [[nodiscard]] std::shared_ptr<ui::NavigationController> navigationController() const {
        return navigationController_.lock();
    }
    void setNavigationController(const std::shared_ptr<ui::NavigationController>& v) { navigationController_ = v; }
    [[nodiscard]] std::shared_ptr<ui::ViewController> mainViewController() const { return mainViewController_.lock(); }
    void setMainViewController(const std::shared_ptr<ui::ViewController>& v) { mainViewController_ = v; }
    // The navigation controller, else the main view controller.
    [[nodiscard]] std::shared_ptr<ui::ViewController> presenter() const;

    void push(const std::shared_ptr<ui::ViewController>& viewController, bool animated);
    void present(const std::shared_ptr<ui::ViewController>& viewController, bool animated,
                 std::function<void()> completion = {});
    void pop();
    void dismiss();

    [[nodiscard]] std::string className() const override { return "VLNavigationRouter"; }

private:
    std::weak_ptr<ui::NavigationController> navigationController_;
    std::weak_ptr<ui::ViewController> mainViewController_;
};
