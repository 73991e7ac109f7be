#pragma once
// An instant in time: seconds since 1 January 1970 UTC as a double. The current time comes through a
// provider that tests replace (ManualClock drives it).

#include "Foundation/Core/ComparisonResult.h"

#include <compare>
#include <cstddef>
#include <functional>
#include <string>

namespace ns {

class Date {
public:
    // 1 January 1970 00:00:00 UTC.
    constexpr Date() = default;
    constexpr explicit Date(double secondsSince1970) : seconds_(secondsSince1970) {}

    // The current time from the provider (the system clock unless a test installed one).
    [[nodiscard]] static Date now();
    [[nodiscard]] static Date dateWithTimeIntervalSince1970(double seconds) { return Date(seconds); }
    [[nodiscard]] static Date dateWithTimeIntervalSinceNow(double seconds) {
        return now().dateByAddingTimeInterval(seconds);
    }
    // The reference date of the platform: 1 January 2001 UTC.
    [[nodiscard]] static Date dateWithTimeIntervalSinceReferenceDate(double seconds);
    // "0001-01-01 00:00:00 +0000" and "4001-01-01 00:00:00 +0000".
    [[nodiscard]] static Date distantPast();
    [[nodiscard]] static Date distantFuture();

    [[nodiscard]] constexpr double timeIntervalSince1970() const { return seconds_; }
    [[nodiscard]] double timeIntervalSinceReferenceDate() const;
    [[nodiscard]] constexpr double timeIntervalSinceDate(const Date& other) const { return seconds_ - other.seconds_; }
    [[nodiscard]] double timeIntervalSinceNow() const;
    [[nodiscard]] constexpr Date dateByAddingTimeInterval(double seconds) const { return Date(seconds_ + seconds); }

    [[nodiscard]] ComparisonResult compare(const Date& other) const;
    [[nodiscard]] constexpr bool isBefore(const Date& other) const { return seconds_ < other.seconds_; }
    [[nodiscard]] constexpr bool isAfter(const Date& other) const { return seconds_ > other.seconds_; }
    [[nodiscard]] constexpr Date earlierDate(const Date& other) const {
        return other.seconds_ < seconds_ ? other : *this;
    }
    [[nodiscard]] constexpr Date laterDate(const Date& other) const {
        return other.seconds_ > seconds_ ? other : *this;
    }
    [[nodiscard]] bool isEqualToDate(const Date& other) const { return seconds_ == other.seconds_; }

    // "2001-01-01 00:00:00 +0000" (UTC, Gregorian calendar).
    [[nodiscard]] std::string description() const;
    [[nodiscard]] std::size_t hash() const;

    friend constexpr bool operator==(const Date& a, const Date& b) { return a.seconds_ == b.seconds_; }
    friend constexpr std::partial_ordering operator<=>(const Date& a, const Date& b) {
        return a.seconds_ <=> b.seconds_;
    }

private:
    double seconds_ = 0;
};

// Seconds between 1 January 1970 and 1 January 2001.
inline constexpr double NSTimeIntervalSince1970 = 978307200.0;

// Replaces where Date::now() reads the time (seconds since 1970); nullptr restores the system clock.
void setNowProviderForTesting(std::function<double()> provider);

// The current time in seconds since 1970 from the system clock, whatever provider is installed.
[[nodiscard]] double systemTimeSince1970();

} // namespace ns

template <> struct std::hash<ns::Date> {
    std::size_t operator()(const ns::Date& d) const noexcept { return d.hash(); }
};
