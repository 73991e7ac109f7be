// The preset ranges of the date filter: all dates, today, this weekend and this month, in UTC so that a
// preset is the same on every device.

#include "VLCore/Models/VLDateRange.h"

#include "VLUtilities/Core/VLDate.h"
#include "VLUtilities/Core/VLLogger.h"

namespace {

ns::Calendar utcCalendar(ns::Calendar calendar) {
    calendar.setTimeZone(VLDateRange::utcTimeZone());
    return calendar;
}

// A calendar step failed: no date restriction rather than a wrong one.
std::shared_ptr<VLDateRange> invalidCalculation(const char* message) {
    VL_LOG_ERROR("%s", message);
    return VLDateRange::allDates();
}

} // namespace

ns::TimeZone VLDateRange::utcTimeZone() {
    return ns::TimeZone::gmt();
}

std::shared_ptr<VLDateRange> VLDateRange::allDates() {
    return std::make_shared<VLDateRange>();
}

std::shared_ptr<VLDateRange> VLDateRange::today() {
    const ns::Calendar calendar = utcCalendar(ns::Calendar(ns::NSCalendarIdentifierGregorian));
    const ns::Date start = calendar.startOfDayForDate(ns::Date::now());
    return std::make_shared<VLDateRange>(start, start.dateByAddingTimeInterval(NSDateSecondsPerDay - 1));
}

std::shared_ptr<VLDateRange> VLDateRange::thisWeekend() {
    return ThisWeekend(ns::Date::now()).asDateRange();
}

std::shared_ptr<VLDateRange> VLDateRange::thisMonth() {
    return ThisMonth(ns::Date::now()).asDateRange();
}

VLDateRange::ThisWeekend::ThisWeekend(const ns::Date& date, ns::Calendar calendar)
    : calendar(utcCalendar(std::move(calendar))), originalDate(date) {}

std::shared_ptr<VLDateRange> VLDateRange::ThisWeekend::asDateRange() const {
    const auto weekend = calendar.isDateInWeekend(originalDate) ? calendar.dateIntervalOfWeekend(originalDate)
                                                                : calendar.nextWeekend(originalDate);
    if (!weekend) {
        return invalidCalculation("Invalid date calculation. Ensure the date is a valid");
    }
    const auto start =
        calendar.dateByAddingUnit(ns::NSCalendarUnitDay, -1, calendar.startOfDayForDate(weekend->startDate));
    const auto lastDay = calendar.dateByAddingUnit(ns::NSCalendarUnitDay, -1, weekend->endDate());
    const auto end = lastDay ? calendar.dateBySettingHour(23, 59, 59, *lastDay) : std::nullopt;
    if (!start || !end) {
        return invalidCalculation("Invalid date calculation. Ensure the date and the value being added is correct");
    }
    return std::make_shared<VLDateRange>(*start, *end);
}

VLDateRange::ThisMonth::ThisMonth(const ns::Date& date, ns::Calendar calendar)
    : calendar(utcCalendar(std::move(calendar))), originalDate(date) {}

std::shared_ptr<VLDateRange> VLDateRange::ThisMonth::asDateRange() const {
    const auto month = calendar.dateInterval(ns::NSCalendarUnitMonth, originalDate);
    if (!month) {
        return invalidCalculation("Invalid date calculation. Ensure the date and the value being added is correct");
    }
    return std::make_shared<VLDateRange>(month->startDate, month->endDate().dateByAddingTimeInterval(-1));
}
