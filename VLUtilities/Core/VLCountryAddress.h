#pragma once
// The address rules of one country: which fields are asked and whether they are required, its states,
// and how its postal codes are written and checked. Built from Resources/JSON/VLCountryAddresses.json.

#include "VLUtilities/Core/VLAddressState.h"

#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ns::text {
class Regex;
}

// Field statuses; 0 means required.
enum VLAddressFieldStatus : long {
    VLAddressFieldStatusRequired = 0,
    VLAddressFieldStatusOptional = 1,
    VLAddressFieldStatusNotApplicable = 2,
};

class VLCountryAddress : public ns::Object {
public:
    // From one entry of the rules file with the file's defaults under it.
    VLCountryAddress(const ns::Value& entry, const ns::Value& defaults);

    [[nodiscard]] const std::string& countryCode() const { return countryCode_; }
    // The country's name in the current locale.
    [[nodiscard]] std::string countryName() const;

    // Present exactly when the country has states.
    [[nodiscard]] const std::optional<std::vector<VLAddressState>>& stateList() const { return stateList_; }
    // States are stored and shown by abbreviation ("CA" rather than "California").
    [[nodiscard]] bool abbreviatedState() const { return abbreviatedState_; }

    [[nodiscard]] long firstNameStatus() const { return firstNameStatus_; }
    [[nodiscard]] long lastNameStatus() const { return lastNameStatus_; }
    [[nodiscard]] long address1Status() const { return address1Status_; }
    [[nodiscard]] long address2Status() const { return address2Status_; }
    [[nodiscard]] long cityStatus() const { return cityStatus_; }
    [[nodiscard]] long stateStatus() const { return stateStatus_; }
    [[nodiscard]] long postalCodeStatus() const { return postalCodeStatus_; }
    [[nodiscard]] long phoneNumberStatus() const { return phoneNumberStatus_; }
    [[nodiscard]] long companyStatus() const { return companyStatus_; }

    // A field is shown unless it is not applicable.
    [[nodiscard]] bool shouldShowAddress1() const { return address1Status_ != VLAddressFieldStatusNotApplicable; }
    [[nodiscard]] bool shouldShowAddress2() const { return address2Status_ != VLAddressFieldStatusNotApplicable; }
    [[nodiscard]] bool shouldShowCity() const { return cityStatus_ != VLAddressFieldStatusNotApplicable; }
    [[nodiscard]] bool shouldShowState() const { return stateStatus_ != VLAddressFieldStatusNotApplicable; }
    [[nodiscard]] bool shouldShowPostalCode() const { return postalCodeStatus_ != VLAddressFieldStatusNotApplicable; }
    [[nodiscard]] bool shouldShowVAT() const { return showVAT_; }

    // Request field names.
    [[nodiscard]] std::string address1Key() const { return "address1"; }
    [[nodiscard]] std::string address2Key() const { return "address2"; }
    [[nodiscard]] std::string cityKey() const { return "city"; }
    [[nodiscard]] std::string stateKey() const { return "state"; }
    [[nodiscard]] std::string postalCodeKey() const { return "postalCode"; }

    // Localised placeholders and messages for a missing field.
    [[nodiscard]] std::string address1Placeholder() const;
    [[nodiscard]] std::string address2Placeholder() const;
    [[nodiscard]] std::string cityPlaceholder() const;
    [[nodiscard]] std::string statePlaceholder() const;
    [[nodiscard]] std::string postalCodePlaceholder() const;
    [[nodiscard]] std::string missingAddress1() const;
    [[nodiscard]] std::string missingCity() const;
    [[nodiscard]] std::string missingState() const;
    [[nodiscard]] std::string missingPostalCode() const;

    // Shown before the postal code input (none used here), a code every address of the country has, and
    // whether its codes contain letters.
    [[nodiscard]] const std::string& codePrefix() const { return codePrefix_; }
    [[nodiscard]] const std::string& fixedPostalCode() const { return fixedPostalCode_; }
    [[nodiscard]] bool prefersLettersKeyboard() const { return postalLetters_; }

    [[nodiscard]] std::optional<std::string> stateNameForAbbreviation(std::string_view abbreviation) const;
    // The abbreviation of a state given by name or abbreviation (case-insensitive), trying the
    // sub-level when the state itself is not found.
    [[nodiscard]] std::optional<std::string> stateAbbreviationFromState(std::string_view state,
                                                                        std::string_view subLevel = {}) const;

    // Pattern a complete postal code matches in its display form.
    [[nodiscard]] const std::string& postalCodeRegex() const { return postalRegex_; }
    // Letters upper-cased; only the characters a code of the country holds (letters when it has them,
    // digits), cut to the country's length.
    [[nodiscard]] std::string strippedPostalCode(std::string_view code) const;
    // The display form of a whole or partly typed code ("sw1a1aa" → "SW1A 1AA", "K1A0B" → "K1A 0B");
    // without fullDisplay a code with a short form keeps only that ("12345-6789" → "12345").
    [[nodiscard]] std::string displayStringForPostalCode(std::string_view code, bool fullDisplay) const;
    [[nodiscard]] bool isValidPostalCode(std::string_view code) const;

    [[nodiscard]] std::string className() const override { return "VLCountryAddress"; }

private:
    std::string placeholder(const char* field, const char* fallbackKey) const;

    std::string countryCode_;
    std::optional<std::vector<VLAddressState>> stateList_;
    bool abbreviatedState_ = false;
    long firstNameStatus_ = 0;
    long lastNameStatus_ = 0;
    long address1Status_ = 0;
    long address2Status_ = 1;
    long cityStatus_ = 0;
    long stateStatus_ = 2;
    long postalCodeStatus_ = 0;
    long phoneNumberStatus_ = 1;
    long companyStatus_ = 1;
    bool showVAT_ = false;
    ns::Value placeholders_;
    std::string codePrefix_;
    std::string fixedPostalCode_;
    std::string postalRegex_;
    // Compiled once: validation runs on every keystroke of the postal code field.
    std::shared_ptr<const ns::text::Regex> postalMatcher_;
    std::size_t postalMaxLength_ = 10;
    bool postalLetters_ = true;
    std::string postalSeparator_;
    std::size_t separatorAfter_ = 0;
    std::size_t separatorFromEnd_ = 0;
    std::size_t shortLength_ = 0;
};
