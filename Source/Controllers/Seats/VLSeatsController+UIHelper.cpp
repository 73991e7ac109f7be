// The seats screen's zero-inventory view: shown below the header for an event without tickets, with its
// illustration rising in; selling opens the sell flow.

#include "Source/Controllers/EventPage2/VLEventSellManager.h"
#include "Source/Controllers/Seats/VLSeatsController.h"

#include "VLCore/Models/VLEvent.h"
#include "VLCore/Models/VLTicketInfo.h"

#include "VLUtilities/Core/VLLogger.h"

#include "UIKit/Core/Layout.h"

void VLSeatsController::showEmptyInventoryPage() {
    (void)view();
    noInventoryEventView_ = VLNoInventoryEventView::loadFromNib();
    noInventoryEventView_->setNoInventoryDelegate(
        std::dynamic_pointer_cast<VLNoInventoryEventViewDelegate>(shared_from_this()));
    if (usedForPriceRecommendation_) {
        noInventoryEventView_->hideButtonsAndMessage();
    } else {
        // No price-alert service is built yet: the buyer's existing alert cannot be looked up.
        noInventoryEventView_->setEventNotified(false);
    }
    addEmptyInventoryView();
}

void VLSeatsController::addEmptyInventoryView() {
    auto root = view();
    ui::Layout()
        .add(root, {noInventoryEventView_})
        .below(noInventoryEventView_, filterBarContainer_)
        .pin(noInventoryEventView_, root, ui::LayoutEdgesHorizontal | ui::LayoutEdgeBottom)
        .activate();
    noInventoryEventView_->animationForTicketImage();
}

bool VLSeatsController::shouldShowEmptyInventoryPage() const {
    const auto info = event_ ? event_->ticketInfo() : nullptr;
    return !info || info->totalTickets().value_or(0) == 0;
}

void VLSeatsController::createNotification() {
    // Until the price-alert service exists the request fails at once, so the view never stays spinning.
    VL_LOG_WARNING("Price alerts are not available on the seats screen in this build");
    if (noInventoryEventView_) {
        noInventoryEventView_->removeLoadingView();
        noInventoryEventView_->showNotifiedView(false);
    }
}

void VLSeatsController::deleteNotification() {
    VL_LOG_WARNING("Price alerts are not available on the seats screen in this build");
    if (noInventoryEventView_) {
        noInventoryEventView_->removeLoadingView();
        noInventoryEventView_->showNotifiedView(noInventoryEventView_->eventNotified());
    }
}

void VLSeatsController::offerTickets() {
    VLEventSellManager::sharedInstance()->showSellFlowForEvent(
        event_, std::dynamic_pointer_cast<VLEventPageRoutingViewControllerProtocol>(shared_from_this()));
}
