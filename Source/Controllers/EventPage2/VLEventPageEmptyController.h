#pragma once
// The zero-inventory page's service: the page for an event without listings, with the buyer's price alert
// ("get notified") and the sell entry.

#include "Source/Controllers/EventPage2/Empty/VLEventPageEmptyViewController.h"

#include "VLNetwork/VLNetworkError.h"

#include "Foundation/Core/Object.h"

#include <memory>

class VLEvent;
class VLNavigationRouter;
class VLPriceAlert;

class VLEventPageEmptyControllerDelegate {
public:
    virtual ~VLEventPageEmptyControllerDelegate() = default;
    virtual void showSellPage() = 0;
    virtual void showAlertWithError(const VLNetworkErrorPtr& error) = 0;
};

class VLEventPageEmptyController : public ns::Object, public VLEventPageEmptyViewServiceProvider {
public:
    std::shared_ptr<ui::ViewController> createViewController() override;
    [[nodiscard]] std::shared_ptr<ui::ViewController> viewController() const override { return viewController_; }

    [[nodiscard]] const std::shared_ptr<VLPriceAlert>& priceAlert() const { return priceAlert_; }
    void setPriceAlert(std::shared_ptr<VLPriceAlert> v) { priceAlert_ = std::move(v); }
    void setDelegate(const std::shared_ptr<VLEventPageEmptyControllerDelegate>& d) { delegate_ = d; }
    [[nodiscard]] std::shared_ptr<VLEventPageEmptyControllerDelegate> delegate() const { return delegate_.lock(); }
    void setEvent(std::shared_ptr<VLEvent> event) { event_ = std::move(event); }
    void setRouter(std::shared_ptr<VLNavigationRouter> router) { router_ = std::move(router); }

    // Signs the buyer in first; keeps the buyer's existing alert for the event, else creates one (quantity 1,
    // maximum price 99999). A failure puts the page back and has the delegate show the error.
    void createNotification() override;
    void deleteNotification() override;
    void offerTickets() override;

    [[nodiscard]] std::string className() const override { return "VLEventPageEmptyController"; }

private:
    void lookUpOrCreate();
    [[nodiscard]] std::shared_ptr<VLEventPageEmptyViewController> page() const {
        return std::dynamic_pointer_cast<VLEventPageEmptyViewController>(viewController_);
    }
    std::shared_ptr<ui::ViewController> viewController_;
    std::shared_ptr<VLPriceAlert> priceAlert_;
    std::weak_ptr<VLEventPageEmptyControllerDelegate> delegate_;
    std::shared_ptr<VLEvent> event_;
    std::shared_ptr<VLNavigationRouter> router_;
    std::shared_ptr<void> signIn_;
};
