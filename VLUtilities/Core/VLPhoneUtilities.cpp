#include "VLUtilities/Core/VLPhoneUtilities.h"

std::string VLPhoneUtilities::phoneNumberDigits(std::string_view number) {
    std::string digits;
    for (char c : number) {
        if (c >= '0' && c <= '9') {
            digits += c;
        } else if (c == '+' && digits.empty()) {
            digits += c;
        }
    }
    return digits;
}
