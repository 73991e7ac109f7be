#pragma once
// UTF-8 <-> ICU string conversion shared by the ns sources that call ICU; not for use outside Platform.

#include <unicode/unistr.h>

#include <string>
#include <string_view>

namespace ns::detail {

inline icu::UnicodeString toUnicode(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

inline std::string toUtf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

} // namespace ns::detail
