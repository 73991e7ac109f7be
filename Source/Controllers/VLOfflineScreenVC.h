#pragma once
// The screen that covers the application while the network is unreachable: a picture, a title and a
// message, a button to the user's tickets (kept for offline use) when the signed-in user has current orders
// in the cache, and a button that checks the connection again.

#include "VLUIKit/Controllers/BaseViewController/VLBaseViewController.h"

namespace ui {
class Button;
}

class VLOfflineScreenVC : public VLBaseViewController {
public:
    [[nodiscard]] std::string className() const override { return "VLOfflineScreenVC"; }

    [[nodiscard]] const std::shared_ptr<ui::Button>& viewTicketsButton() const { return viewTicketsButton_; }
    [[nodiscard]] const std::shared_ptr<ui::Button>& retryButton() const { return retryButton_; }

    void loadView() override;
    void viewWillAppear(bool animated) override;
    void viewOrders();
    void retry();

private:
    std::shared_ptr<ui::Button> viewTicketsButton_;
    std::shared_ptr<ui::Button> retryButton_;
};
