#include "VLCore/User/VLUserContact.h"

#include "VLUtilities/Core/VLCountryAddressManager.h"
#include "VLUtilities/Core/VLDictionary.h"
#include "VLUtilities/Core/VLModelFields.h"
#include "VLUtilities/Core/VLString.h"

#include "Foundation/Core/Format.h"
#include "Foundation/Locale/Locale.h"

#include <algorithm>
#include <functional>

namespace {

bool nonEmpty(const std::optional<std::string>& text) {
    return text && !text->empty();
}

using VLModelFields::caselessKey;

} // namespace

std::shared_ptr<VLUserContact> VLUserContact::initWithContactsResponse(const ns::Value& dictionary) {
    auto contact = std::make_shared<VLUserContact>();
    contact->contactId_ = VLDictionary::stringValueForKey(dictionary, kUserContactIDAPIKey);
    const ns::Value name =
        VLDictionary::dictionaryValueForKey(dictionary, kUserContactNameAPIKey).value_or(ns::Value());
    contact->firstName_ = VLDictionary::stringValueForKey(name, kUserContactFirstNameAPIKey);
    contact->lastName_ = VLDictionary::stringValueForKey(name, kUserContactLastNameAPIKey);
    contact->company_ = VLDictionary::stringValueForKey(name, "company");
    if (const auto address = VLDictionary::dictionaryValueForKey(dictionary, kUserContactAddressAPIKey)) {
        contact->address_ = VLAddress::initWithContactsResponse(*address);
    }
    contact->phone_ = VLDictionary::stringValueForKey(dictionary, kUserContactPhoneNumberAPIKey);
    contact->phoneCallingCode_ = VLDictionary::stringValueForKey(dictionary, kUserContactCallingCodeAPIKey);
    contact->userDeleted_ = VLDictionary::boolValueForKey(dictionary, "userDeleted");
    contact->email_ = VLDictionary::stringValueForKey(dictionary, kUserContactEmailAPIKey);
    contact->isDefault_ = VLDictionary::stringValueForKey(dictionary, "defaultInd") == "Y";
    return contact;
}

std::shared_ptr<VLUserContact> VLUserContact::initWithBusinessInfoResponse(const ns::Value& dictionary) {
    auto contact = std::make_shared<VLUserContact>();
    contact->contactId_ = VLDictionary::stringValueForKey(dictionary, "businessGuid");
    contact->firstName_ = VLDictionary::stringValueForKey(dictionary, "firstName");
    contact->lastName_ = VLDictionary::stringValueForKey(dictionary, "lastName");
    contact->company_ = VLDictionary::stringValueForKey(dictionary, "companyName");
    if (const auto address = VLDictionary::dictionaryValueForKey(dictionary, "address")) {
        contact->address_ = VLAddress::initWithBusinessInfoResponse(*address);
    }
    const ns::Value phone = VLDictionary::dictionaryValueForKey(dictionary, "phone").value_or(ns::Value());
    contact->phone_ = VLDictionary::stringValueForKey(phone, "phone");
    contact->phoneCallingCode_ = VLDictionary::stringValueForKey(phone, "phoneCountryCode");
    contact->email_ = VLDictionary::stringValueForKey(dictionary, "email");
    return contact;
}

std::shared_ptr<VLAddress> VLUserContact::address() {
    if (!address_) {
        address_ = std::make_shared<VLAddress>();
    }
    return address_;
}

std::string VLUserContact::fullName() const {
    if (nonEmpty(firstName_) && nonEmpty(lastName_)) {
        return ns::format("%@ %@", *firstName_, *lastName_);
    }
    if (nonEmpty(firstName_)) {
        return *firstName_;
    }
    return nonEmpty(lastName_) ? *lastName_ : std::string();
}

bool VLUserContact::hasPhoneNumber() const {
    return nonEmpty(phone_) && *phone_ != VLPlaceholderPhoneNumber;
}

bool VLUserContact::isFullContact() {
    const auto countryCode = address()->countryCode();
    if (!countryCode) {
        return false;
    }
    if (const auto rules = VLCountryAddressManager::sharedManager()->countryAddressWithCountryCode(*countryCode)) {
        const std::pair<long, const std::optional<std::string>*> fields[] = {
            {rules->firstNameStatus(), &firstName_},
            {rules->lastNameStatus(), &lastName_},
            {rules->phoneNumberStatus(), &phone_},
            {rules->companyStatus(), &company_},
        };
        for (const auto& [status, value] : fields) {
            if (status == VLAddressFieldStatusRequired && !*value) {
                return false;
            }
        }
    }
    return address()->isFullAddress();
}

bool VLUserContact::isEqual(const ns::Object* other) const {
    const auto* contact = dynamic_cast<const VLUserContact*>(other);
    if (!contact) {
        return false;
    }
    const bool sameAddress = (!address_ && !contact->address_) ||
                             (address_ && contact->address_ && address_->isEqual(contact->address_.get()));
    return sameAddress && VLString::isStringEqualToCaselessString(firstName_, contact->firstName_) &&
           VLString::isStringEqualToCaselessString(lastName_, contact->lastName_) &&
           VLString::isStringEqualToCaselessString(company_, contact->company_) &&
           VLString::isStringEqualToCaselessString(phone_, contact->phone_) &&
           VLString::isStringEqualToCaselessString(phoneCallingCode_, contact->phoneCallingCode_) &&
           VLString::isStringEqualToCaselessString(email_, contact->email_);
}

std::size_t VLUserContact::hash() const {
    // Texts compare caselessly, so they hash by their caseless form.
    return VLModelFields::combinedHash(address_, caselessKey(firstName_), caselessKey(lastName_), caselessKey(company_),
                                       caselessKey(phone_), caselessKey(phoneCallingCode_));
}

std::shared_ptr<VLUserContact> VLUserContact::copy() const {
    auto contact = std::make_shared<VLUserContact>(*this);
    contact->nationalID_.reset();
    return contact;
}

const std::vector<std::shared_ptr<VLCountry>>& VLUserContact::availableCountries() {
    static const auto countries =
        countriesSortedByNameFromCountryCodes(VLCountryAddressManager::sharedManager()->availableCountries());
    return countries;
}

const std::vector<std::shared_ptr<VLCountry>>& VLUserContact::ISOCountries() {
    static const auto countries = countriesSortedByNameFromCountryCodes(ns::Locale::ISOCountryCodes());
    return countries;
}

std::vector<std::shared_ptr<VLCountry>>
VLUserContact::countriesSortedByNameFromCountryCodes(const std::vector<std::string>& countryCodes) {
    std::vector<std::shared_ptr<VLCountry>> countries;
    for (const auto& code : countryCodes) {
        countries.push_back(VLCountry::countryWithCode(code));
    }
    std::stable_sort(countries.begin(), countries.end(),
                     [](const auto& a, const auto& b) { return a->name() < b->name(); });
    return countries;
}
