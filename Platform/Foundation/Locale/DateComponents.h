#pragma once
// Calendar fields of a date (year, month, day, ...), each present or not, plus the unit flags that
// name them. Values follow the Gregorian conventions: month 1–12, weekday 1 = Sunday … 7 = Saturday.

#include "Foundation/Locale/TimeZone.h"

#include <optional>

namespace ns {

enum NSCalendarUnit : unsigned long {
    NSCalendarUnitEra = 1UL << 1,
    NSCalendarUnitYear = 1UL << 2,
    NSCalendarUnitMonth = 1UL << 3,
    NSCalendarUnitDay = 1UL << 4,
    NSCalendarUnitHour = 1UL << 5,
    NSCalendarUnitMinute = 1UL << 6,
    NSCalendarUnitSecond = 1UL << 7,
    NSCalendarUnitWeekday = 1UL << 9,
    NSCalendarUnitWeekdayOrdinal = 1UL << 10,
    NSCalendarUnitQuarter = 1UL << 11,
    NSCalendarUnitWeekOfMonth = 1UL << 12,
    NSCalendarUnitWeekOfYear = 1UL << 13,
    NSCalendarUnitYearForWeekOfYear = 1UL << 14,
    NSCalendarUnitNanosecond = 1UL << 15,
    NSCalendarUnitTimeZone = 1UL << 21,
};

inline constexpr NSCalendarUnit operator|(NSCalendarUnit a, NSCalendarUnit b) {
    return static_cast<NSCalendarUnit>(static_cast<unsigned long>(a) | static_cast<unsigned long>(b));
}

struct DateComponents {
    std::optional<long> era;
    std::optional<long> year;
    std::optional<long> month;
    std::optional<long> day;
    std::optional<long> hour;
    std::optional<long> minute;
    std::optional<long> second;
    std::optional<long> nanosecond;
    std::optional<long> weekday;
    std::optional<long> weekdayOrdinal;
    std::optional<long> quarter;
    std::optional<long> weekOfMonth;
    std::optional<long> weekOfYear;
    std::optional<long> yearForWeekOfYear;
    // When set, the calendar reads or builds the fields in this zone instead of its own.
    std::optional<TimeZone> timeZone;

    // The value of one unit; nullopt when absent.
    [[nodiscard]] std::optional<long> valueForComponent(NSCalendarUnit unit) const;
    void setValue(std::optional<long> value, NSCalendarUnit unit);
};

} // namespace ns
