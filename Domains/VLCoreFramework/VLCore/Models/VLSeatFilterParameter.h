#pragma once
// The listing filter of an event page: what the event offers (quantities, delivery methods, seat
// features, price ranges with and without fees) and what the user chose, with the original state it
// resets to. Two filters are equal when their selections are.

#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class VLDeliveryMethod;
class VLTicketTrait;

// Any delivery method: the key of the any-method entry and the reset selection.
inline const std::string VLDeliveryAnyID = "0";
// All seat features, for the filter screens.
inline const std::string VLSeatFeatureAllID = "All";
inline const std::string VLSeatFeatureParkingPass = "4";

class VLSeatFilterParameter : public ns::Object {
public:
    // A reset filter without offers and with every original price 0.
    VLSeatFilterParameter();
    // The "filterAttributes" object of the event detail; never fails. Offers are read, then the filter
    // is reset; currency, original prices and tickets are the caller's to set.
    [[nodiscard]] static std::shared_ptr<VLSeatFilterParameter> initWithDictionary(const ns::Value& dictionary);

    // Delivery filter entries by delivery type id, plus the any-method entry under "0".
    [[nodiscard]] static std::map<std::string, std::shared_ptr<VLDeliveryMethod>>
    parseDeliveryMethodArray(const std::optional<ns::Value>& array);
    // The known seat feature categories among the ids, as traits with their name and icon.
    [[nodiscard]] static std::map<std::string, std::shared_ptr<VLTicketTrait>>
    parseSeatFeatureWithArray(const std::optional<ns::Value>& array);

    void resetFilter();

    [[nodiscard]] long long originMinimumPrice() const { return originMinimumPrice_; }
    void setOriginMinimumPrice(long long v) { originMinimumPrice_ = v; }
    [[nodiscard]] long long originMaximumPrice() const { return originMaximumPrice_; }
    void setOriginMaximumPrice(long long v) { originMaximumPrice_ = v; }
    [[nodiscard]] long long originMinimumPriceWithFee() const { return originMinimumPriceWithFee_; }
    void setOriginMinimumPriceWithFee(long long v) { originMinimumPriceWithFee_ = v; }
    [[nodiscard]] long long originMaximumPriceWithFee() const { return originMaximumPriceWithFee_; }
    void setOriginMaximumPriceWithFee(long long v) { originMaximumPriceWithFee_ = v; }
    [[nodiscard]] long long currentMinimumPrice() const {
        return isAllInPrice_ ? originMinimumPriceWithFee_ : originMinimumPrice_;
    }
    [[nodiscard]] long long currentMaximumPrice() const {
        return isAllInPrice_ ? originMaximumPriceWithFee_ : originMaximumPrice_;
    }
    [[nodiscard]] const std::optional<std::string>& currency() const { return currency_; }
    void setCurrency(std::optional<std::string> v) { currency_ = std::move(v); }
    [[nodiscard]] bool isAllInPrice() const { return isAllInPrice_; }
    // Moves each selected bound that sits on the other mode's end of the range to this mode's end.
    void setIsAllInPrice(bool allIn);
    [[nodiscard]] bool originalIsAllInPrice() const { return originalIsAllInPrice_; }
    void setOriginalIsAllInPrice(bool v) { originalIsAllInPrice_ = v; }
    [[nodiscard]] long long availableTickets() const { return availableTickets_; }
    void setAvailableTickets(long long v) { availableTickets_ = v; }
    [[nodiscard]] const std::optional<ns::Value>& availableQuantities() const { return availableQuantities_; }
    void setAvailableQuantities(std::optional<ns::Value> v) { availableQuantities_ = std::move(v); }
    [[nodiscard]] const std::map<std::string, std::shared_ptr<VLDeliveryMethod>>& deliveryMethods() const {
        return deliveryMethods_;
    }
    void setDeliveryMethods(std::map<std::string, std::shared_ptr<VLDeliveryMethod>> v) {
        deliveryMethods_ = std::move(v);
    }
    [[nodiscard]] const std::map<std::string, std::shared_ptr<VLTicketTrait>>& seatFeatures() const {
        return seatFeatures_;
    }
    void setSeatFeatures(std::map<std::string, std::shared_ptr<VLTicketTrait>> v) { seatFeatures_ = std::move(v); }
    [[nodiscard]] long long selectedMinimumPrice() const { return selectedMinimumPrice_; }
    void setSelectedMinimumPrice(long long v) { selectedMinimumPrice_ = v; }
    [[nodiscard]] long long selectedMaximumPrice() const { return selectedMaximumPrice_; }
    void setSelectedMaximumPrice(long long v) { selectedMaximumPrice_ = v; }
    [[nodiscard]] long long selectedQuantity() const { return selectedQuantity_; }
    void setSelectedQuantity(long long v) { selectedQuantity_ = v; }
    [[nodiscard]] const std::vector<std::string>& selectedDeliveryMethodIds() const {
        return selectedDeliveryMethodIds_;
    }
    void setSelectedDeliveryMethodIds(std::vector<std::string> v) { selectedDeliveryMethodIds_ = std::move(v); }
    [[nodiscard]] const std::vector<std::string>& selectedSeatFeatureIds() const { return selectedSeatFeatureIds_; }
    void setSelectedSeatFeatureIds(std::vector<std::string> v) { selectedSeatFeatureIds_ = std::move(v); }

    [[nodiscard]] bool isEqualToOriginalFilterParameter() const;

    [[nodiscard]] std::string className() const override { return "VLSeatFilterParameter"; }
    [[nodiscard]] std::string description() const override;
    using ns::Object::isEqual;
    [[nodiscard]] bool isEqual(const ns::Object* other) const override;
    [[nodiscard]] std::size_t hash() const override;

private:
    long long originMinimumPrice_ = 0;
    long long originMaximumPrice_ = 0;
    long long originMinimumPriceWithFee_ = 0;
    long long originMaximumPriceWithFee_ = 0;
    std::optional<std::string> currency_;
    bool isAllInPrice_ = false;
    bool originalIsAllInPrice_ = false;
    long long availableTickets_ = 0;
    std::optional<ns::Value> availableQuantities_;
    std::map<std::string, std::shared_ptr<VLDeliveryMethod>> deliveryMethods_;
    std::map<std::string, std::shared_ptr<VLTicketTrait>> seatFeatures_;
    long long selectedMinimumPrice_ = 0;
    long long selectedMaximumPrice_ = 0;
    long long selectedQuantity_ = 0;
    std::vector<std::string> selectedDeliveryMethodIds_;
    std::vector<std::string> selectedSeatFeatureIds_;
};
