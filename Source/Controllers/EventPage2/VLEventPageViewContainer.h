#pragma once
// What the event page's container does for its services: show, hide and resize their screens, and name the
// screen other flows are presented from. Every operation is optional: the default bodies answer "not
// implemented" (false), and callers treat that as the container not responding.

#include <memory>

namespace ui {
class ViewController;
}

class VLEventPageViewContainer {
public:
    virtual ~VLEventPageViewContainer() = default;
    virtual bool showSubViewController(const std::shared_ptr<ui::ViewController>& viewController) {
        (void)viewController;
        return false;
    }
    virtual bool showSubViewController(const std::shared_ptr<ui::ViewController>& viewController, bool animated) {
        (void)viewController;
        (void)animated;
        return false;
    }
    virtual bool hideSubViewController(const std::shared_ptr<ui::ViewController>& viewController) {
        (void)viewController;
        return false;
    }
    virtual bool hideSubViewController(const std::shared_ptr<ui::ViewController>& viewController, bool animated) {
        (void)viewController;
        (void)animated;
        return false;
    }
    // The sub-screen's content changed size.
    virtual bool updateSubViewController(const std::shared_ptr<ui::ViewController>& viewController) {
        (void)viewController;
        return false;
    }
};

class VLEventPageRoutingViewControllerProtocol {
public:
    virtual ~VLEventPageRoutingViewControllerProtocol() = default;
    [[nodiscard]] virtual std::shared_ptr<ui::ViewController> routingViewController() = 0;
};
