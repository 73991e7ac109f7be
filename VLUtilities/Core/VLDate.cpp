#include "VLUtilities/Core/VLDate.h"

#include "VLUtilities/Core/VLTimeZone.h"

#include "Foundation/Locale/Calendar.h"
#include "Foundation/Locale/DateFormatter.h"

#include <unicode/reldatefmt.h>
#include <unicode/unistr.h>

#include <cmath>

namespace VLDate {

std::string yearString(const ns::Date& date) {
    return yearString(date, ns::TimeZone::defaultTimeZone());
}

std::string yearString(const ns::Date& date, const ns::TimeZone& zone) {
    ns::Calendar calendar(ns::NSCalendarIdentifierGregorian);
    calendar.setTimeZone(zone);
    return std::to_string(calendar.component(ns::NSCalendarUnitYear, date));
}

std::string dateStringInLocale(const ns::Date& date, const ns::Locale& locale, const ns::TimeZone& zone) {
    ns::DateFormatter formatter;
    formatter.setLocale(locale);
    formatter.setTimeZone(zone);
    formatter.setDateStyle(ns::NSDateFormatterMediumStyle);
    formatter.setTimeStyle(ns::NSDateFormatterNoStyle);
    return formatter.stringFromDate(date);
}

std::string fullMonthDayTimeConditionalYearStringWithTimeZone(const ns::Date& date, const ns::TimeZone& zone) {
    ns::Calendar calendar(ns::NSCalendarIdentifierGregorian);
    calendar.setTimeZone(zone);
    const bool sameYear =
        calendar.component(ns::NSCalendarUnitYear, date) == calendar.component(ns::NSCalendarUnitYear, ns::Date::now());
    ns::DateFormatter formatter;
    formatter.setTimeZone(zone);
    formatter.setLocalizedDateFormatFromTemplate(sameYear ? "MMMMdjmm" : "MMMMdyyyyjmm");
    return formatter.stringFromDate(date);
}

ns::Decimal millisecondsToDate(const ns::Date& date, const ns::Date& later) {
    const auto seconds =
        ns::Decimal::fromDouble(later.timeIntervalSince1970()) - ns::Decimal::fromDouble(date.timeIntervalSince1970());
    return seconds.multiplyingByPowerOf10(3);
}

std::string fuzzyLocalizedStringValue(const ns::Date& date) {
    const double seconds = date.timeIntervalSince1970() - ns::Date::now().timeIntervalSince1970();
    const double magnitude = std::abs(seconds);
    UErrorCode status = U_ZERO_ERROR;
    icu::RelativeDateTimeFormatter formatter(icu::Locale(ns::Locale::currentLocale().localeIdentifier().c_str()),
                                             status);
    if (U_FAILURE(status)) {
        return {};
    }
    icu::UnicodeString text;
    if (magnitude < 60) {
        formatter.format(UDAT_DIRECTION_PLAIN, UDAT_ABSOLUTE_NOW, text, status);
    } else {
        struct Step {
            double upTo; // seconds
            double unitSeconds;
            URelativeDateTimeUnit unit;
        };
        static constexpr Step steps[] = {
            {3600, 60, UDAT_REL_UNIT_MINUTE},
            {86400, 3600, UDAT_REL_UNIT_HOUR},
            {7 * 86400, 86400, UDAT_REL_UNIT_DAY},
            {30 * 86400, 7 * 86400, UDAT_REL_UNIT_WEEK},
            {365 * 86400, 30 * 86400, UDAT_REL_UNIT_MONTH},
            {HUGE_VAL, 365 * 86400, UDAT_REL_UNIT_YEAR},
        };
        for (const auto& step : steps) {
            if (magnitude < step.upTo) {
                const double count = std::trunc(seconds / step.unitSeconds);
                // Named forms ("last week") read as calendar units, so only days use them ("yesterday").
                if (step.unit == UDAT_REL_UNIT_DAY) {
                    formatter.format(count, step.unit, text, status);
                } else {
                    formatter.formatNumeric(count, step.unit, text, status);
                }
                break;
            }
        }
    }
    if (U_FAILURE(status)) {
        return {};
    }
    std::string utf8;
    text.toUTF8String(utf8);
    return utf8;
}

std::optional<std::string> convertDateFormat(std::string_view text, std::string_view oldFormat,
                                             std::string_view newFormat) {
    ns::DateFormatter formatter;
    formatter.setLocale(ns::Locale::posixLocale());
    formatter.setDateFormat(oldFormat);
    const auto parsed = formatter.dateFromString(text);
    if (!parsed) {
        return std::nullopt;
    }
    formatter.setDateFormat(newFormat);
    return formatter.stringFromDate(*parsed);
}

} // namespace VLDate
