#include "Source/Controllers/EventPage2/VLEventPageListingController.h"

std::shared_ptr<ui::ViewController> VLEventPageListingController::createViewController() {
    viewController_ = std::make_shared<VLEventPageListingViewController>();
    viewController_->setServiceDelegate(selfAs<VLEventPageListingController>());
    return viewController_;
}

void VLEventPageListingController::setupListingPageWithFilterListings(Listings listings, Listings sloppedListings) {
    filteredListings_ = std::move(listings);
    filteredSloppedListings_ = std::move(sloppedListings);
    moreRequested_ = false;
    if (viewController_) {
        viewController_->setCellConfig(cellConfig_);
        viewController_->reloadView();
    }
}

void VLEventPageListingController::setFeesIncludeLabelText(const std::string& text) {
    if (viewController_) {
        viewController_->setFeesIncludeLabelText(text);
    }
}

void VLEventPageListingController::setIsLoading(bool loading) {
    isLoading_ = loading;
    if (!loading) {
        moreRequested_ = false;
    }
    if (viewController_) {
        viewController_->setIsLoading(loading);
    }
}

void VLEventPageListingController::loadMoreListings() {
    // A second request for the same next page would append its rows twice.
    if (moreRequested_) {
        return;
    }
    if (auto delegate = listingDelegate()) {
        moreRequested_ = true;
        delegate->loadMoreListings();
    }
}

void VLEventPageListingController::listingSelected(const std::shared_ptr<VLBlendedListing>& listing) {
    if (auto delegate = listingDelegate()) {
        delegate->listingSelected(listing);
    }
}

void VLEventPageListingController::listingHighlighted(const std::shared_ptr<VLBlendedListing>& listing) {
    if (auto delegate = listingDelegate()) {
        delegate->listingHighlighted(listing);
    }
}

void VLEventPageListingController::showFilterPage() {
    if (auto delegate = listingDelegate()) {
        delegate->showFilterPage();
    }
}
