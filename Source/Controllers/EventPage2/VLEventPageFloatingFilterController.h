#pragma once
// The floating filter button's service: loading state, and its tap passed on to the coordinator.

#include "Source/Controllers/EventPage2/Filter/VLEventPageFilterServiceProvider.h"
#include "Source/Controllers/EventPage2/Filter/VLEventPageFilterViewController.h"

#include "Foundation/Core/Object.h"

#include <memory>

class VLEventPageFloatingFilterControllerDelegate {
public:
    virtual ~VLEventPageFloatingFilterControllerDelegate() = default;
    virtual void showFilterPage() = 0;
};

class VLEventPageFloatingFilterController : public ns::Object, public VLEventPageFloatingFilterServiceProvider {
public:
    std::shared_ptr<ui::ViewController> createViewController() override;
    [[nodiscard]] std::shared_ptr<ui::ViewController> viewController() const override { return viewController_; }
    void setIsLoading(bool loading);
    void showFilterPage() override;
    void setDelegate(const std::shared_ptr<VLEventPageFloatingFilterControllerDelegate>& d) { delegate_ = d; }
    [[nodiscard]] std::string className() const override { return "VLEventPageFloatingFilterController"; }

private:
    std::shared_ptr<VLEventPageFloatingFilterViewController> viewController_;
    std::weak_ptr<VLEventPageFloatingFilterControllerDelegate> delegate_;
};
