#pragma once
// One page of an event's listings from the inventory search: the page's blended listing rows and the
// event-level statistics that stay the same from page to page (delivery types on offer, seat feature
// counts, quantities, sections and zones with listings, totals).

#include "VLCore/Models/VLBlendedListing.h"
#include "VLCore/Models/VLDeliveryMethod.h"

#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"
#include "Foundation/IO/Coding.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ns {
class KeyedUnarchiver;
}

class VLMultiTicketItem : public ns::Object, public ns::Coding {
public:
    using Listings = std::vector<std::shared_ptr<VLBlendedListing>>;
    using DeliveryMethods = std::vector<std::shared_ptr<VLDeliveryMethod>>;
    using Counts = std::map<std::string, long long>;
    using Names = std::map<std::string, std::string>;
    using Rows = std::map<std::string, std::set<std::string>>;

    VLMultiTicketItem() = default;
    // The inventory search answer; a missing or unusable value gives 0, false or none, and a collection
    // that nothing qualifies for stays none (not empty).
    [[nodiscard]] static std::shared_ptr<VLMultiTicketItem> initWithDictionary(const ns::Value& dictionary);

    [[nodiscard]] const std::optional<std::string>& eventId() const { return eventId_; }
    void setEventId(std::optional<std::string> v) { eventId_ = std::move(v); }
    [[nodiscard]] const std::optional<Listings>& tickets() const { return tickets_; }
    void setTickets(std::optional<Listings> v);
    [[nodiscard]] const std::optional<DeliveryMethods>& deliveryMethods() const { return deliveryMethods_; }
    void setDeliveryMethods(std::optional<DeliveryMethods> v) { deliveryMethods_ = std::move(v); }
    [[nodiscard]] unsigned long long minQuantity() const { return minQuantity_; }
    void setMinQuantity(unsigned long long v) { minQuantity_ = v; }
    [[nodiscard]] unsigned long long maxQuantity() const { return maxQuantity_; }
    void setMaxQuantity(unsigned long long v) { maxQuantity_ = v; }
    [[nodiscard]] const std::optional<Counts>& listingAttributeCategorySummary() const {
        return listingAttributeCategorySummary_;
    }
    void setListingAttributeCategorySummary(std::optional<Counts> v) {
        listingAttributeCategorySummary_ = std::move(v);
    }
    [[nodiscard]] unsigned long long totalTickets() const { return totalTickets_; }
    void setTotalTickets(unsigned long long v) { totalTickets_ = v; }
    [[nodiscard]] unsigned long long totalListings() const { return totalListings_; }
    void setTotalListings(unsigned long long v) { totalListings_ = v; }
    [[nodiscard]] const std::optional<Names>& sectionStats() const { return sectionStats_; }
    void setSectionStats(std::optional<Names> v) { sectionStats_ = std::move(v); }
    [[nodiscard]] const std::optional<Names>& zoneStats() const { return zoneStats_; }
    void setZoneStats(std::optional<Names> v) { zoneStats_ = std::move(v); }
    [[nodiscard]] const std::optional<std::vector<long long>>& quantitySummary() const { return quantitySummary_; }
    void setQuantitySummary(std::optional<std::vector<long long>> v) { quantitySummary_ = std::move(v); }
    [[nodiscard]] bool blendedEvent() const { return blendedEvent_; }
    void setBlendedEvent(bool v) { blendedEvent_ = v; }

    // Rows with listings per section id, built from `tickets` on first read and kept from then on.
    [[nodiscard]] const Rows& avaliableRowsDictionary() const;
    void setAvaliableRowsDictionary(std::optional<Rows> v) { avaliableRowsDictionary_ = std::move(v); }

    // Section names with the zone names over them (a zone id equal to a section id wins); none without
    // section stats.
    [[nodiscard]] std::optional<Names> sectionAndZoneStats() const;
    // Section ids then zone ids; none without section stats.
    [[nodiscard]] std::optional<std::vector<std::string>> statIds() const;
    [[nodiscard]] std::vector<std::string> sectionIds() const;
    [[nodiscard]] std::vector<std::string> zoneIds() const;

    [[nodiscard]] std::string className() const override { return "VLMultiTicketItem"; }
    [[nodiscard]] std::string description() const override;

    // Keys are the answer's; totalTickets and the rows are not archived.
    void encodeWithCoder(ns::KeyedArchiver& coder) const override;
    [[nodiscard]] static std::shared_ptr<VLMultiTicketItem> initWithCoder(ns::KeyedUnarchiver& coder);
    [[nodiscard]] static bool supportsSecureCoding() { return true; }

private:
    struct Fields;

    std::optional<std::string> eventId_;
    unsigned long long minQuantity_ = 0;
    unsigned long long maxQuantity_ = 0;
    unsigned long long totalTickets_ = 0;
    unsigned long long totalListings_ = 0;
    std::optional<Listings> tickets_;
    // The listing rows as the answer gave them: the rows have no archive form of their own, so the page
    // archives these and rebuilds its rows from them.
    std::optional<ns::Value> listingPayload_;
    std::optional<DeliveryMethods> deliveryMethods_;
    std::optional<Counts> listingAttributeCategorySummary_;
    std::optional<Names> sectionStats_;
    std::optional<Names> zoneStats_;
    std::optional<std::vector<long long>> quantitySummary_;
    bool blendedEvent_ = false;
    mutable std::optional<Rows> avaliableRowsDictionary_;
};
