#pragma once
// One entry of the calling-code table: a country, its calling code and the text the pickers show.

#include "Foundation/Core/Object.h"

#include <optional>
#include <string>

class VLCountryPhoneCode : public ns::Object {
public:
    VLCountryPhoneCode(std::string countryCode, std::string phoneCode, std::optional<std::string> countryName);

    [[nodiscard]] const std::string& countryCode() const { return countryCode_; }
    [[nodiscard]] const std::string& phoneCode() const { return phoneCode_; }
    [[nodiscard]] const std::optional<std::string>& countryName() const { return countryName_; }
    // "<calling code> ( <country name> )".
    [[nodiscard]] const std::string& formatText() const { return formatText_; }

    [[nodiscard]] std::string className() const override { return "VLCountryPhoneCode"; }

private:
    std::string countryCode_;
    std::string phoneCode_;
    std::optional<std::string> countryName_;
    std::string formatText_;
};
