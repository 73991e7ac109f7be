#include "VLUtilities/Core/VLCountryAddress.h"

#include "VLUtilities/Core/VLDictionary.h"
#include "VLUtilities/Core/VLString.h"

#include "Foundation/Core/Regex.h"
#include "Foundation/Core/Text.h"
#include "Foundation/Locale/Locale.h"

namespace {

long statusFrom(const ns::Value& entry, const ns::Value& defaults, const char* key, long fallback) {
    if (auto value = VLDictionary::numberValueForKey(entry, key)) {
        return static_cast<long>(value->integerValue());
    }
    if (auto value = VLDictionary::numberValueForKey(defaults, key)) {
        return static_cast<long>(value->integerValue());
    }
    return fallback;
}

bool flagFrom(const ns::Value& entry, const ns::Value& defaults, const char* key) {
    return entry.contains(key) ? VLDictionary::boolValueForKey(entry, key)
                               : VLDictionary::boolValueForKey(defaults, key);
}

} // namespace

VLCountryAddress::VLCountryAddress(const ns::Value& entry, const ns::Value& defaults) {
    countryCode_ = VLDictionary::stringValueForKey(entry, "countryCode").value_or("");
    if (auto states = VLDictionary::arrayValueForKey(entry, "states")) {
        std::vector<VLAddressState> list;
        for (const auto& state : states->elements()) {
            list.push_back({VLDictionary::stringValueForKey(state, "name").value_or(""),
                            VLDictionary::stringValueForKey(state, "abbreviation").value_or("")});
        }
        stateList_ = std::move(list);
    }
    abbreviatedState_ = flagFrom(entry, defaults, "abbreviatedState");
    showVAT_ = flagFrom(entry, defaults, "showVAT");
    firstNameStatus_ = statusFrom(entry, defaults, "firstNameStatus", 0);
    lastNameStatus_ = statusFrom(entry, defaults, "lastNameStatus", 0);
    address1Status_ = statusFrom(entry, defaults, "address1Status", 0);
    address2Status_ = statusFrom(entry, defaults, "address2Status", 1);
    cityStatus_ = statusFrom(entry, defaults, "cityStatus", 0);
    stateStatus_ = statusFrom(entry, defaults, "stateStatus", stateList_ ? 0 : 2);
    postalCodeStatus_ = statusFrom(entry, defaults, "postalCodeStatus", 0);
    phoneNumberStatus_ = statusFrom(entry, defaults, "phoneNumberStatus", 1);
    companyStatus_ = statusFrom(entry, defaults, "companyStatus", 1);
    placeholders_ = VLDictionary::dictionaryValueForKey(entry, "placeholders").value_or(ns::Value::object());
    codePrefix_ = VLDictionary::stringValueForKey(entry, "codePrefix").value_or("");
    fixedPostalCode_ = VLDictionary::stringValueForKey(entry, "fixedPostalCode").value_or("");

    const auto postal = VLDictionary::dictionaryValueForKey(entry, "postalCode").value_or(ns::Value::object());
    postalRegex_ = VLDictionary::stringValueForKey(postal, "regex").value_or("");
    if (!postalRegex_.empty()) {
        postalMatcher_ = std::make_shared<const ns::text::Regex>(postalRegex_);
    }
    postalMaxLength_ = static_cast<std::size_t>(std::max(0LL, VLDictionary::integerValueForKey(postal, "maxLength")));
    if (postalMaxLength_ == 0) {
        postalMaxLength_ = 10;
    }
    postalLetters_ = !postal.contains("letters") || VLDictionary::boolValueForKey(postal, "letters");
    postalSeparator_ = VLDictionary::stringValueForKey(postal, "separator").value_or("");
    separatorAfter_ =
        static_cast<std::size_t>(std::max(0LL, VLDictionary::integerValueForKey(postal, "separatorAfter")));
    separatorFromEnd_ =
        static_cast<std::size_t>(std::max(0LL, VLDictionary::integerValueForKey(postal, "separatorFromEnd")));
    shortLength_ = static_cast<std::size_t>(std::max(0LL, VLDictionary::integerValueForKey(postal, "shortLength")));
}

std::string VLCountryAddress::countryName() const {
    return ns::Locale::currentLocale().localizedStringForCountryCode(countryCode_).value_or(countryCode_);
}

std::string VLCountryAddress::placeholder(const char* field, const char* fallbackKey) const {
    return VLString::localized(VLDictionary::stringValueForKey(placeholders_, field).value_or(fallbackKey));
}

std::string VLCountryAddress::address1Placeholder() const {
    return placeholder("address1", "velbrin_address_placeholder_address1");
}
std::string VLCountryAddress::address2Placeholder() const {
    return placeholder("address2", "velbrin_address_placeholder_address2");
}
std::string VLCountryAddress::cityPlaceholder() const {
    return placeholder("city", "velbrin_address_placeholder_city");
}
std::string VLCountryAddress::statePlaceholder() const {
    return placeholder("state", "velbrin_address_placeholder_region");
}
std::string VLCountryAddress::postalCodePlaceholder() const {
    return placeholder("postalCode", "velbrin_address_placeholder_postal_code");
}
std::string VLCountryAddress::missingAddress1() const {
    return VLString::localized("velbrin_address_missing_address1");
}
std::string VLCountryAddress::missingCity() const {
    return VLString::localized("velbrin_address_missing_city");
}
std::string VLCountryAddress::missingState() const {
    return VLString::localized("velbrin_address_missing_state");
}
std::string VLCountryAddress::missingPostalCode() const {
    return VLString::localized("velbrin_address_missing_postal_code");
}

std::optional<std::string> VLCountryAddress::stateNameForAbbreviation(std::string_view abbreviation) const {
    if (!stateList_) {
        return std::nullopt;
    }
    for (const auto& state : *stateList_) {
        if (ns::text::isEqualIgnoringCase(state.abbreviation, abbreviation)) {
            return state.name;
        }
    }
    return std::nullopt;
}

std::optional<std::string> VLCountryAddress::stateAbbreviationFromState(std::string_view state,
                                                                        std::string_view subLevel) const {
    if (!stateList_) {
        return std::nullopt;
    }
    for (std::string_view candidate : {state, subLevel}) {
        const std::string trimmed = ns::text::trimmingWhitespaceAndNewlines(candidate);
        if (trimmed.empty()) {
            continue;
        }
        for (const auto& entry : *stateList_) {
            if (ns::text::isEqualIgnoringCase(entry.name, trimmed) ||
                ns::text::isEqualIgnoringCase(entry.abbreviation, trimmed)) {
                return entry.abbreviation;
            }
        }
    }
    return std::nullopt;
}

std::string VLCountryAddress::strippedPostalCode(std::string_view code) const {
    std::string stripped;
    for (char c : ns::text::uppercased(code)) {
        const bool digit = c >= '0' && c <= '9';
        const bool letter = c >= 'A' && c <= 'Z';
        if (digit || (letter && postalLetters_)) {
            stripped += c;
        }
    }
    if (stripped.size() > postalMaxLength_) {
        stripped.resize(postalMaxLength_);
    }
    return stripped;
}

std::string VLCountryAddress::displayStringForPostalCode(std::string_view code, bool fullDisplay) const {
    std::string stripped = strippedPostalCode(code);
    if (!fullDisplay && shortLength_ > 0 && stripped.size() > shortLength_) {
        stripped.resize(shortLength_);
    }
    if (postalSeparator_.empty()) {
        return stripped;
    }
    if (separatorAfter_ > 0 && stripped.size() > separatorAfter_) {
        return stripped.substr(0, separatorAfter_) + postalSeparator_ + stripped.substr(separatorAfter_);
    }
    // Codes of varying length split a fixed count from the end once long enough to hold both parts.
    if (separatorFromEnd_ > 0 && stripped.size() >= separatorFromEnd_ + 2) {
        const auto at = stripped.size() - separatorFromEnd_;
        return stripped.substr(0, at) + postalSeparator_ + stripped.substr(at);
    }
    return stripped;
}

bool VLCountryAddress::isValidPostalCode(std::string_view code) const {
    if (!postalMatcher_) {
        return !ns::text::trimmingWhitespaceAndNewlines(code).empty();
    }
    return postalMatcher_->isMatch(displayStringForPostalCode(code, true));
}
