#pragma once
// A time zone by IANA name ("Europe/London") or fixed offset, with ICU's rules for offsets, daylight
// saving and abbreviations. Immutable and cheap to copy. The device's zone is read afresh from
// currentTimeZoneName() at every call so tests can pin it.

#include "Foundation/Core/Date.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ns {

namespace detail {
struct IcuAccess;
}

class TimeZone {
public:
    // A zone by IANA name or ICU custom id ("GMT+05:30"); nullopt when ICU does not know the name.
    [[nodiscard]] static std::optional<TimeZone> timeZoneWithName(std::string_view name);
    // "GMT" for 0; otherwise a fixed zone named like "GMT+0530". Offsets beyond ±18 hours give nullopt.
    [[nodiscard]] static std::optional<TimeZone> timeZoneForSecondsFromGMT(long seconds);
    // "GMT", "UTC" and the abbreviations ICU maps to one zone for the US English names ("EST", "PST").
    [[nodiscard]] static std::optional<TimeZone> timeZoneWithAbbreviation(std::string_view abbreviation);
    // The zone at zero seconds from GMT, named "GMT".
    [[nodiscard]] static TimeZone gmt();
    // The device's zone of this moment; GMT when its name is unknown.
    [[nodiscard]] static TimeZone defaultTimeZone();
    [[nodiscard]] static TimeZone systemTimeZone() { return defaultTimeZone(); }
    [[nodiscard]] static TimeZone localTimeZone() { return defaultTimeZone(); }
    [[nodiscard]] static std::vector<std::string> knownTimeZoneNames();

    [[nodiscard]] const std::string& name() const;
    // Short name at the date as US English writes it ("EST", "EDT", "GMT", "GMT+9").
    [[nodiscard]] std::string abbreviation(const Date& date) const;
    [[nodiscard]] std::string abbreviation() const { return abbreviation(Date::now()); }
    [[nodiscard]] long secondsFromGMT(const Date& date) const;
    [[nodiscard]] long secondsFromGMT() const { return secondsFromGMT(Date::now()); }
    [[nodiscard]] bool isDaylightSavingTime(const Date& date) const;
    [[nodiscard]] bool isDaylightSavingTime() const { return isDaylightSavingTime(Date::now()); }
    [[nodiscard]] double daylightSavingTimeOffset(const Date& date) const;
    // The first change of offset after the date; nullopt for zones without transitions.
    [[nodiscard]] std::optional<Date> nextDaylightSavingTimeTransition(const Date& after) const;

    [[nodiscard]] std::string description() const { return name(); }
    friend bool operator==(const TimeZone& a, const TimeZone& b);

private:
    friend struct detail::IcuAccess;
    struct Impl;
    explicit TimeZone(std::shared_ptr<const Impl> impl) : impl_(std::move(impl)) {}
    std::shared_ptr<const Impl> impl_;
};

} // namespace ns
