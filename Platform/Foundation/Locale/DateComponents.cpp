#include "Foundation/Locale/DateComponents.h"

namespace ns {

namespace {

std::optional<long> DateComponents::*fieldFor(NSCalendarUnit unit) {
    switch (unit) {
    case NSCalendarUnitEra:
        return &DateComponents::era;
    case NSCalendarUnitYear:
        return &DateComponents::year;
    case NSCalendarUnitMonth:
        return &DateComponents::month;
    case NSCalendarUnitDay:
        return &DateComponents::day;
    case NSCalendarUnitHour:
        return &DateComponents::hour;
    case NSCalendarUnitMinute:
        return &DateComponents::minute;
    case NSCalendarUnitSecond:
        return &DateComponents::second;
    case NSCalendarUnitNanosecond:
        return &DateComponents::nanosecond;
    case NSCalendarUnitWeekday:
        return &DateComponents::weekday;
    case NSCalendarUnitWeekdayOrdinal:
        return &DateComponents::weekdayOrdinal;
    case NSCalendarUnitQuarter:
        return &DateComponents::quarter;
    case NSCalendarUnitWeekOfMonth:
        return &DateComponents::weekOfMonth;
    case NSCalendarUnitWeekOfYear:
        return &DateComponents::weekOfYear;
    case NSCalendarUnitYearForWeekOfYear:
        return &DateComponents::yearForWeekOfYear;
    default:
        return nullptr;
    }
}

} // namespace

std::optional<long> DateComponents::valueForComponent(NSCalendarUnit unit) const {
    auto field = fieldFor(unit);
    return field ? this->*field : std::nullopt;
}

void DateComponents::setValue(std::optional<long> value, NSCalendarUnit unit) {
    if (auto field = fieldFor(unit)) {
        this->*field = value;
    }
}

} // namespace ns
