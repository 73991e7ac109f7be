#include "VLCore/Models/VLDeliveryMethod.h"

#include "VLCore/Models/VLDateHelpers.h"

#include "VLUtilities/Core/VLDictionary.h"
#include "VLUtilities/Core/VLString.h"

#include "Foundation/Core/Format.h"
#include "Foundation/Core/Text.h"
#include "Foundation/IO/KeyedArchiver.h"
#include "Foundation/IO/KeyedUnarchiver.h"
#include "Foundation/Locale/DateFormatter.h"

#include <array>
#include <cmath>
#include <string_view>

namespace {
// Milliseconds since 1970 → whole seconds, the fraction dropped toward zero.
ns::Date dateFromMilliseconds(double milliseconds) {
    return ns::Date(std::trunc(milliseconds / 1000.0));
}

std::string textOrName(std::string_view key, const std::optional<std::string>& name) {
    if (key.empty()) {
        return name.value_or("");
    }
    return VLString::localized(key);
}

constexpr std::array<std::string_view, 10> kMethodNameKeys = {"", // 0 is the any-method key constant, looked up below
                                                              "velbrin_delivery_method_electronic",
                                                              "velbrin_delivery_method_instant_download",
                                                              "velbrin_delivery_method_fedex",
                                                              "velbrin_delivery_method_pickup",
                                                              "velbrin_delivery_method_ups",
                                                              "velbrin_delivery_method_royal_mail",
                                                              "velbrin_delivery_method_deutsche_post_eu",
                                                              "velbrin_delivery_method_fedex_saturday",
                                                              "velbrin_delivery_method_fedex_international_economy"};

constexpr std::array<std::string_view, 17> kTypeNameKeys = {"delivery_type_any",
                                                            "delivery_type_electronic",
                                                            "delivery_type_electronic_instant_download",
                                                            "delivery_type_fedex",
                                                            "delivery_type_pickup",
                                                            "delivery_type_ups",
                                                            "delivery_type_royal_mail",
                                                            "delivery_type_deutsche_post",
                                                            "delivery_type_mobile_id",
                                                            "delivery_type_mobile_ticket",
                                                            "delivery_type_external_transfer",
                                                            "delivery_type_courier",
                                                            "delivery_type_mobile_ticket_instant",
                                                            "delivery_type_mobile_id_non_instant",
                                                            "delivery_type_electronic_and_mobile",
                                                            "delivery_type_electronic_and_mobile_instant",
                                                            "delivery_type_pick_up_in_person"};

constexpr std::array<std::string_view, 8> kTrackingTypeNames = {
    "Any", "Electronic", "Instant Download", "FedEx", "Pickup", "UPS", "Royal Mail", "Deutsche Post"};
} // namespace

std::shared_ptr<VLDeliveryMethod> VLDeliveryMethod::initWithDictionary(const ns::Value& dictionary) {
    using namespace VLDictionary;
    auto method = std::make_shared<VLDeliveryMethod>();
    if (!dictionary.isObject()) {
        return method;
    }
    method->methodID_ = integerValueForKey(dictionary, "id");
    method->typeID_ = integerValueForKey(dictionary, "deliveryTypeId");
    method->name_ = stringValueForKey(dictionary, "name");
    if (const auto raw = dictionary.find("estimatedDeliveryTime")) {
        if (raw->isNumber() || raw->isBool()) {
            method->date_ = dateFromMilliseconds(raw->doubleValue());
        } else if (raw->isString()) {
            method->date_ = dateFromMilliseconds(ns::text::doubleValue(raw->stringValue()));
        }
    }
    method->amount_ = doubleValueForKeyPath(dictionary, "deliveryPrice.amount");
    method->shortInstruction_ = stringValueForKey(dictionary, "shortAppInstruction");
    if (!method->shortInstruction_) {
        method->shortInstruction_ = stringValueForKey(dictionary, "shortInstruction");
    }
    method->longInstruction_ = stringValueForKey(dictionary, "longAppInstruction");
    if (!method->longInstruction_) {
        method->longInstruction_ = stringValueForKey(dictionary, "longInstruction");
    }
    method->iconKey_ = stringValueForKey(dictionary, "iconKey");
    return method;
}

std::shared_ptr<VLDeliveryMethod> VLDeliveryMethod::deliveryMethodWithData(const ns::Value& dictionary) {
    auto method = std::make_shared<VLDeliveryMethod>();
    return method->ingestVelbrinDeliveryMethod(dictionary) ? method : nullptr;
}

bool VLDeliveryMethod::ingestVelbrinDeliveryMethod(const ns::Value& dictionary) {
    using namespace VLDictionary;
    if (!dictionary.isObject()) {
        return true;
    }
    methodID_ = integerValueForKey(dictionary, "id");
    typeID_ = integerValueForKey(dictionary, "deliveryTypeId");
    amount_ = doubleValueForKeyPath(dictionary, "deliveryPrice.amount");
    name_ = stringValueForKeyPath(dictionary, "name");
    if (const auto raw = dictionary.find("estimatedDeliveryTime")) {
        if (raw->isNumber() || raw->isBool()) {
            date_ = dateFromMilliseconds(raw->doubleValue());
        } else if (raw->isString()) {
            date_ = VLDateHelpers::dateFromDateTimeStringNoTimezone(std::string_view(raw->stringValue()));
        }
    }
    iconKey_ = stringValueForKey(dictionary, "iconKey");
    return true;
}

std::shared_ptr<VLDeliveryMethod>
VLDeliveryMethod::initWithDictionaryForEstimatedDeliveryDate(const ns::Value& dictionary) {
    using namespace VLDictionary;
    auto method = std::make_shared<VLDeliveryMethod>();
    if (!dictionary.isObject()) {
        return method;
    }
    method->methodID_ = integerValueForKey(dictionary, "deliveryMethodId");
    method->date_ =
        VLDateHelpers::dateFromDateTimeStringNoTimezone(stringValueForKey(dictionary, "estimatedDeliveryDateTime"));
    method->iconKey_ = stringValueForKey(dictionary, "iconKey");
    return method;
}

std::shared_ptr<VLDeliveryMethod> VLDeliveryMethod::initWithDictionaryForEventFilterPage(const ns::Value& dictionary) {
    using namespace VLDictionary;
    auto method = std::make_shared<VLDeliveryMethod>();
    if (!dictionary.isObject()) {
        return method;
    }
    method->name_ = stringValueForKey(dictionary, "deliveryMethodDisplayName");
    method->typeID_ = integerValueForKey(dictionary, "deliveryTypeId");
    method->iconKey_ = stringValueForKey(dictionary, "iconKey");
    return method;
}

std::string VLDeliveryMethod::deliveryMethodName() const {
    if (methodID_ == 0) {
        return VLString::localized(VLLocalizedStringKeyAnyForDeliveryMethod);
    }
    if (methodID_ > 0 && methodID_ < static_cast<long long>(kMethodNameKeys.size())) {
        return textOrName(kMethodNameKeys[static_cast<std::size_t>(methodID_)], name_);
    }
    return name_.value_or("");
}

std::string VLDeliveryMethod::deliveryTypeName() const {
    if (typeID_ >= 0 && typeID_ < static_cast<long long>(kTypeNameKeys.size())) {
        return textOrName(kTypeNameKeys[static_cast<std::size_t>(typeID_)], name_);
    }
    return name_.value_or("");
}

std::string VLDeliveryMethod::trackingDeliveryTypeName() const {
    if (typeID_ >= 0 && typeID_ < static_cast<long long>(kTrackingTypeNames.size())) {
        return std::string(kTrackingTypeNames[static_cast<std::size_t>(typeID_)]);
    }
    return "";
}

std::string VLDeliveryMethod::localizedSeatInfoForMethodId(long long methodId,
                                                           const std::optional<ns::Date>& deliveryDate) {
    // Without a date the format is filled with nothing, as the formatter gives no text for it.
    const auto dateText = deliveryDate ? std::optional<std::string>(stringForDeliveryMethodDate(deliveryDate))
                                       : std::optional<std::string>();
    switch (methodId) {
    case 1:
        return ns::format(VLString::localized("velbrin_sell_seat_information_available_for_download_by"), dateText);
    case 2:
        return VLString::localized("velbrin_sell_seat_information_download_within_minutes");
    case 10:
    case 11:
        return VLString::localized("velbrin_sell_seat_information_you_pick_up_your_tickets_at_the_venue");
    case 12:
    case 17:
    case 19:
        return VLString::localized("velbrin_sell_seat_information_you_pick_up_your_tickets_at_velbrin");
    case 14:
    case 22:
    case 23:
    case 24:
    case 25:
    case 27:
        return ns::format(VLString::localized("velbrin_sell_seat_information_delivery_by"), dateText);
    default:
        return "";
    }
}

std::string VLDeliveryMethod::stringForDeliveryMethodDate(const std::optional<ns::Date>& date) {
    if (!date) {
        return "";
    }
    ns::DateFormatter formatter;
    formatter.setDateFormat(VLDateHelpers::monthDayAndYearFormat());
    return formatter.stringFromDate(*date);
}

std::string VLDeliveryMethod::description() const {
    return ns::format("%@ methodID: %lld, typeID: %lld, amount: %f, name: %@, date: %@, seatInfo: %@",
                      ns::Object::description(), methodID_, typeID_, amount_, name_,
                      date_ ? std::optional<double>(date_->timeIntervalSince1970()) : std::nullopt,
                      localizedSeatInfo());
}

void VLDeliveryMethod::encodeWithCoder(ns::KeyedArchiver& coder) const {
    coder.encodeInt64(methodID_, "id");
    coder.encodeInt64(typeID_, "deliveryTypeId");
    coder.encodeString(name_, "name");
    coder.encodeDate(date_, "estimatedDeliveryTime");
    coder.encodeDouble(amount_, "deliveryPrice.amount");
    coder.encodeString(shortInstruction_, "shortInstruction");
    coder.encodeString(longInstruction_, "longInstruction");
    coder.encodeString(iconKey_, "iconKey");
}

std::shared_ptr<VLDeliveryMethod> VLDeliveryMethod::initWithCoder(ns::KeyedUnarchiver& coder) {
    auto method = std::make_shared<VLDeliveryMethod>();
    method->methodID_ = coder.decodeInt64ForKey("id");
    method->typeID_ = coder.decodeInt64ForKey("deliveryTypeId");
    method->name_ = coder.decodeStringForKey("name");
    method->date_ = coder.decodeDateForKey("estimatedDeliveryTime");
    method->amount_ = coder.decodeDoubleForKey("deliveryPrice.amount");
    method->shortInstruction_ = coder.decodeStringForKey("shortInstruction");
    method->longInstruction_ = coder.decodeStringForKey("longInstruction");
    method->iconKey_ = coder.decodeStringForKey("iconKey");
    return method;
}
