#include "VLUtilities/Core/VLPhoneFormat.h"

#include "VLUtilities/Core/VLPhoneUtilities.h"

#include "Foundation/Core/Text.h"

#include <phonenumbers/asyoutypeformatter.h>
#include <phonenumbers/phonenumberutil.h>

#include <memory>

using i18n::phonenumbers::AsYouTypeFormatter;
using i18n::phonenumbers::PhoneNumber;
using i18n::phonenumbers::PhoneNumberUtil;

VLPhoneFormat::VLPhoneFormat(std::string_view defaultCountry) : region_(ns::text::uppercased(defaultCountry)) {}

std::string VLPhoneFormat::format(std::string_view text) const {
    const std::string digits = VLPhoneUtilities::phoneNumberDigits(text);
    std::unique_ptr<AsYouTypeFormatter> formatter(PhoneNumberUtil::GetInstance()->GetAsYouTypeFormatter(region_));
    std::string result;
    for (char c : digits) {
        formatter->InputDigit(c, &result);
    }
    return result;
}

bool VLPhoneFormat::isPhoneNumberValid(std::string_view text) const {
    const PhoneNumberUtil* util = PhoneNumberUtil::GetInstance();
    PhoneNumber number;
    if (util->Parse(std::string(text), region_, &number) != PhoneNumberUtil::NO_PARSING_ERROR) {
        return false;
    }
    return util->IsValidNumber(number);
}

std::optional<std::string> VLPhoneFormat::e164(std::string_view text) const {
    const PhoneNumberUtil* util = PhoneNumberUtil::GetInstance();
    PhoneNumber number;
    if (util->Parse(std::string(text), region_, &number) != PhoneNumberUtil::NO_PARSING_ERROR) {
        return std::nullopt;
    }
    std::string out;
    util->Format(number, PhoneNumberUtil::E164, &out);
    return out;
}
