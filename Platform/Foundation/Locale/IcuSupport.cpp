#include "Foundation/Locale/IcuSupport.h"

namespace ns::detail {

std::vector<std::string> dateSymbols(const icu::Locale& locale, bool weekdays,
                                     icu::DateFormatSymbols::DtWidthType width) {
    UErrorCode status = U_ZERO_ERROR;
    icu::DateFormatSymbols all(locale, status);
    std::vector<std::string> out;
    if (U_FAILURE(status)) {
        return out;
    }
    int32_t count = 0;
    const auto context =
        width == icu::DateFormatSymbols::NARROW ? icu::DateFormatSymbols::STANDALONE : icu::DateFormatSymbols::FORMAT;
    const icu::UnicodeString* names =
        weekdays ? all.getWeekdays(count, context, width) : all.getMonths(count, context, width);
    // ICU's weekday list starts with an empty slot so that Sunday is 1.
    for (int32_t i = weekdays ? 1 : 0; i < count; ++i) {
        out.push_back(toUtf8(names[i]));
    }
    return out;
}

} // namespace ns::detail
