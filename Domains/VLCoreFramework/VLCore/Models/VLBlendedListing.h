#pragma once
// One row of the event page's listing list: the tickets of one section and row offered together, possibly
// blending several listings, with the row's seats, price, value score, personalised rank and traits.
// Neither archived nor copied; equal only to itself.

#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class VLFulfillmentWindow;
class VLI18nConfiguration;
class VLMoney;
class VLTicket;
class VLTicketSeat;
class VLTicketTrait;

class VLBlendedListing : public ns::Object {
public:
    VLBlendedListing() = default;
    // One element of the listings search's "listing" array; never fails. Builds one listing per listing
    // id of the seats, each holding its own seats in row order.
    [[nodiscard]] static std::shared_ptr<VLBlendedListing> initWithDictionary(const ns::Value& dictionary);
    // A row of one listing; nullptr for no listing. Traits are left to the caller.
    [[nodiscard]] static std::shared_ptr<VLBlendedListing>
    initBlendedListingWithTicket(const std::shared_ptr<VLTicket>& ticket);

    [[nodiscard]] bool multipleListing() const { return multipleListing_; }
    void setMultipleListing(bool v) { multipleListing_ = v; }
    [[nodiscard]] const std::optional<std::string>& eventId() const { return eventId_; }
    void setEventId(std::optional<std::string> v) { eventId_ = std::move(v); }
    [[nodiscard]] const std::shared_ptr<VLMoney>& price() const { return price_; }
    void setPrice(std::shared_ptr<VLMoney> v) { price_ = std::move(v); }
    [[nodiscard]] const std::shared_ptr<VLMoney>& priceWithFee() const { return priceWithFee_; }
    void setPriceWithFee(std::shared_ptr<VLMoney> v) { priceWithFee_ = std::move(v); }
    [[nodiscard]] const std::shared_ptr<VLMoney>& priceWithoutFee() const { return priceWithoutFee_; }
    void setPriceWithoutFee(std::shared_ptr<VLMoney> v) { priceWithoutFee_ = std::move(v); }
    [[nodiscard]] const std::optional<std::vector<std::string>>& listingAttributeCategoryList() const {
        return listingAttributeCategoryList_;
    }
    void setListingAttributeCategoryList(std::optional<std::vector<std::string>> v) {
        listingAttributeCategoryList_ = std::move(v);
    }
    [[nodiscard]] const std::optional<std::vector<std::string>>& listingAttributeList() const {
        return listingAttributeList_;
    }
    void setListingAttributeList(std::optional<std::vector<std::string>> v) { listingAttributeList_ = std::move(v); }
    [[nodiscard]] const std::optional<std::vector<std::shared_ptr<VLTicket>>>& tickets() const { return tickets_; }
    void setTickets(std::optional<std::vector<std::shared_ptr<VLTicket>>> v) { tickets_ = std::move(v); }
    [[nodiscard]] long long valuePercentage() const { return valuePercentage_; }
    void setValuePercentage(long long v) { valuePercentage_ = v; }
    [[nodiscard]] const std::optional<ns::Value>& personalizedRank() const { return personalizedRank_; }
    void setPersonalizedRank(std::optional<ns::Value> v) { personalizedRank_ = std::move(v); }
    [[nodiscard]] bool isGA() const { return isGA_; }
    void setIsGA(bool v) { isGA_ = v; }
    [[nodiscard]] bool isDirtyTicket() const { return isDirtyTicket_; }
    void setIsDirtyTicket(bool v) { isDirtyTicket_ = v; }
    [[nodiscard]] const std::optional<std::vector<std::shared_ptr<VLTicketTrait>>>& ticketTraits() const {
        return ticketTraits_;
    }
    void setTicketTraits(std::optional<std::vector<std::shared_ptr<VLTicketTrait>>> v) { ticketTraits_ = std::move(v); }
    [[nodiscard]] bool isSellerOwnInd() const { return sellerOwnInd_; }
    void setSellerOwnInd(bool v) { sellerOwnInd_ = v; }
    [[nodiscard]] const std::optional<std::vector<std::shared_ptr<VLTicketSeat>>>& seats() const { return seats_; }
    void setSeats(std::optional<std::vector<std::shared_ptr<VLTicketSeat>>> v) { seats_ = std::move(v); }

    // --- Set-up and updates ---
    // The event's traits of the given ids without unknown ids and traits of the unknown type; nothing
    // changes when none is left.
    void setupTicketTraitsWithTraitIds(const std::optional<std::vector<std::string>>& traitIds,
                                       const std::map<std::string, std::shared_ptr<VLTicketTrait>>& eventTraits);
    void setupTicketTraits(std::optional<std::vector<std::shared_ptr<VLTicketTrait>>> traits) {
        ticketTraits_ = std::move(traits);
    }
    // Replaces the listings of the same id; a listing of another id is not added.
    void updateTicketArrayWithTicket(const std::shared_ptr<VLTicket>& ticket);

    // --- Steps of the initialiser ---
    [[nodiscard]] static std::vector<std::shared_ptr<VLTicketSeat>>
    parseSeatsFromArray(const std::optional<ns::Value>& array);
    [[nodiscard]] static std::vector<std::string> parseArrayDataToArrayOfString(const std::optional<ns::Value>& array);
    void parseSeatsToTickets();

    // --- Derived values ---
    [[nodiscard]] std::optional<std::string> sectionId() const;
    [[nodiscard]] std::optional<std::string> sectionName() const;
    [[nodiscard]] std::optional<std::string> row() const;
    [[nodiscard]] std::string localizedRowInfo() const;
    // One entry per seat, nullopt for a seat without a number.
    [[nodiscard]] std::vector<std::optional<std::string>> seatNumbers() const;
    [[nodiscard]] unsigned long long quantity() const { return seats_ ? seats_->size() : 0; }
    [[nodiscard]] bool instantDownload() const;
    [[nodiscard]] bool isMobileTransfer() const;
    [[nodiscard]] bool isMultipleListingsBlended() const { return ticketIds().size() > 1; }
    // The distinct listing ids of the seats (in the order they first appear).
    [[nodiscard]] std::vector<std::string> ticketIds() const;
    [[nodiscard]] std::string ticketIdsString() const;
    [[nodiscard]] static unsigned long long numberOfBarsForPercentage(long long percentage);
    [[nodiscard]] unsigned long long valueBar() const { return numberOfBarsForPercentage(valuePercentage_); }
    [[nodiscard]] unsigned long long personalizedRankBar() const;
    [[nodiscard]] bool canPurchase(unsigned long long quantity) const;
    [[nodiscard]] bool isSloppedTicket() const { return isDirtyTicket_ && !isGA_; }
    [[nodiscard]] std::shared_ptr<VLTicket> firstTicket() const;
    [[nodiscard]] std::string
    localizedSeatsInfoForQuantity(unsigned long long quantity, bool eventIsGeneralAdmissionOnly,
                                  const std::shared_ptr<VLI18nConfiguration>& deviceConfig) const;
    [[nodiscard]] bool isAllListingGA() const;
    [[nodiscard]] bool shouldHideSeats() const;
    [[nodiscard]] std::optional<std::vector<std::shared_ptr<VLFulfillmentWindow>>> fulfillmentWindows() const;
    [[nodiscard]] std::shared_ptr<VLFulfillmentWindow> selectedFulfillmentWindow() const;
    // (price with fee − price without fee) × quantity; a missing price counts as 0.
    [[nodiscard]] double serviceFeeForQuantity(unsigned long long quantity) const;
    [[nodiscard]] bool isAllTicketWithFulfillmentWindow() const;
    [[nodiscard]] bool containsParkingPass() const;
    [[nodiscard]] bool
    shouldShowAssurixRestrictiveMessage(const std::optional<std::vector<std::string>>& traitIds) const;

    [[nodiscard]] std::string className() const override { return "VLBlendedListing"; }

private:
    bool multipleListing_ = false;
    std::optional<std::string> eventId_;
    std::shared_ptr<VLMoney> price_;
    std::shared_ptr<VLMoney> priceWithFee_;
    std::shared_ptr<VLMoney> priceWithoutFee_;
    std::optional<std::vector<std::string>> listingAttributeCategoryList_;
    std::optional<std::vector<std::string>> listingAttributeList_;
    std::optional<std::vector<std::shared_ptr<VLTicket>>> tickets_;
    long long valuePercentage_ = 0;
    std::optional<ns::Value> personalizedRank_;
    bool isGA_ = false;
    bool isDirtyTicket_ = false;
    std::optional<std::vector<std::shared_ptr<VLTicketTrait>>> ticketTraits_;
    bool sellerOwnInd_ = false;
    std::optional<std::vector<std::shared_ptr<VLTicketSeat>>> seats_;
};
