#include "VLCore/Models/VLAddress.h"

#include "VLUtilities/Core/VLCountryAddressManager.h"
#include "VLUtilities/Core/VLDictionary.h"
#include "VLUtilities/Core/VLLocale.h"
#include "VLUtilities/Core/VLModelFields.h"
#include "VLUtilities/Core/VLString.h"

#include "Contacts/PostalAddressFormatter.h"

#include "Foundation/Core/Format.h"
#include "Foundation/Core/Text.h"
#include "Foundation/Core/TextFolding.h"
#include "Foundation/IO/KeyedArchiver.h"
#include "Foundation/IO/KeyedUnarchiver.h"
#include "Foundation/Locale/Locale.h"

#include <functional>

namespace {

std::optional<std::string> firstOf(const ns::Value& dictionary, const char* key, const char* fallbackKey) {
    auto value = VLDictionary::stringValueForKey(dictionary, key);
    return value ? value : VLDictionary::stringValueForKey(dictionary, fallbackKey);
}

std::shared_ptr<VLCountryAddress> rulesFor(const std::optional<std::string>& countryCode) {
    if (!countryCode) {
        return nullptr;
    }
    return VLCountryAddressManager::sharedManager()->countryAddressWithCountryCode(*countryCode);
}

std::string countryName(const std::string& countryCode) {
    return ns::Locale::currentLocale().localizedStringForCountryCode(countryCode).value_or(std::string());
}

const contacts::PostalAddressFormatter& sharedPostalAddressFormatter() {
    static const contacts::PostalAddressFormatter formatter;
    return formatter;
}

void appendSummaryPart(std::string& summary, const std::string& part) {
    if (!summary.empty()) {
        summary += ", ";
    }
    summary += part;
}

} // namespace

std::shared_ptr<VLAddress> VLAddress::initWithDictionary(const ns::Value& dictionary) {
    const ns::Value source = VLDictionary::dictionaryValueForKey(dictionary, "address").value_or(dictionary);
    auto address = std::make_shared<VLAddress>();
    address->address1_ = firstOf(source, "address1", "addressLine1");
    address->address2_ = VLDictionary::stringValueForKey(source, "address2");
    address->city_ = firstOf(source, "city", "locality");
    address->state_ = VLDictionary::stringValueForKey(source, "state");
    address->postalCode_ = firstOf(source, "postalCode", "zipOrPostalCode");
    address->setCountryCode(VLDictionary::stringValueForKey(source, "country"));
    return address;
}

std::shared_ptr<VLAddress> VLAddress::initWithContactsResponse(const ns::Value& dictionary) {
    auto address = std::make_shared<VLAddress>();
    address->address1_ = VLDictionary::stringValueForKey(dictionary, "line1");
    address->address2_ = VLDictionary::stringValueForKey(dictionary, "line2");
    address->city_ = VLDictionary::stringValueForKey(dictionary, "city");
    address->state_ = VLDictionary::stringValueForKey(dictionary, "state");
    address->postalCode_ = VLDictionary::stringValueForKey(dictionary, "zipOrPostalCode");
    address->setCountryCode(VLDictionary::stringValueForKey(dictionary, "country"));
    return address;
}

std::shared_ptr<VLAddress> VLAddress::initWithBusinessInfoResponse(const ns::Value& dictionary) {
    auto address = std::make_shared<VLAddress>();
    address->address1_ = VLDictionary::stringValueForKey(dictionary, "address1");
    address->address2_ = VLDictionary::stringValueForKey(dictionary, "address2");
    address->city_ = VLDictionary::stringValueForKey(dictionary, "city");
    address->state_ = VLDictionary::stringValueForKey(dictionary, "state");
    address->postalCode_ = VLDictionary::stringValueForKey(dictionary, "postcode");
    address->setCountryCode(VLDictionary::stringValueForKey(dictionary, "country"));
    return address;
}

std::shared_ptr<VLAddress> VLAddress::initWithOrderItemResponse(const ns::Value& dictionary) {
    auto address = std::make_shared<VLAddress>();
    address->city_ = VLDictionary::stringValueForKey(dictionary, "city");
    address->state_ = VLDictionary::stringValueForKey(dictionary, "state");
    // Bypasses the setter on purpose: order items keep the code as the server sent it.
    address->countryCode_ = VLDictionary::stringValueForKey(dictionary, "country");
    return address;
}

void VLAddress::setCountryCode(const std::optional<std::string>& code) {
    countryCode_ = code ? std::optional<std::string>(ns::text::uppercased(*code)) : std::nullopt;
}

bool VLAddress::isFullAddress() const {
    if (!countryCode_) {
        return false;
    }
    const auto rules = rulesFor(countryCode_);
    // A country without rules requires every field.
    const auto required = [&rules](long (VLCountryAddress::*status)() const) {
        return !rules || ((*rules).*status)() == VLAddressFieldStatusRequired;
    };
    return !(required(&VLCountryAddress::address1Status) && !address1_) &&
           !(required(&VLCountryAddress::address2Status) && !address2_) &&
           !(required(&VLCountryAddress::cityStatus) && !city_) &&
           !(required(&VLCountryAddress::stateStatus) && !state_) &&
           !(required(&VLCountryAddress::postalCodeStatus) && !postalCode_);
}

std::string VLAddress::addressString() const {
    contacts::PostalAddress postal;
    postal.ISOCountryCode = countryCode_.value_or(std::string());
    const auto rules = rulesFor(countryCode_);
    if (address1_) {
        postal.street = *address1_;
        if (address2_ && !address2_->empty()) {
            postal.street += "\n" + *address2_;
        }
    }
    postal.city = city_.value_or(std::string());
    if (rules && rules->stateList()) {
        postal.state = state_.value_or(std::string());
    }
    if (postalCode_) {
        postal.postalCode = rules ? rules->displayStringForPostalCode(*postalCode_, true) : *postalCode_;
    }
    if (countryCode_ && *countryCode_ != VLLocale::currentCountryCode()) {
        postal.country = countryName(*countryCode_);
    }
    const std::string text = sharedPostalAddressFormatter().stringFromPostalAddress(postal);
    std::vector<std::string> lines;
    for (auto& line : ns::text::componentsSeparatedByString(text, "\n")) {
        if (!line.empty()) {
            lines.push_back(std::move(line));
        }
    }
    return ns::text::componentsJoinedByString(lines, "\n");
}

std::string VLAddress::oneLineSummary() const {
    std::string summary = city_.value_or(std::string());
    const auto rules = rulesFor(countryCode_);
    if ((rules && rules->shouldShowState()) || !countryCode_ || countryCode_->empty()) {
        if (state_) {
            appendSummaryPart(summary, *state_);
        }
    } else {
        appendSummaryPart(summary, countryName(*countryCode_));
    }
    return summary;
}

std::shared_ptr<VLAddress> VLAddress::copy() const {
    auto address = std::make_shared<VLAddress>();
    address->setAddress1(address1_);
    address->setAddress2(address2_);
    address->setCity(city_);
    address->setState(state_);
    address->setPostalCode(postalCode_);
    address->setCountryCode(countryCode_);
    return address;
}

bool VLAddress::isEqual(const ns::Object* other) const {
    const auto* address = dynamic_cast<const VLAddress*>(other);
    if (!address) {
        return false;
    }
    using VLString::isStringEqualToCaselessString;
    return isStringEqualToCaselessString(address1_, address->address1_) &&
           isStringEqualToCaselessString(address2_, address->address2_) &&
           isStringEqualToCaselessString(city_, address->city_) &&
           isStringEqualToCaselessString(state_, address->state_) &&
           isStringEqualToCaselessString(postalCode_, address->postalCode_) &&
           isStringEqualToCaselessString(countryCode_, address->countryCode_);
}

std::size_t VLAddress::hash() const {
    // Hashes the same folded form that the caseless comparison of isEqual uses.
    using VLModelFields::caselessKey;
    return VLModelFields::combinedHash(caselessKey(address1_), caselessKey(address2_), caselessKey(city_),
                                       caselessKey(state_), caselessKey(postalCode_), caselessKey(countryCode_));
}

std::string VLAddress::description() const {
    return ns::format("%@\naddress1: %@\naddress2: %@\ncity: %@\nstate: %@\npostalCode: %@\ncountryCode: %@",
                      ns::Object::description(), address1_, address2_, city_, state_, postalCode_, countryCode_);
}

void VLAddress::encodeWithCoder(ns::KeyedArchiver& coder) const {
    coder.encodeString(address1_, "address1");
    coder.encodeString(address2_, "address2");
    coder.encodeString(city_, "city");
    coder.encodeString(state_, "state");
    coder.encodeString(postalCode_, "postalCode");
    coder.encodeString(countryCode_, "countryCode");
}

std::shared_ptr<VLAddress> VLAddress::initWithCoder(ns::KeyedUnarchiver& coder) {
    auto address = std::make_shared<VLAddress>();
    address->setAddress1(coder.decodeStringForKey("address1"));
    address->setAddress2(coder.decodeStringForKey("address2"));
    address->setCity(coder.decodeStringForKey("city"));
    address->setState(coder.decodeStringForKey("state"));
    address->setPostalCode(coder.decodeStringForKey("postalCode"));
    address->setCountryCode(coder.decodeStringForKey("countryCode"));
    return address;
}
