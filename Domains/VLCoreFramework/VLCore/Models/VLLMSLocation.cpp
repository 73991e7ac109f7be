#include "VLCore/Models/VLLMSLocation.h"

#include "VLUtilities/Core/VLCountryAddress.h"
#include "VLUtilities/Core/VLCountryAddressManager.h"
#include "VLUtilities/Core/VLLocale.h"
#include "VLUtilities/Core/VLModelFields.h"

#include "Contacts/PostalAddressFormatter.h"
#include "Foundation/Core/Text.h"
#include "Foundation/Locale/Locale.h"

#include <vector>

using VLModelFields::field;

struct VLLMSLocation::Fields {
    static constexpr auto all = std::tuple{
        field(&VLLMSLocation::address1_, {.key = "address1"}),
        field(&VLLMSLocation::address2_, {.key = "address2"}),
        field(&VLLMSLocation::address3_, {.key = "address3"}),
        field(&VLLMSLocation::city_, {.key = "city"}),
        field(&VLLMSLocation::state_, {.key = "state"}),
        field(&VLLMSLocation::zip_, {.key = "zip"}),
        field(&VLLMSLocation::country_, {.key = "country"}),
        field(&VLLMSLocation::buyerInstruction_, {.key = "buyerInstruction"}),
        field(&VLLMSLocation::directions_, {.key = "directions"}),
    };
};

std::shared_ptr<VLLMSLocation> VLLMSLocation::createFromDictionary(const ns::Value& dictionary) {
    auto location = std::make_shared<VLLMSLocation>();
    if (dictionary.isObject()) {
        VLModelFields::readJSON(*location, Fields::all, dictionary);
    }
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
    VLModelFields::encodeFields(*this, coder, Fields::all);
}

std::shared_ptr<VLLMSLocation> VLLMSLocation::initWithCoder(ns::KeyedUnarchiver& coder) {
    auto location = std::make_shared<VLLMSLocation>();
    VLModelFields::decodeFields(*location, coder, Fields::all);
    return location;
}
