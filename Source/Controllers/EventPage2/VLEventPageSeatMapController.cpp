#include "Source/Controllers/EventPage2/VLEventPageSeatMapController.h"

#include "VLCore/Models/VLBlendedListing.h"
#include "VLCore/Models/VLEvent.h"

#include "UIKit/Controllers/ViewController.h"

std::shared_ptr<ui::ViewController> VLEventPageSeatMapController::createViewController() {
    viewController_ = nullptr;
    return viewController_;
}

void VLEventPageSeatMapController::viewControllerReadyForService(const std::shared_ptr<ui::ViewController>&) {}

std::shared_ptr<VLSeatMapUserConfig> VLEventPageSeatMapController::seatMapUserConfig() const {
    auto d = delegate();
    return d ? d->seatMapUserConfig() : nullptr;
}

void VLEventPageSeatMapController::updateWithAvailableSections(const std::vector<std::string>& sectionIds,
                                                               const VLMultiTicketItem::Rows& rows) {
    availableSections_ = sectionIds;
    availableRows_ = rows;
}

// Without a map screen that reports its selection, the kept selection is reported again, so that a filter
// change still reloads the listings.
void VLEventPageSeatMapController::updateWithFilterChanges() {
    didChangeSelectedSections(selectedSections_);
}

void VLEventPageSeatMapController::updateWithHighlightedListing(const std::shared_ptr<VLBlendedListing>& listing,
                                                                bool) {
    highlightedListing_ = listing;
}

void VLEventPageSeatMapController::didChangeSelectedSections(const Sections& sectionIds) {
    selectedSections_ = sectionIds;
    if (auto d = delegate()) {
        d->didChangeSelectedSections(sectionIds);
    }
}
