#include "VLUtilities/Core/VLTimeZone.h"

namespace VLTimeZone {

ns::TimeZone gmtTimeZone() {
    return ns::TimeZone::gmt();
}

ns::Calendar gmtGregorianCalendar() {
    ns::Calendar calendar(ns::NSCalendarIdentifierGregorian);
    calendar.setLocale(ns::Locale::posixLocale());
    calendar.setTimeZone(ns::TimeZone::gmt());
    return calendar;
}

ns::Calendar localGregorianCalendar() {
    return ns::Calendar(ns::NSCalendarIdentifierGregorian);
}

} // namespace VLTimeZone

namespace VLCalendar {

std::string monthNameOfDate(const ns::Calendar& calendar, const ns::Date& date) {
    const auto symbols = calendar.monthSymbols();
    const long month = calendar.component(ns::NSCalendarUnitMonth, date);
    if (month < 1 || static_cast<std::size_t>(month) > symbols.size()) {
        return {};
    }
    return symbols[static_cast<std::size_t>(month - 1)];
}

long numberOfDaysInWeek(const ns::Calendar& calendar) {
    const auto range = calendar.rangeOfUnit(ns::NSCalendarUnitWeekday, ns::NSCalendarUnitWeekOfYear, ns::Date::now());
    return range ? static_cast<long>(range->length) : 7;
}

long numberOfDaysInMonth(const ns::Calendar& calendar, const ns::Date& date) {
    const auto range = calendar.rangeOfUnit(ns::NSCalendarUnitDay, ns::NSCalendarUnitMonth, date);
    return range ? static_cast<long>(range->length) : 0;
}

long numberOfWeeksInMonth(const ns::Calendar& calendar, const ns::Date& date) {
    const auto month = calendar.dateInterval(ns::NSCalendarUnitMonth, date);
    if (!month) {
        return 0;
    }
    const long days = numberOfDaysInMonth(calendar, date);
    // Weekday of the first, shifted so the calendar's first weekday is 0.
    const long weekday = calendar.component(ns::NSCalendarUnitWeekday, month->startDate);
    const long offset = (weekday - calendar.firstWeekday() + 7) % 7;
    return (offset + days + 6) / 7;
}

long numberOfHoursInDay(const ns::Calendar& calendar, const ns::Date& date) {
    const auto day = calendar.dateInterval(ns::NSCalendarUnitDay, date);
    return day ? static_cast<long>(day->duration / 3600.0 + 0.5) : 24;
}

bool isFirstOfMonth(const ns::Calendar& calendar, const ns::Date& date) {
    return calendar.component(ns::NSCalendarUnitDay, date) == 1;
}

bool isEndOfMonth(const ns::Calendar& calendar, const ns::Date& date) {
    return calendar.component(ns::NSCalendarUnitDay, date) == numberOfDaysInMonth(calendar, date);
}

long lastMonthIndexOfYear(const ns::Calendar& calendar) {
    const auto range = calendar.rangeOfUnit(ns::NSCalendarUnitMonth, ns::NSCalendarUnitYear, ns::Date::now());
    return range ? static_cast<long>(range->location + range->length - 1) : 12;
}

} // namespace VLCalendar
