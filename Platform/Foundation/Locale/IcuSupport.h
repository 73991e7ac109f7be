#pragma once
// Internal glue between the ns locale types and ICU: text conversion and access to the ICU objects
// behind ns::Locale and ns::TimeZone. Used only by the sources of this folder.

#include "Foundation/Core/IcuText.h"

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
