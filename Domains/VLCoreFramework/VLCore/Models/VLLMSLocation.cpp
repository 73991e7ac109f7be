#include "VLCore/Models/VLLMSLocation.h"

#include "VLUtilities/Core/VLCountryAddress.h"
#include "VLUtilities/Core/VLCountryAddressManager.h"
#include "VLUtilities/Core/VLDictionary.h"
#include "VLUtilities/Core/VLLocale.h"

#include "Contacts/PostalAddressFormatter.h"
#include "Foundation/Core/Text.h"
#include "Foundation/IO/KeyedArchiver.h"
#include "Foundation/IO/KeyedUnarchiver.h"
#include "Foundation/Locale/Locale.h"

#include <vector>

std::shared_ptr<VLLMSLocation> VLLMSLocation::createFromDictionary(const ns::Value& dictionary) {
    using VLDictionary::stringValueForKey;
    auto location = std::make_shared<VLLMSLocation>();
    if (!dictionary.isObject()) {
        return location;
    }
    location->address1_ = stringValueForKey(dictionary, "address1");
    location->address2_ = stringValueForKey(dictionary, "address2");
    location->address3_ = stringValueForKey(dictionary, "address3");
    location->city_ = stringValueForKey(dictionary, "city");
    location->state_ = stringValueForKey(dictionary, "state");
    location->zip_ = stringValueForKey(dictionary, "zip");
    location->country_ = stringValueForKey(dictionary, "country");
    location->buyerInstruction_ = stringValueForKey(dictionary, "buyerInstruction");
    location->directions_ = stringValueForKey(dictionary, "directions");
    return location;
}

contacts::PostalAddress VLLMSLocation::postalAddress() const {
    contacts::PostalAddress address;
    // Each street line keeps the blank before its break, as the address layout expects.
    std::string street = (address2_ ? *address2_ : address1_.value_or("")) + " \n";
    if (address3_) {
        street += *address3_ + " \n";
    }
    const std::string zip = zip_.value_or("");
    const std::string country = country_.value_or("");
    if (country.size() == 2) {
        address.ISOCountryCode = country;
        const auto rules = VLCountryAddressManager::sharedManager()->countryAddressWithCountryCode(country);
        if (rules && rules->stateList()) {
            address.state = state_.value_or("");
        }
        if (country != VLLocale::currentCountryCode()) {
            address.country = ns::Locale::currentLocale().localizedStringForCountryCode(country).value_or("");
        }
        if (rules) {
            address.postalCode = rules->displayStringForPostalCode(zip, true);
        }
    } else {
        address.state = state_.value_or("");
        address.postalCode = zip;
    }
    address.street = street;
    address.city = city_.value_or("");
    return address;
}

std::string VLLMSLocation::fullAddress() const {
    const auto text = formatter().stringFromPostalAddress(postalAddress());
    std::vector<std::string> lines;
    for (auto& line : ns::text::componentsSeparatedByString(text, "\n")) {
        if (!line.empty()) {
            lines.push_back(std::move(line));
        }
    }
    return ns::text::componentsJoinedByString(lines, "\n");
}

const contacts::PostalAddressFormatter& VLLMSLocation::formatter() {
    static const contacts::PostalAddressFormatter shared;
    return shared;
}

void VLLMSLocation::encodeWithCoder(ns::KeyedArchiver& coder) const {
    coder.encodeString(address1_, "address1");
    coder.encodeString(address2_, "address2");
    coder.encodeString(address3_, "address3");
    coder.encodeString(city_, "city");
    coder.encodeString(state_, "state");
    coder.encodeString(zip_, "zip");
    coder.encodeString(country_, "country");
    coder.encodeString(buyerInstruction_, "buyerInstruction");
    coder.encodeString(directions_, "directions");
}

std::shared_ptr<VLLMSLocation> VLLMSLocation::initWithCoder(ns::KeyedUnarchiver& coder) {
    auto location = std::make_shared<VLLMSLocation>();
    location->address1_ = coder.decodeStringForKey("address1");
    location->address2_ = coder.decodeStringForKey("address2");
    location->address3_ = coder.decodeStringForKey("address3");
    location->city_ = coder.decodeStringForKey("city");
    location->state_ = coder.decodeStringForKey("state");
    location->zip_ = coder.decodeStringForKey("zip");
    location->country_ = coder.decodeStringForKey("country");
    location->buyerInstruction_ = coder.decodeStringForKey("buyerInstruction");
    location->directions_ = coder.decodeStringForKey("directions");
    return location;
}
