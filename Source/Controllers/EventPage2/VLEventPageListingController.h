#pragma once
// The listing service: holds the two lists the listing table shows and the row flags, hands the fee line to
// the table and passes the table's row events on to the coordinator.

#include "Source/Controllers/EventPage2/VLEventPageCellConfiguration.h"
#include "Source/Controllers/EventPage2/VLEventPageListingServiceProvider.h"
#include "Source/Controllers/EventPage2/VLEventPageListingViewController.h"

#include "Foundation/Core/Object.h"

#include <memory>
#include <string>

class VLEventPageListingController : public ns::Object,
                                     public VLEventPageListingServiceProvider,
                                     public VLLoadableProtocol {
public:
    std::shared_ptr<ui::ViewController> createViewController() override;
    [[nodiscard]] std::shared_ptr<ui::ViewController> viewController() const override { return viewController_; }
    [[nodiscard]] const std::shared_ptr<VLEventPageListingViewController>& listingViewController() const {
        return viewController_;
    }

    void setupListingPageWithFilterListings(Listings listings, Listings sloppedListings);
    void setFeesIncludeLabelText(const std::string& text);
    [[nodiscard]] bool isLoading() const override { return isLoading_; }
    void setIsLoading(bool loading) override;

    [[nodiscard]] const std::shared_ptr<VLEventPageCellConfiguration>& cellConfig() const { return cellConfig_; }
    void setCellConfig(std::shared_ptr<VLEventPageCellConfiguration> v) { cellConfig_ = std::move(v); }
    [[nodiscard]] std::shared_ptr<VLEventPageListingControllerDelegate> listingDelegate() const {
        return listingDelegate_.lock();
    }
    void setListingDelegate(const std::shared_ptr<VLEventPageListingControllerDelegate>& d) { listingDelegate_ = d; }

    [[nodiscard]] const Listings& filteredListings() const override { return filteredListings_; }
    [[nodiscard]] const Listings& filteredSloppedListings() const override { return filteredSloppedListings_; }
    // Asked once per end of list: a request for more is out until the lists are handed over again.
    void loadMoreListings() override;
    void listingSelected(const std::shared_ptr<VLBlendedListing>& listing) override;
    void listingHighlighted(const std::shared_ptr<VLBlendedListing>& listing) override;
    void showFilterPage() override;

    [[nodiscard]] std::string className() const override { return "VLEventPageListingController"; }

private:
    std::shared_ptr<VLEventPageListingViewController> viewController_;
    std::shared_ptr<VLEventPageCellConfiguration> cellConfig_;
    std::weak_ptr<VLEventPageListingControllerDelegate> listingDelegate_;
    Listings filteredListings_;
    Listings filteredSloppedListings_;
    bool isLoading_ = false;
    bool moreRequested_ = false;
};
