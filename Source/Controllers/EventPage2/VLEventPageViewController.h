#pragma once
// Base of the event page's container: owns the coordinator and starts it when its view loads, sends events
// that must be bought on the web site to the in-app browser, and reports the page's first tracking.

#include "Source/Controllers/EventPage2/VLEventPageViewContainer.h"

#include "VLUIKit/Controllers/BaseViewController/VLBaseViewController.h"

#include <memory>
#include <string>

class VLEventPageCoordinator;

class VLEventPageViewController : public VLBaseViewController, public VLEventPageViewContainer {
public:
    explicit VLEventPageViewController(std::shared_ptr<VLEventPageCoordinator> coordinator);
    // Sets itself as the coordinator's container (not possible in the constructor).
    void initWithCoordinator();
    [[nodiscard]] std::string className() const override { return "VLEventPageViewController"; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    [[nodiscard]] const std::shared_ptr<VLEventPageCoordinator>& coordinator() const { return coordinator_; }
    // Opens the address in the in-app browser; NO when it cannot be opened.
    bool redirectToWeb(const std::string& address);
    [[nodiscard]] bool userDidSelectContinue() const { return userDidSelectContinue_; }
    void setUserDidSelectContinue(bool v) { userDidSelectContinue_ = v; }
    // Dismissed when presented (or in a presented navigation controller), else popped.
    void closePage();

private:
    std::shared_ptr<VLEventPageCoordinator> coordinator_;
    bool userDidSelectContinue_ = false;
};
