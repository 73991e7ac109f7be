#pragma once
// What the listing table asks of its service, what the service asks of the coordinator, and the loading flag.

#include "Source/Controllers/EventPage2/VLServiceProvider.h"

#include <memory>
#include <vector>

class VLBlendedListing;

class VLEventPageListingServiceProvider : public virtual VLServiceProvider {
public:
    using Listings = std::vector<std::shared_ptr<VLBlendedListing>>;
    [[nodiscard]] virtual const Listings& filteredListings() const = 0;
    [[nodiscard]] virtual const Listings& filteredSloppedListings() const = 0;
    virtual void loadMoreListings() = 0;
    virtual void listingSelected(const std::shared_ptr<VLBlendedListing>& listing) = 0;
    virtual void listingHighlighted(const std::shared_ptr<VLBlendedListing>& listing) = 0;
    virtual void showFilterPage() = 0;
};

class VLEventPageListingControllerDelegate {
public:
    virtual ~VLEventPageListingControllerDelegate() = default;
    virtual void loadMoreListings() = 0;
    virtual void listingSelected(const std::shared_ptr<VLBlendedListing>& listing) = 0;
    virtual void listingHighlighted(const std::shared_ptr<VLBlendedListing>& listing) = 0;
    virtual void showFilterPage() = 0;
};

class VLLoadableProtocol {
public:
    virtual ~VLLoadableProtocol() = default;
    [[nodiscard]] virtual bool isLoading() const = 0;
    virtual void setIsLoading(bool loading) = 0;
};
