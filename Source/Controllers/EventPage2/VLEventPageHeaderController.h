#pragma once
// The header service: makes the header screen, gives it the event's title and date and the back or close
// button, and opens the event info page from its info button.

#include "Source/Controllers/EventPage2/Header/VLEventPageHeaderViewController.h"
#include "Source/Controllers/EventPage2/VLEventPageViewContainer.h"

#include "Foundation/Core/Object.h"

#include <memory>

class VLEvent;
class VLEventPageInfoViewControllerDelegate;
class VLNavigationRouter;

class VLEventPageHeaderControllerDelegate {
public:
    virtual ~VLEventPageHeaderControllerDelegate() = default;
    virtual void showSellPage() = 0;
    virtual void showPriceAlert() = 0;
};

class VLEventPageHeaderController : public ns::Object, public VLEventPageHeaderServiceProvider {
public:
    std::shared_ptr<ui::ViewController> createViewController() override;
    [[nodiscard]] std::shared_ptr<ui::ViewController> viewController() const override { return viewController_; }
    [[nodiscard]] const std::shared_ptr<VLEventPageHeaderViewController>& headerViewController() const {
        return viewController_;
    }
    void viewControllerReadyForService(const std::shared_ptr<ui::ViewController>& viewController) override;

    void setupWithEvent(const std::shared_ptr<VLEvent>& event) { event_ = event; }
    [[nodiscard]] const std::shared_ptr<VLEvent>& event() const { return event_; }
    [[nodiscard]] bool useCloseButton() const { return useCloseButton_; }
    void setUseCloseButton(bool v) { useCloseButton_ = v; }
    void setRouter(std::shared_ptr<VLNavigationRouter> router) { router_ = std::move(router); }
    void setViewDelegate(const std::shared_ptr<VLEventPageViewContainer>& d) { viewDelegate_ = d; }
    void setDelegate(const std::shared_ptr<VLEventPageHeaderControllerDelegate>& d) { delegate_ = d; }
    [[nodiscard]] std::shared_ptr<VLEventPageHeaderControllerDelegate> delegate() const { return delegate_.lock(); }

    void eventPageBackButtonPressed(const std::shared_ptr<ui::Button>& sender) override;
    void eventPageInfoButtonPressed(const std::shared_ptr<ui::Button>& sender) override;
    void showEventInfoPageWithAnimation(bool animated);
    [[nodiscard]] bool showInfoButton() const { return showInfoButton_; }
    void setShowInfoButton(bool show);

    [[nodiscard]] std::string className() const override { return "VLEventPageHeaderController"; }

private:
    std::shared_ptr<VLEventPageHeaderViewController> viewController_;
    std::shared_ptr<VLEvent> event_;
    std::shared_ptr<VLNavigationRouter> router_;
    std::weak_ptr<VLEventPageViewContainer> viewDelegate_;
    std::weak_ptr<VLEventPageHeaderControllerDelegate> delegate_;
    bool useCloseButton_ = false;
    bool showInfoButton_ = false;
    std::shared_ptr<VLEventPageInfoViewControllerDelegate> infoForwarder_;
};
