#include "VLUtilities/Core/VLDate.h"

#include "VLUtilities/Core/VLTimeZone.h"

#include "Foundation/Locale/Calendar.h"
#include "Foundation/Locale/DateFormatter.h"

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
