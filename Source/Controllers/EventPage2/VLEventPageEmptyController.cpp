#include "Source/Controllers/EventPage2/VLEventPageEmptyController.h"

#include "Source/Controllers/EventPage2/VLPriceAlert.h"
#include "Source/Controllers/EventPage2/VLPriceAlertManager.h"
#include "Source/Controllers/VLNavigationRouter.h"
#include "Source/Screens/VLLoginViewController.h"

#include "VLUIKit/Controllers/NavigationController/VLNavigationController.h"

#include "VLTracking/Models/VLTrackingClient.h"
#include "VLTracking/VLTrackingConstants.h"

#include "VLCore/Models/VLEvent.h"
#include "VLCore/User/VLUser.h"

namespace {

void track(const std::string& action) {
    VLTrackingClient::sharedClient()->queueImpressionByKey(
        "", ns::Value::object({{kTrackingProp61, action}, {kTrackingProp62, "Event zero inventory"}}));
}

// Continues the notification once the sign-in screen reports.
class SignInContinuation : public VLLoginViewControllerDelegate {
public:
    SignInContinuation(std::function<void()> done, std::function<void()> cancelled)
        : done_(std::move(done)), cancelled_(std::move(cancelled)) {}
    void didCompleteLogin() override { done_(); }
    void didCancelLogin() override { cancelled_(); }

private:
    std::function<void()> done_;
    std::function<void()> cancelled_;
};

// A failed price-alert request puts the page back in the state it had and has the delegate show the error.
std::function<void(const VLNetworkErrorPtr&)> failedKeeping(std::weak_ptr<VLEventPageEmptyController> weak,
                                                            bool notified) {
    return [weak = std::move(weak), notified](const VLNetworkErrorPtr& error) {
        auto self = weak.lock();
        if (!self) {
            return;
        }
        if (auto page = std::dynamic_pointer_cast<VLEventPageEmptyViewController>(self->viewController())) {
            page->removeLoadingView();
            page->showNotifiedView(notified);
        }
        if (auto d = self->delegate()) {
            d->showAlertWithError(error);
        }
    };
}

} // namespace

std::shared_ptr<ui::ViewController> VLEventPageEmptyController::createViewController() {
    auto screen = std::make_shared<VLEventPageEmptyViewController>();
    screen->setServiceDelegate(selfAs<VLEventPageEmptyController>());
    screen->setEventNotified(priceAlert_ != nullptr);
    viewController_ = screen;
    return viewController_;
}

void VLEventPageEmptyController::createNotification() {
    auto user = VLUser::currentUser();
    if (user && user->isLoggedIn()) {
        lookUpOrCreate();
        return;
    }
    std::weak_ptr<VLEventPageEmptyController> weak = selfAs<VLEventPageEmptyController>();
    auto login = std::make_shared<VLLoginViewController>();
    auto continuation = std::make_shared<SignInContinuation>(
        [weak] {
            if (auto self = weak.lock()) {
                self->lookUpOrCreate();
            }
        },
        [weak] {
            if (auto self = weak.lock(); self && self->page()) {
                self->page()->removeLoadingView();
            }
        });
    signIn_ = continuation;
    login->setDelegate(continuation);
    auto navigation = std::make_shared<VLNavigationController>(login);
    navigation->setModalPresentationStyle(ui::ModalPresentationFormSheet);
    if (router_) {
        router_->present(navigation, true);
    }
}

void VLEventPageEmptyController::lookUpOrCreate() {
    track("click: Set up notification");
    const std::string eventId = event_ && event_->eventId() ? *event_->eventId() : "";
    std::weak_ptr<VLEventPageEmptyController> weak = selfAs<VLEventPageEmptyController>();
    const auto create = [weak, eventId] {
        auto alert = std::make_shared<VLPriceAlert>();
        alert->setEventId(eventId);
        alert->setQuantity(1);
        alert->setMaxPrice(99999);
        VLPriceAlertManager::sharedInstance()->postCreatePriceAlert(
            alert,
            [weak, alert] {
                auto self = weak.lock();
                if (!self) {
                    return;
                }
                self->priceAlert_ = alert;
                if (auto page = self->page()) {
                    page->showNotifiedView(true);
                }
                alert->postUpdate(VLPriceAlertOperationCreated);
            },
            failedKeeping(weak, false));
    };
    VLPriceAlertManager::sharedInstance()->getPriceAlertsForEvent(
        eventId,
        [weak, create](const VLPriceAlertManager::Alerts& alerts) {
            auto self = weak.lock();
            if (!self) {
                return;
            }
            if (alerts.empty()) {
                create();
                return;
            }
            self->priceAlert_ = alerts.front();
            if (auto page = self->page()) {
                page->showNotifiedView(true);
            }
        },
        [create](const VLNetworkErrorPtr&) { create(); });
}

void VLEventPageEmptyController::deleteNotification() {
    track("click: Delete notification");
    if (!priceAlert_ || !priceAlert_->alertId()) {
        if (auto page = this->page()) {
            page->showNotifiedView(false);
        }
        return;
    }
    std::weak_ptr<VLEventPageEmptyController> weak = selfAs<VLEventPageEmptyController>();
    auto alert = priceAlert_;
    VLPriceAlertManager::sharedInstance()->deletePriceAlert(
        *alert->alertId(),
        [weak, alert] {
            auto self = weak.lock();
            if (!self) {
                return;
            }
            if (auto page = self->page()) {
                page->showNotifiedView(false);
            }
            alert->postUpdate(VLPriceAlertOperationDeleted);
            self->priceAlert_ = nullptr;
        },
        failedKeeping(weak, true));
}

void VLEventPageEmptyController::offerTickets() {
    if (auto d = delegate()) {
        d->showSellPage();
    }
    track("click: Sell tickets");
}
