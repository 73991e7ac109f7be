// The seats screen's filter and sort bar: made once in its container, a placeholder while the quantity
// picker is up, the sort title kept in step with the sort type, and the filter and sort pages it opens.

#include "Source/Controllers/EventPage2/VLSeatsFilterViewController.h"
#include "Source/Controllers/EventPage2/VLSeatsSortViewController.h"
#include "Source/Controllers/Seats/VLSeatsController.h"

#include "VLCore/Models/VLEvent.h"
#include "VLCore/Models/VLVenueConfiguration.h"

#include "VLUtilities/UI/VLView.h"

#include "UIKit/Controllers/NavigationController.h"

void VLSeatsController::setSortType(long sortType) {
    // The sort type may be set from the listing request's completion and from the sort page at once.
    std::lock_guard lock(sortLock_);
    sortType_ = sortType;
    if (filterBar_) {
        filterBar_->updateUIWithSortType(sortType);
    }
}

long VLSeatsController::sortType() const {
    std::lock_guard lock(sortLock_);
    return sortType_;
}

void VLSeatsController::setupFilterBar() {
    if (filterBar_) {
        return;
    }
    (void)view();
    filterBar_ = VLEventFilterView::loadFromNib();
    if (showsQuantityPreselect_) {
        filterBar_->addLoadingView();
    }
    filterBarContainer_->addSubview(filterBar_);
    VLView::pinEdgesToSuperView(*filterBar_);
    filterBar_->setDelegate(std::dynamic_pointer_cast<VLEventFilterViewDelegate>(shared_from_this()));
}

void VLSeatsController::setupFilterView() {
    if (filterBar_) {
        filterBar_->enableFilterView();
    }
}

void VLSeatsController::removeShimmeringView() {
    isLoading_ = false;
    if (filterBar_) {
        filterBar_->removeLoadingView();
    }
}

std::optional<bool> VLSeatsController::loadFilterPage() {
    if (isLoading_ || !filterParameter_) {
        return true;
    }
    present(std::make_shared<ui::NavigationController>(std::make_shared<VLSeatsFilterViewController>(filterParameter_)),
            true);
    return true;
}

std::optional<bool> VLSeatsController::loadSortPage() {
    auto root = view();
    if (!root->window() || !navigationController()) {
        return true;
    }
    const auto configuration = event_ ? event_->venueConfiguration() : nullptr;
    std::weak_ptr<VLSeatsController> weak = std::static_pointer_cast<VLSeatsController>(shared_from_this());
    auto page = std::make_shared<VLSeatsSortViewController>(configuration && configuration->generalAdmissionOnly(),
                                                            configuration && configuration->showTicketRecommendation(),
                                                            sortType(), [weak](long chosen) {
                                                                if (auto self = weak.lock()) {
                                                                    self->setSortType(chosen);
                                                                }
                                                            });
    present(std::make_shared<ui::NavigationController>(page), true);
    return true;
}
