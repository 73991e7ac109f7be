#pragma once
// The first-time tooltip service: once the page is ready it shows the overlay with the info button's tip,
// only the first time ever ("VLEventPageTooltipFirstTime"), and hides it when the tip is dismissed.

#include "Source/Controllers/EventPage2/Header/VLEventPageOverlayViewController.h"
#include "Source/Controllers/EventPage2/VLEventPageViewContainer.h"

#include "Foundation/Core/Object.h"

#include <memory>

inline const std::string VLEventPageTooltipFirstTime = "VLEventPageTooltipFirstTime";

class VLEventPageOverlayController : public ns::Object, public VLEventPageOverlayViewControllerDelegate {
public:
    std::shared_ptr<ui::ViewController> createViewController() override;
    [[nodiscard]] std::shared_ptr<ui::ViewController> viewController() const override { return viewController_; }
    void viewControllerReadyForService(const std::shared_ptr<ui::ViewController>& viewController) override;
    void tooltipDismissed() override;

    [[nodiscard]] bool readyToShowTooltip() const { return readyToShowTooltip_; }
    void setReadyToShowTooltip(bool ready);
    void setViewDelegate(const std::shared_ptr<VLEventPageViewContainer>& d) { viewDelegate_ = d; }

    [[nodiscard]] std::string className() const override { return "VLEventPageOverlayController"; }

private:
    std::shared_ptr<VLEventPageOverlayViewController> viewController_;
    std::weak_ptr<VLEventPageViewContainer> viewDelegate_;
    bool readyToShowTooltip_ = false;
};
