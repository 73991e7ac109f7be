#pragma once
// One listing: a seller's offer of tickets of one event in one section, with quantity and split rule,
// prices, face value, traits, seats and the delivery choices under which it can be bought. Two listings
// of the same seats (seat numbers, row, section id and name) are equal.

#include "Foundation/Core/Date.h"
#include "Foundation/Core/Decimal.h"
#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"
#include "Foundation/IO/Coding.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class VLDeliveryMethod;
class VLFulfillmentWindow;
class VLLMSLocation;
class VLMoney;
class VLTicketSeat;
class VLTicketTrait;
namespace ns {
class KeyedUnarchiver;
}

enum VLTicketSplitOption : long long {
    VLTicketSplitOptionNone = 0,
    VLTicketSplitOptionMultiples = 1,
    VLTicketSplitOptionNoSingles = 2,
};

class VLTicket : public ns::Object, public ns::Coding {
public:
    // Plain construction, as the sell flow does it: type 6, the "not available" row text.
    VLTicket();

    // The inventory listing shape (listing by id, seat upgrade, cart data); never fails.
    [[nodiscard]] static std::shared_ptr<VLTicket> initWithDictionaryForListings(const ns::Value& dictionary);
    // One row of the listings search; the row's blended listing then sets the id and the seats.
    [[nodiscard]] static std::shared_ptr<VLTicket> initWithDictionaryForMultiTickets(const ns::Value& dictionary);
    // A listing equal in every value to this one, with its own prices and delivery methods: what
    // initWithDictionaryForMultiTickets gives for another listing id of the same row.
    [[nodiscard]] std::shared_ptr<VLTicket> copyForAnotherListingOfRow() const;
    // "listingAttributeList" as strings: numbers in decimal, strings kept, anything else dropped.
    [[nodiscard]] static std::vector<std::string> listingAttributesFromDictionary(const ns::Value& dictionary);

    // --- Stored values ---
    [[nodiscard]] const std::optional<std::string>& ticketId() const { return ticketId_; }
    void setTicketId(std::optional<std::string> v) { ticketId_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& eventId() const { return eventId_; }
    void setEventId(std::optional<std::string> v) { eventId_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& sectionId() const { return sectionId_; }
    void setSectionId(std::optional<std::string> v) { sectionId_ = std::move(v); }
    // The scrubbed name when there is one, else the seller's.
    [[nodiscard]] const std::optional<std::string>& sectionName() const { return sectionName_; }
    void setSectionName(std::optional<std::string> value);
    [[nodiscard]] const std::optional<std::string>& sellerSectionName() const { return sellerSectionName_; }
    void setSellerSectionName(std::optional<std::string> value);
    // The stored row, or (when empty or "N/A") the first seat's row, which is then kept.
    [[nodiscard]] std::string row() const;
    void setRow(std::optional<std::string> v) { row_ = std::move(v); }
    // The stored seat numbers, or (when empty) the seats' numbers joined with ",", which are then kept.
    [[nodiscard]] std::optional<std::string> seatNumbers() const;
    void setSeatNumbers(std::optional<std::string> v) { seatNumbers_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& sellerComments() const { return sellerComments_; }
    void setSellerComments(std::optional<std::string> v) { sellerComments_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& currencyCode() const { return currencyCode_; }
    void setCurrencyCode(std::optional<std::string> v) { currencyCode_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& businessGuid() const { return businessGuid_; }
    void setBusinessGuid(std::optional<std::string> v) { businessGuid_ = std::move(v); }
    [[nodiscard]] bool isGeneralAdmission() const { return isGeneralAdmission_; }
    void setIsGeneralAdmission(bool v) { isGeneralAdmission_ = v; }
    [[nodiscard]] const std::optional<std::vector<std::string>>& listingAttributeList() const {
        return listingAttributeList_;
    }
    void setListingAttributeList(std::optional<std::vector<std::string>> v) { listingAttributeList_ = std::move(v); }
    [[nodiscard]] const std::optional<std::vector<std::shared_ptr<VLTicketTrait>>>& ticketTraits() const {
        return ticketTraits_;
    }
    // Also keeps the trimmed trait names as structured comments when any is left.
    void setTicketTraits(std::optional<std::vector<std::shared_ptr<VLTicketTrait>>> traits);
    [[nodiscard]] const std::optional<std::vector<std::string>>& listingAttributeCategories() const {
        return listingAttributeCategories_;
    }
    void setListingAttributeCategories(std::optional<std::vector<std::string>> v) {
        listingAttributeCategories_ = std::move(v);
    }
    [[nodiscard]] const std::optional<std::vector<std::string>>& structuredComments() const {
        return structuredComments_;
    }
    void setStructuredComments(std::optional<std::vector<std::string>> v) { structuredComments_ = std::move(v); }
    [[nodiscard]] const std::optional<std::vector<std::shared_ptr<VLDeliveryMethod>>>& deliveryMethodChoices() const {
        return deliveryMethodChoices_;
    }
    // Nothing for an empty list; else stores the choices, sets the instant-download flag (method id 2)
    // and, when none is chosen, chooses the cheapest method (the first of equally cheap ones).
    void setDeliveryMethodChoices(const std::vector<std::shared_ptr<VLDeliveryMethod>>& choices);
    // The same from generic delivery method objects; one method per id, a later one replacing an earlier.
    void setDeliveryMethodChoices(const ns::Value& dictionaries);
    [[nodiscard]] const std::optional<std::vector<std::shared_ptr<VLFulfillmentWindow>>>& fulfillmentWindows() const {
        return fulfillmentWindows_;
    }
    // Stores the windows, takes their delivery methods as choices and chooses the first window, or moves
    // an earlier choice to the first window that undercuts it.
    void setFulfillmentWindows(std::optional<std::vector<std::shared_ptr<VLFulfillmentWindow>>> windows);
    [[nodiscard]] const std::shared_ptr<VLDeliveryMethod>& deliveryMethod() const { return deliveryMethod_; }
    void setDeliveryMethod(std::shared_ptr<VLDeliveryMethod> v) { deliveryMethod_ = std::move(v); }
    [[nodiscard]] const std::shared_ptr<VLFulfillmentWindow>& selectedFulfillmentWindow() const {
        return selectedFulfillmentWindow_;
    }
    void setSelectedFulfillmentWindow(std::shared_ptr<VLFulfillmentWindow> v) {
        selectedFulfillmentWindow_ = std::move(v);
    }
    [[nodiscard]] const std::shared_ptr<VLLMSLocation>& lmsLocation() const { return lmsLocation_; }
    void setLmsLocation(std::shared_ptr<VLLMSLocation> v) { lmsLocation_ = std::move(v); }
    [[nodiscard]] unsigned long long quantity() const { return quantity_; }
    // A split of 0 follows the new quantity.
    void setQuantity(unsigned long long quantity);
    [[nodiscard]] unsigned long long split() const { return split_; }
    // 0 is replaced by the quantity, so the split is 0 only while the quantity is.
    void setSplit(unsigned long long split);
    [[nodiscard]] long long splitOption() const { return splitOption_; }
    void setSplitOption(long long v) { splitOption_ = v; }
    [[nodiscard]] const std::vector<long long>& splitVector() const { return splitVector_; }
    void setSplitVector(std::vector<long long> v) { splitVector_ = std::move(v); }
    [[nodiscard]] const std::optional<ns::Value>& quantityRemain() const { return quantityRemain_; }
    void setQuantityRemain(std::optional<ns::Value> v) { quantityRemain_ = std::move(v); }
    [[nodiscard]] unsigned long long valuePercentage() const { return valuePercentage_; }
    // Also sets the value band (1 up to 20 ... 5 above 80).
    void setValuePercentage(unsigned long long percentage);
    [[nodiscard]] unsigned long long valueBar() const { return valueBar_; }
    void setValueBar(unsigned long long v) { valueBar_ = v; }
    [[nodiscard]] const std::shared_ptr<VLMoney>& price() const { return price_; }
    void setPrice(std::shared_ptr<VLMoney> v) { price_ = std::move(v); }
    [[nodiscard]] const std::shared_ptr<VLMoney>& displayPrice() const { return displayPrice_; }
    void setDisplayPrice(std::shared_ptr<VLMoney> v) { displayPrice_ = std::move(v); }
    [[nodiscard]] const std::shared_ptr<VLMoney>& priceWithoutFee() const { return priceWithoutFee_; }
    void setPriceWithoutFee(std::shared_ptr<VLMoney> v) { priceWithoutFee_ = std::move(v); }
    [[nodiscard]] const std::shared_ptr<VLMoney>& faceValue() const { return faceValue_; }
    void setFaceValue(std::shared_ptr<VLMoney> v) { faceValue_ = std::move(v); }
    [[nodiscard]] bool instantDownload() const { return instantDownload_; }
    void setInstantDownload(bool v) { instantDownload_ = v; }
    [[nodiscard]] long long type() const { return type_; }
    void setType(long long v) { type_ = v; }
    [[nodiscard]] const std::vector<std::string>& deliveryMethodIds() const { return deliveryMethodIds_; }
    void setDeliveryMethodIds(std::vector<std::string> v) { deliveryMethodIds_ = std::move(v); }
    [[nodiscard]] bool isDirtyTicket() const { return isDirtyTicket_; }
    void setIsDirtyTicket(bool v) { isDirtyTicket_ = v; }
    [[nodiscard]] const std::optional<std::string>& barcode() const { return barcode_; }
    void setBarcode(std::optional<std::string> v) { barcode_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& ticketClass() const { return ticketClass_; }
    void setTicketClass(std::optional<std::string> v) { ticketClass_ = std::move(v); }
    [[nodiscard]] bool hideSeats() const { return hideSeats_; }
    void setHideSeats(bool v) { hideSeats_ = v; }
    [[nodiscard]] const std::optional<std::vector<std::shared_ptr<VLTicketSeat>>>& ticketSeats() const {
        return ticketSeats_;
    }
    void setTicketSeats(std::optional<std::vector<std::shared_ptr<VLTicketSeat>>> v) { ticketSeats_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& contactGUID() const { return contactGUID_; }
    void setContactGUID(std::optional<std::string> v) { contactGUID_ = std::move(v); }
    [[nodiscard]] const std::optional<ns::Date>& inHandDate() const { return inHandDate_; }
    void setInHandDate(std::optional<ns::Date> v) { inHandDate_ = v; }
    [[nodiscard]] const std::optional<std::vector<ns::Value>>& deliveryTypeList() const { return deliveryTypeList_; }
    // Stores the list, sets instant download when it holds a configured instant type (never clears it)
    // and keeps the entries as decimal strings in deliveryMethodIds.
    void setDeliveryTypeList(std::optional<std::vector<ns::Value>> list);

    // --- Purchase rules ---
    [[nodiscard]] bool canPurchase(unsigned long long quantity) const;
    [[nodiscard]] std::vector<unsigned long long> quantitiesAvailable() const;
    [[nodiscard]] static std::vector<unsigned long long>
    quantitiesAvailableFrom(const std::vector<std::shared_ptr<VLTicket>>& tickets);
    [[nodiscard]] bool canSplitTickets() const;
    [[nodiscard]] unsigned long long smallestAvailableQuantity() const;
    // "NONE" 0, "MULTIPLES" 1, "NOSINGLES" 2; a new table on every call.
    [[nodiscard]] static std::map<std::string, long long> mapForSplitOption();
    // The name of a split option for analytics; nullopt for an unknown option.
    [[nodiscard]] static std::optional<std::string> nameForSplitOption(long long option);
    [[nodiscard]] static long long parseSplitOptionWithData(std::string_view text);
    // Pieces between "," that do not read as a number are left out.
    [[nodiscard]] static std::vector<ns::Decimal> parseSplitVectorWithData(std::string_view text);
    [[nodiscard]] static std::vector<std::shared_ptr<VLDeliveryMethod>>
    parseDeliveryMethodsData(const ns::Value& array);

    // --- Derived values ---
    [[nodiscard]] bool isMobileTransfer() const;
    [[nodiscard]] std::string localizedRowInfo() const;
    [[nodiscard]] std::vector<std::string> uniqueTicketNumbers() const;
    // Each localised face value of the seats with the number of seats that show it.
    [[nodiscard]] std::map<std::string, std::size_t>
    faceValuesCountedForCountryCode(const std::optional<std::string>& countryCode,
                                    const std::optional<std::string>& stateCode,
                                    const std::optional<std::string>& eventCountryCode) const;
    [[nodiscard]] std::optional<std::string>
    localizedFaceValueInfoForCountryCode(const std::optional<std::string>& countryCode,
                                         const std::optional<std::string>& stateCode) const;
    // The event's traits of the given ids, without unknown ids and traits of the unknown type; nothing
    // changes when none is left.
    void setupTicketTraitsWithTraitIds(const std::optional<std::vector<std::string>>& traitIds,
                                       const std::map<std::string, std::shared_ptr<VLTicketTrait>>& eventTraits);
    [[nodiscard]] bool containsParkingPass() const;
    [[nodiscard]] bool hasComments() const;
    [[nodiscard]] bool isSloppedTicket() const { return isDirtyTicket_ && !isGeneralAdmission_; }
    [[nodiscard]] bool isBarcodeTicket() const { return barcode_.has_value(); }
    // The price's amount in the listing's currency code.
    [[nodiscard]] std::shared_ptr<VLMoney> perTicketAmount() const;

    [[nodiscard]] std::string className() const override { return "VLTicket"; }
    [[nodiscard]] std::string description() const override;
    using ns::Object::isEqual;
    [[nodiscard]] bool isEqual(const ns::Object* other) const override;
    [[nodiscard]] std::size_t hash() const override;

    void encodeWithCoder(ns::KeyedArchiver& coder) const override;
    [[nodiscard]] static std::shared_ptr<VLTicket> initWithCoder(ns::KeyedUnarchiver& coder);
    [[nodiscard]] static bool supportsSecureCoding() { return true; }

private:
    struct ZeroedTag {
        explicit ZeroedTag() = default;
    };

public:
    // The zeroed state the response and archive initialisers start from (no presets).
    explicit VLTicket(ZeroedTag) {}

private:
    [[nodiscard]] static std::shared_ptr<VLTicket> zeroed() { return std::make_shared<VLTicket>(ZeroedTag{}); }

    std::optional<std::string> ticketId_;
    std::optional<std::string> eventId_;
    std::optional<std::string> sectionId_;
    std::optional<std::string> sectionName_;
    std::optional<std::string> sellerSectionName_;
    // The getters keep what they derive from the seats.
    mutable std::optional<std::string> row_;
    mutable std::optional<std::string> seatNumbers_;
    std::optional<std::string> sellerComments_;
    std::optional<std::string> currencyCode_;
    std::optional<std::string> businessGuid_;
    bool isGeneralAdmission_ = false;
    std::optional<std::vector<std::string>> listingAttributeList_;
    std::optional<std::vector<std::shared_ptr<VLTicketTrait>>> ticketTraits_;
    std::optional<std::vector<std::string>> listingAttributeCategories_;
    std::optional<std::vector<std::string>> structuredComments_;
    std::optional<std::vector<std::shared_ptr<VLDeliveryMethod>>> deliveryMethodChoices_;
    std::optional<std::vector<std::shared_ptr<VLFulfillmentWindow>>> fulfillmentWindows_;
    std::shared_ptr<VLDeliveryMethod> deliveryMethod_;
    std::shared_ptr<VLFulfillmentWindow> selectedFulfillmentWindow_;
    std::shared_ptr<VLLMSLocation> lmsLocation_;
    unsigned long long quantity_ = 0;
    unsigned long long split_ = 0;
    long long splitOption_ = 0;
    std::vector<long long> splitVector_;
    std::optional<ns::Value> quantityRemain_;
    unsigned long long valuePercentage_ = 0;
    unsigned long long valueBar_ = 0;
    std::shared_ptr<VLMoney> price_;
    std::shared_ptr<VLMoney> displayPrice_;
    std::shared_ptr<VLMoney> priceWithoutFee_;
    std::shared_ptr<VLMoney> faceValue_;
    bool instantDownload_ = false;
    long long type_ = 0;
    std::vector<std::string> deliveryMethodIds_;
    bool isDirtyTicket_ = false;
    std::optional<std::string> barcode_;
    std::optional<std::string> ticketClass_;
    bool hideSeats_ = false;
    std::optional<std::vector<std::shared_ptr<VLTicketSeat>>> ticketSeats_;
    std::optional<std::string> contactGUID_;
    std::optional<ns::Date> inHandDate_;
    std::optional<std::vector<ns::Value>> deliveryTypeList_;
};
