#pragma once
// Phone numbers of a default country: the display form as the user types, and validity, on libphonenumber.

#include "Foundation/Core/Object.h"

#include <optional>
#include <string>
#include <string_view>

class VLPhoneFormat : public ns::Object {
public:
    // `defaultCountry` is a region code in either case ("us", "GB").
    explicit VLPhoneFormat(std::string_view defaultCountry);

    [[nodiscard]] const std::string& defaultCountry() const { return region_; }
    // The display form of digits typed so far, with or without formatting ("2025550123" → "(202) 555-0123"
    // for US); "+" starts an international number.
    [[nodiscard]] std::string format(std::string_view text) const;
    // A complete, valid number of the default country, or of any country when written with "+".
    [[nodiscard]] bool isPhoneNumberValid(std::string_view text) const;
    // The number as "+<country code><number>"; none when it cannot be read.
    [[nodiscard]] std::optional<std::string> e164(std::string_view text) const;

    [[nodiscard]] std::string className() const override { return "VLPhoneFormat"; }

private:
    std::string region_;
};
