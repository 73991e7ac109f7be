#pragma once
// The newer event page's zero-inventory page: no tickets now, a get-notified button (a price alert for the
// event) and selling; once notified, a "notification added" block with a remove control. The zero-inventory
// service does the work and reports the outcome back through showNotifiedView and removeLoadingView.

#include "Source/Controllers/EventPage2/Empty/VLZeroInventoryViews.h"
#include "Source/Controllers/EventPage2/VLServiceProvider.h"

#include "UIKit/Controllers/ViewController.h"

#include <memory>
#include <string>

class VLEventPageEmptyViewServiceProvider : public virtual VLServiceProvider {
public:
    virtual void createNotification() = 0;
    virtual void deleteNotification() = 0;
    virtual void offerTickets() = 0;
};

class VLEventPageEmptyViewController : public ui::ViewController, public VLServiceable {
public:
    [[nodiscard]] std::string className() const override { return "VLEventPageEmptyViewController"; }
    [[nodiscard]] static VLZeroInventoryStyle style();
    void loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    [[nodiscard]] bool eventNotified() const { return eventNotified_; }
    void setEventNotified(bool notified);
    void showNotifiedView(bool notified);
    void removeLoadingView();
    void animationForTicketImage();
    void hideButtonsAndMessage();

    void createNotification();
    void deleteNotification(const std::shared_ptr<ns::Object>& sender);
    void offerTickets();

    [[nodiscard]] std::shared_ptr<VLEventPageEmptyViewServiceProvider> emptyServiceDelegate() const {
        return serviceDelegateAs<VLEventPageEmptyViewServiceProvider>();
    }
    // The outlets of the layout.
    [[nodiscard]] const VLZeroInventoryViews& outlets() const { return views_; }

private:
    bool eventNotified_ = false;
    VLZeroInventoryViews views_;
};
