#pragma once
// The date filter of an event search: a start, an end (either may be open) and an optional text shown
// instead of the dates. An empty range means all dates.

#include "Foundation/Core/Date.h"
#include "Foundation/Core/Object.h"
#include "Foundation/Locale/Calendar.h"
#include "Foundation/Locale/Locale.h"
#include "Foundation/Locale/TimeZone.h"

#include <memory>
#include <optional>
#include <string>

class VLDateRange : public ns::Object {
public:
    VLDateRange() = default;
    VLDateRange(std::optional<ns::Date> startingDate, std::optional<ns::Date> endingDate,
                std::optional<std::string> displayOverride = std::nullopt)
        : startingDate_(startingDate), endingDate_(endingDate), displayOverride_(std::move(displayOverride)) {}

    [[nodiscard]] const std::optional<ns::Date>& startingDate() const { return startingDate_; }
    void setStartingDate(std::optional<ns::Date> v) { startingDate_ = v; }
    [[nodiscard]] const std::optional<ns::Date>& endingDate() const { return endingDate_; }
    void setEndingDate(std::optional<ns::Date> v) { endingDate_ = v; }
    [[nodiscard]] const std::optional<std::string>& displayOverride() const { return displayOverride_; }
    void setDisplayOverride(std::optional<std::string> v) { displayOverride_ = std::move(v); }

    // With a start and no end: the start's day in the calendar; otherwise between the dates inclusive,
    // an open side setting no limit.
    [[nodiscard]] bool intersectsDate(const ns::Date& date, const ns::Calendar& calendar) const;
    // The display text, else "start - end", the start alone, or the all-dates text.
    [[nodiscard]] std::string dateRangeDescriptionInLocale(const ns::Locale& locale,
                                                           const ns::TimeZone& timeZone) const;

    // Same start and end (the display text is not copied and takes no part in equality).
    [[nodiscard]] virtual std::shared_ptr<VLDateRange> copy() const;

    // --- Preset ranges of the date filter, worked out in the Gregorian calendar in UTC (VLDateRange+Presets) ---
    // The weekend around or after a date: the day before it from 00:00:00 to its last day at 23:59:59.
    struct ThisWeekend {
        ThisWeekend(const ns::Date& date, ns::Calendar calendar = ns::Calendar(ns::NSCalendarIdentifierGregorian));
        [[nodiscard]] std::shared_ptr<VLDateRange> asDateRange() const;
        ns::Calendar calendar;
        ns::Date originalDate;
    };
    // The calendar month of a date, from its first day 00:00:00 to its last day 23:59:59.
    struct ThisMonth {
        ThisMonth(const ns::Date& date, ns::Calendar calendar = ns::Calendar(ns::NSCalendarIdentifierGregorian));
        [[nodiscard]] std::shared_ptr<VLDateRange> asDateRange() const;
        ns::Calendar calendar;
        ns::Date originalDate;
    };
    [[nodiscard]] static ns::TimeZone utcTimeZone();
    [[nodiscard]] static std::shared_ptr<VLDateRange> allDates();
    [[nodiscard]] static std::shared_ptr<VLDateRange> today();
    [[nodiscard]] static std::shared_ptr<VLDateRange> thisWeekend();
    [[nodiscard]] static std::shared_ptr<VLDateRange> thisMonth();

    [[nodiscard]] std::string className() const override { return "VLDateRange"; }
    [[nodiscard]] std::string description() const override;
    using ns::Object::isEqual;
    [[nodiscard]] bool isEqual(const ns::Object* other) const override;
    [[nodiscard]] std::size_t hash() const override;

private:
    std::optional<ns::Date> startingDate_;
    std::optional<ns::Date> endingDate_;
    std::optional<std::string> displayOverride_;
};
