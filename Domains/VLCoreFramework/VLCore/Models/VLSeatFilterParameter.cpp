#include "VLCore/Models/VLSeatFilterParameter.h"

#include "VLCore/Models/VLDeliveryMethod.h"
#include "VLCore/Models/VLTicketTrait.h"

#include "VLUtilities/Core/VLDictionary.h"
#include "VLUtilities/Core/VLModelFields.h"
#include "VLUtilities/Core/VLString.h"

#include "Foundation/Core/Format.h"

#include <algorithm>
#include <functional>

namespace {
struct SeatFeatureCategory {
    long long categoryId;
    const char* nameKey;
    const char* iconName;
};

constexpr SeatFeatureCategory kSeatFeatureCategories[] = {
    {6, "velbrin_core_aisle", "aisle_seat"},
    {4, "velbrin_core_parking_pass_included", "parking"},
    {1, "velbrin_core_exclude_obstructed_view", "obstructed_view"},
    {2, "velbrin_core_wheelchair_accessible", "wheelchair"},
};

} // namespace

VLSeatFilterParameter::VLSeatFilterParameter() {
    resetFilter();
}

std::shared_ptr<VLSeatFilterParameter> VLSeatFilterParameter::initWithDictionary(const ns::Value& dictionary) {
    auto filter = std::make_shared<VLSeatFilterParameter>();
    if (!dictionary.isObject()) {
        filter->deliveryMethods_ = parseDeliveryMethodArray(std::nullopt);
        return filter;
    }
    filter->availableQuantities_ = VLDictionary::arrayValueForKeyPath(dictionary, "quantityFilter.availableQuantities");
    // Filters that are not objects count as absent.
    const auto deliveryFilter = dictionary["deliveryFilter"];
    filter->deliveryMethods_ = parseDeliveryMethodArray(
        deliveryFilter.isObject() ? deliveryFilter.find("availableDeliveryMethods") : std::nullopt);
    const auto seatFeatureFilter = dictionary["seatFeatureFilter"];
    filter->seatFeatures_ = parseSeatFeatureWithArray(
        seatFeatureFilter.isObject() ? seatFeatureFilter.find("availableTicketTraitCategories") : std::nullopt);
    filter->resetFilter();
    return filter;
}

std::map<std::string, std::shared_ptr<VLDeliveryMethod>>
VLSeatFilterParameter::parseDeliveryMethodArray(const std::optional<ns::Value>& array) {
    std::map<std::string, std::shared_ptr<VLDeliveryMethod>> methods;
    if (array && array->isArray()) {
        for (const auto& element : array->elements()) {
            if (!element.isObject()) {
                continue;
            }
            auto method = VLDeliveryMethod::initWithDictionaryForEventFilterPage(element);
            const auto typeId = element.find("deliveryTypeId");
            if (!typeId || typeId->isNull()) {
                continue;
            }
            // Keys are the type ids as text, whether the response sends numbers or strings.
            const auto key =
                typeId->isString() ? std::optional(typeId->stringValue()) : VLDictionary::stringFromValue(*typeId);
            if (key) {
                methods[*key] = std::move(method);
            }
        }
    }
    auto any = std::make_shared<VLDeliveryMethod>();
    any->setMethodID(0);
    methods[VLDeliveryAnyID] = std::move(any);
    return methods;
}

std::map<std::string, std::shared_ptr<VLTicketTrait>>
VLSeatFilterParameter::parseSeatFeatureWithArray(const std::optional<ns::Value>& array) {
    std::map<std::string, std::shared_ptr<VLTicketTrait>> features;
    if (!array || !array->isArray()) {
        return features;
    }
    for (const auto& element : array->elements()) {
        if (!element.isNumber() || element.isBool()) {
            continue;
        }
        const auto value = element.integerValue();
        for (const auto& category : kSeatFeatureCategories) {
            if (category.categoryId == value && element.doubleValue() == static_cast<double>(value)) {
                auto trait = std::make_shared<VLTicketTrait>();
                const auto key = std::to_string(value);
                trait->setTraitId(key);
                trait->setName(VLString::localized(category.nameKey));
                trait->setIconName(std::string(category.iconName));
                features[key] = std::move(trait);
            }
        }
    }
    return features;
}

void VLSeatFilterParameter::resetFilter() {
    selectedQuantity_ = 0;
    selectedDeliveryMethodIds_ = {VLDeliveryAnyID};
    selectedSeatFeatureIds_.clear();
    setIsAllInPrice(originalIsAllInPrice_);
    selectedMinimumPrice_ = currentMinimumPrice();
    selectedMaximumPrice_ = currentMaximumPrice();
}

void VLSeatFilterParameter::setIsAllInPrice(bool allIn) {
    isAllInPrice_ = allIn;
    if (allIn) {
        if (selectedMinimumPrice_ == originMinimumPrice_) {
            selectedMinimumPrice_ = originMinimumPriceWithFee_;
        }
        if (selectedMaximumPrice_ == originMaximumPrice_) {
            selectedMaximumPrice_ = originMaximumPriceWithFee_;
        }
    } else {
        if (selectedMinimumPrice_ == originMinimumPriceWithFee_) {
            selectedMinimumPrice_ = originMinimumPrice_;
        }
        if (selectedMaximumPrice_ == originMaximumPriceWithFee_) {
            selectedMaximumPrice_ = originMaximumPrice_;
        }
    }
}

bool VLSeatFilterParameter::isEqualToOriginalFilterParameter() const {
    return isAllInPrice_ == originalIsAllInPrice_ && selectedMinimumPrice_ == currentMinimumPrice() &&
           selectedMaximumPrice_ == currentMaximumPrice() && selectedQuantity_ == 0 &&
           std::find(selectedDeliveryMethodIds_.begin(), selectedDeliveryMethodIds_.end(), VLDeliveryAnyID) !=
               selectedDeliveryMethodIds_.end() &&
           selectedSeatFeatureIds_.empty();
}

bool VLSeatFilterParameter::isEqual(const ns::Object* other) const {
    if (other == this) {
        return true;
    }
    const auto* filter = dynamic_cast<const VLSeatFilterParameter*>(other);
    return filter && filter->isAllInPrice_ == isAllInPrice_ && filter->selectedMinimumPrice_ == selectedMinimumPrice_ &&
           filter->selectedMaximumPrice_ == selectedMaximumPrice_ && filter->selectedQuantity_ == selectedQuantity_ &&
           filter->selectedDeliveryMethodIds_ == selectedDeliveryMethodIds_ &&
           filter->selectedSeatFeatureIds_ == selectedSeatFeatureIds_;
}

std::size_t VLSeatFilterParameter::hash() const {
    return VLModelFields::combinedHash(isAllInPrice_, selectedMinimumPrice_, selectedMaximumPrice_, selectedQuantity_,
                                       selectedDeliveryMethodIds_, selectedSeatFeatureIds_);
}

std::string VLSeatFilterParameter::description() const {
    return ns::format("%@ origin: %lld-%lld, originWithFee: %lld-%lld, selected: %lld-%lld, quantity: %lld, "
                      "isAllInPrice: %d",
                      ns::Object::description(), originMinimumPrice_, originMaximumPrice_, originMinimumPriceWithFee_,
                      originMaximumPriceWithFee_, selectedMinimumPrice_, selectedMaximumPrice_, selectedQuantity_,
                      isAllInPrice_ ? 1 : 0);
}
