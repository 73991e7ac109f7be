#include "Source/Controllers/EventPage2/VLEventPageFilterController.h"

#include "Source/Controllers/EventPage2/VLSeatsFilterViewController.h"
#include "Source/Controllers/EventPage2/VLSeatsSortViewController.h"
#include "Source/Controllers/VLNavigationRouter.h"

#include "VLUIKit/Controllers/NavigationController/VLNavigationController.h"

#include "VLTracking/Models/VLTrackingClient.h"
#include "VLTracking/VLTrackingConstants.h"

#include "VLCore/Models/VLEvent.h"
#include "VLCore/Models/VLVenueConfiguration.h"

namespace {

void trackClick(const std::string& action) {
    VLTrackingClient::sharedClient()->queueImpressionByKey(
        "", ns::Value::object({{kTrackingProp61, action}, {kTrackingProp62, "Event Filter and Sort"}}));
}

} // namespace

// The filter-forward variations choose other bars; this page builds the default bar for all of them, since
// only the default one exists here (the chips follow the variation themselves).
std::shared_ptr<ui::ViewController> VLEventPageFilterController::createViewController() {
    viewController_ = std::make_shared<VLEventPageFilterViewController>();
    viewController_->setServiceDelegate(selfAs<VLEventPageFilterController>());
    return viewController_;
}

void VLEventPageFilterController::viewControllerReadyForService(const std::shared_ptr<ui::ViewController>&) {
    refreshBar();
}

void VLEventPageFilterController::refreshBar() {
    if (!viewController_ || !viewController_->isViewLoaded()) {
        return;
    }
    if (isLoading_) {
        viewController_->showLoadingView();
    } else {
        viewController_->hideLoadingView();
    }
    if (filterParameter_) {
        viewController_->updateUIBaseOnInformation(filterParameter_,
                                                   event_ ? event_->venueCountryCode().value_or("") : "");
    }
    viewController_->updateSortLabelWithMessage(VLSeatsSortViewController::titleForSortType(sortType_));
}

void VLEventPageFilterController::setIsLoading(bool loading) {
    isLoading_ = loading;
    if (viewController_ && viewController_->isViewLoaded()) {
        if (loading) {
            viewController_->showLoadingView();
        } else {
            viewController_->hideLoadingView();
        }
    }
}

void VLEventPageFilterController::setFilterParameter(const std::shared_ptr<VLSeatFilterParameter>& filter) {
    filterParameter_ = filter;
    if (viewController_ && viewController_->isViewLoaded() && filter) {
        viewController_->updateUIBaseOnInformation(filter, event_ ? event_->venueCountryCode().value_or("") : "");
    }
}

void VLEventPageFilterController::setSortType(long sortType) {
    sortType_ = sortType;
    if (viewController_ && viewController_->isViewLoaded()) {
        viewController_->updateSortLabelWithMessage(VLSeatsSortViewController::titleForSortType(sortType));
    }
}

double VLEventPageFilterController::heightForFilterView() const {
    return viewController_ ? viewController_->heightForFilterView() : 0;
}

void VLEventPageFilterController::showFilterPage() {
    auto page = std::make_shared<VLSeatsFilterViewController>(filterParameter_);
    page->setDelegate(selfAs<VLEventPageFilterController>());
    auto navigation = std::make_shared<VLNavigationController>(page);
    if (router_) {
        router_->present(navigation, true);
    }
    trackClick("click: Filter");
}

void VLEventPageFilterController::showSortPage() {
    const auto configuration = event_ ? event_->venueConfiguration() : nullptr;
    std::weak_ptr<VLEventPageFilterController> weak = selfAs<VLEventPageFilterController>();
    auto page = std::make_shared<VLSeatsSortViewController>(configuration && configuration->generalAdmissionOnly(),
                                                            configuration && configuration->showTicketRecommendation(),
                                                            sortType_, [weak](long sortType) {
                                                                auto self = weak.lock();
                                                                if (!self) {
                                                                    return;
                                                                }
                                                                self->setSortType(sortType);
                                                                if (auto delegate = self->filterDelegate_.lock()) {
                                                                    delegate->sortListingsWithSortType(sortType);
                                                                }
                                                            });
    if (router_) {
        router_->present(std::make_shared<VLNavigationController>(page), true);
    }
    trackClick("click: Sort");
}

void VLEventPageFilterController::showNewQuantityPage() {
    auto sheet = std::make_shared<VLEventPageQuantityFilterSheetViewController>();
    sheet->setDelegate(selfAs<VLEventPageFilterController>());
    sheet->setFilterParameter(filterParameter_);
    sheet->prepareCustomPresentation();
    if (router_) {
        router_->present(sheet, true);
    }
}

void VLEventPageFilterController::updateFilterParameter(const std::shared_ptr<VLSeatFilterParameter>& filter) {
    if (!filter) {
        return;
    }
    if (auto delegate = filterDelegate_.lock()) {
        delegate->filterListingsWithFilterParameter(filter);
    }
}

void VLEventPageFilterController::filterTicketsWithFilterParam(const std::shared_ptr<VLSeatFilterParameter>& filter) {
    if (filter) {
        setFilterParameter(filter);
        if (auto delegate = filterDelegate_.lock()) {
            delegate->filterListingsWithFilterParameter(filter);
        }
    }
    if (router_) {
        router_->dismiss();
    }
    trackClick("click: Apply Filter");
}

void VLEventPageFilterController::filterCancelButtonDidClick() {
    if (router_) {
        router_->dismiss();
    }
    trackClick("click: Close Filter");
}
