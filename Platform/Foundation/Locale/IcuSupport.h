#pragma once
// Internal glue between the ns locale types and ICU: text conversion and access to the ICU objects
// behind ns::Locale and ns::TimeZone. Used only by the sources of this folder.

#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <string>
#include <string_view>
#include <vector>

namespace ns {
class Locale;
class TimeZone;

namespace detail {

inline icu::UnicodeString toUnicode(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

inline std::string toUtf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

// UDate is milliseconds since 1970.
inline double toUDate(double secondsSince1970) {
    return secondsSince1970 * 1000.0;
}
inline double fromUDate(double udate) {
    return udate / 1000.0;
}

// Weekday (Sunday first) or month names of a locale; narrow names are the stand-alone forms.
std::vector<std::string> dateSymbols(const icu::Locale& locale, bool weekdays,
                                     icu::DateFormatSymbols::DtWidthType width);

struct IcuAccess {
    static const icu::Locale& locale(const Locale& locale);
    static const icu::TimeZone& timeZone(const TimeZone& zone);
};

} // namespace detail
} // namespace ns
