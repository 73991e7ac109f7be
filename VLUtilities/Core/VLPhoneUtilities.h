#pragma once
// Small phone-number helpers.

#include <string>
#include <string_view>

class VLPhoneUtilities {
public:
    // The digits of a phone number, a leading "+" kept ("+1 (202) 555-0123" → "+12025550123"), for
    // "tel://" links.
    [[nodiscard]] static std::string phoneNumberDigits(std::string_view number);
};
