#pragma once
// The pairing of an event-page screen with its service. The service makes the screen
// (`createViewController`), keeps it strongly and is its weak `serviceDelegate`; the screen tells it
// `viewControllerReadyForService` once it has loaded. Each pair narrows the delegate to a protocol of its own
// that extends `VLServiceProvider` virtually, so one service may adopt several such protocols.

#include <memory>

namespace ui {
class ViewController;
}

class VLServiceProvider {
public:
    virtual ~VLServiceProvider() = default;
    virtual void viewControllerReadyForService(const std::shared_ptr<ui::ViewController>& viewController) {
        (void)viewController;
    }
    virtual std::shared_ptr<ui::ViewController> createViewController() = 0;
    [[nodiscard]] virtual std::shared_ptr<ui::ViewController> viewController() const = 0;
};

class VLServiceable {
public:
    virtual ~VLServiceable() = default;
    [[nodiscard]] std::shared_ptr<VLServiceProvider> serviceDelegate() const { return serviceDelegate_.lock(); }
    void setServiceDelegate(const std::shared_ptr<VLServiceProvider>& delegate) { serviceDelegate_ = delegate; }
    // The delegate under the pair's own protocol; null when it is gone or does not adopt it.
    template <class Provider> [[nodiscard]] std::shared_ptr<Provider> serviceDelegateAs() const {
        return std::dynamic_pointer_cast<Provider>(serviceDelegate_.lock());
    }

private:
    std::weak_ptr<VLServiceProvider> serviceDelegate_;
};
