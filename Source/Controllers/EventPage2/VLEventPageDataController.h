#pragma once
// The data of one open event page: the event, the listing request, the listings loaded so far (pages appended
// until one comes back empty), the event's listing traits, the buyer's price alert and the seat-map options.
// Failed requests show the retry alert; a retry repeats the operation with the same completion, a cancel ends
// it without calling it. Answers hold the controller weakly.

#include "Source/Controllers/EventPage2/VLEventPageInventoryParameter.h"

#include "VLSearch/Search/Models/VLMultiTicketItem.h"

#include "VLCore/Models/VLBlendedListing.h"
#include "VLCore/Models/VLEvent.h"

#include "VLNetwork/VLNetworkError.h"

#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class VLEventPageConfiguration;
class VLPriceAlert;
class VLSeatMapUserConfig;
class VLTicketTrait;

namespace ns {
class Notification;
}

// The feature flag that takes the event detail from the newer pair of calls.
inline const std::string VLEventPageBFEToggleFeatureKey = "GCG-1258-BFE-Toggle";

class VLEventPageDataController : public ns::Object {
public:
    using Listings = std::vector<std::shared_ptr<VLBlendedListing>>;
    using Traits = std::map<std::string, std::shared_ptr<VLTicketTrait>>;
    using Callback = std::function<void()>;

    // Keeps the event without deriving from it; observes price-alert updates.
    [[nodiscard]] static std::shared_ptr<VLEventPageDataController> initWithEvent(std::shared_ptr<VLEvent> event);
    VLEventPageDataController();

    void fetchEventDataWithCallback(Callback callback);

    [[nodiscard]] std::vector<std::string> availableSectionIds() const;
    [[nodiscard]] VLMultiTicketItem::Rows avaliableRowsDictionary() const;
    [[nodiscard]] unsigned long long ticketsQuantityVarieties() const;
    [[nodiscard]] std::vector<long long> availableTicketsQuantities() const;
    [[nodiscard]] std::shared_ptr<VLSeatFilterParameter> filterParameter() const;
    // Stores the filter; a parking-pass feature turns blending off.
    void setFilterParameter(const std::shared_ptr<VLSeatFilterParameter>& filter);
    [[nodiscard]] long sortType() const { return inventoryParameter_->sortType(); }
    void setSortType(long sortType) { inventoryParameter_->setSortType(sortType); }
    [[nodiscard]] bool usePRank() const { return inventoryParameter_->usePersonalizedRank(); }
    void setUsePRank(bool v) { inventoryParameter_->setUsePersonalizedRank(v); }
    [[nodiscard]] std::string feesIncludeLabelText() const;
    void updateWithConfiguration(const std::shared_ptr<VLEventPageConfiguration>& configuration);

    [[nodiscard]] const std::shared_ptr<VLEvent>& event() const { return event_; }
    // Derives the sort type and the filter's price bounds from the event.
    void setEvent(const std::shared_ptr<VLEvent>& event);
    void updatePriceAlert(const ns::Notification& notification);

    void setListingNeedsReloaded();
    void resetInventoryStartIndex() { inventoryParameter_->resetStart(); }
    void resetInventoryFilters() { inventoryParameter_->resetFilterParameter(); }
    void changeFilterQuantity(unsigned long long quantity);
    void changeFilterSectionIds(std::optional<std::vector<std::string>> sectionIds);
    [[nodiscard]] bool hasInventory() const;

    // A further page (YES) does nothing, completion included, once every listing has loaded.
    void fetchInventoryFromLoadMore(bool loadMore, Callback completion);
    void fetchInventory(Callback completion);
    void setupListingsTraits(const Listings& listings) const;
    void updateListingsWithMultiTicketItem(const std::shared_ptr<VLMultiTicketItem>& item);
    [[nodiscard]] Listings filteredListings() const;
    [[nodiscard]] Listings filteredSloppedListings() const;
    // The last row holding the listing, else a placeholder row with one listing of that id.
    [[nodiscard]] std::shared_ptr<VLBlendedListing> listingWithListingId(const std::string& listingId) const;
    [[nodiscard]] ns::Value pageViewTrackingDictionary() const;

    // One-off queries: no alert, no change of state.
    void loadAvailableSections(
        std::function<void(std::optional<std::vector<std::string>>, const VLNetworkErrorPtr&)> completion) const;
    void loadMinPriceTicketWithCompletion(
        std::function<void(const std::shared_ptr<VLBlendedListing>&, const VLNetworkErrorPtr&)> completion) const;
    void
    fetchListingsWithSectionId(const std::string& sectionId,
                               std::function<void(std::optional<Listings>, const VLNetworkErrorPtr&)> completion) const;

    [[nodiscard]] const std::shared_ptr<VLEventPageInventoryParameter>& inventoryParameter() const {
        return inventoryParameter_;
    }
    void setInventoryParameter(std::shared_ptr<VLEventPageInventoryParameter> v) { inventoryParameter_ = std::move(v); }
    [[nodiscard]] const std::shared_ptr<VLMultiTicketItem>& items() const { return items_; }
    void setItems(std::shared_ptr<VLMultiTicketItem> v) { items_ = std::move(v); }
    [[nodiscard]] const Traits& eventTraits() const { return eventTraits_; }
    void setEventTraits(Traits v) { eventTraits_ = std::move(v); }
    [[nodiscard]] bool hasLoadedAllListing() const { return hasLoadedAllListing_; }
    void setHasLoadedAllListing(bool v) { hasLoadedAllListing_ = v; }
    [[nodiscard]] const std::shared_ptr<VLSeatMapUserConfig>& seatMapUserConfig() const { return seatMapUserConfig_; }
    [[nodiscard]] const std::shared_ptr<VLPriceAlert>& priceAlert() const { return priceAlert_; }
    void setPriceAlert(std::shared_ptr<VLPriceAlert> v) { priceAlert_ = std::move(v); }

    [[nodiscard]] std::string className() const override { return "VLEventPageDataController"; }

private:
    void fetchEventDetail(Callback callback);
    [[nodiscard]] std::shared_ptr<VLEventPageInventoryParameter> oneOffParameter() const;

    std::shared_ptr<VLEvent> event_;
    std::shared_ptr<VLEventPageInventoryParameter> inventoryParameter_;
    std::shared_ptr<VLMultiTicketItem> items_;
    Traits eventTraits_;
    bool hasLoadedAllListing_ = false;
    std::shared_ptr<VLSeatMapUserConfig> seatMapUserConfig_;
    std::shared_ptr<VLPriceAlert> priceAlert_;
};
