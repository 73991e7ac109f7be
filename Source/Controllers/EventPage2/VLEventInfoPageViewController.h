#pragma once
// The least of the event info page: the event's title, date and venue, and its sell and price-alert actions.
// Opened from the header's info button (pushed, animated) or, for a deep link, at once without animation.

#include "UIKit/Controllers/ViewController.h"

#include <memory>
#include <string>

class VLEvent;
class VLNavigationRouter;

class VLEventInfoPageDelegate {
public:
    virtual ~VLEventInfoPageDelegate() = default;
    virtual void showSellPage() = 0;
    virtual void showPriceAlert() = 0;
};

class VLEventInfoPageViewController : public ui::ViewController {
public:
    VLEventInfoPageViewController(std::shared_ptr<VLEvent> event, bool fromDeepLink,
                                  std::weak_ptr<VLEventInfoPageDelegate> delegate,
                                  std::shared_ptr<VLNavigationRouter> router);
    [[nodiscard]] std::string className() const override { return "VLEventInfoPageViewController"; }
    void viewDidLoad() override;

    [[nodiscard]] bool fromDeepLink() const { return fromDeepLink_; }
    [[nodiscard]] const std::shared_ptr<VLEvent>& event() const { return event_; }

private:
    std::shared_ptr<VLEvent> event_;
    bool fromDeepLink_ = false;
    std::weak_ptr<VLEventInfoPageDelegate> delegate_;
    std::shared_ptr<VLNavigationRouter> router_;
};
