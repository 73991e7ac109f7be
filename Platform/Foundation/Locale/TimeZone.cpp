#include "Foundation/Locale/TimeZone.h"

#include "Foundation/Core/CurrentLocale.h"
#include "Foundation/Locale/IcuSupport.h"

#include <unicode/basictz.h>
#include <unicode/simpletz.h>
#include <unicode/smpdtfmt.h>
#include <unicode/strenum.h>
#include <unicode/tzrule.h>
#include <unicode/tztrans.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <mutex>

namespace ns {

struct TimeZone::Impl {
    std::string name;
    std::unique_ptr<icu::TimeZone> icu;
};

const icu::TimeZone& detail::IcuAccess::timeZone(const TimeZone& zone) {
    return *zone.impl_->icu;
}

std::optional<TimeZone> TimeZone::timeZoneWithName(std::string_view name) {
    if (name.empty()) {
        return std::nullopt;
    }
    // Zones are immutable once made, and the default zone is asked for on every date formatted: build
    // each named zone from ICU's data once.
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<const Impl>, std::less<>> made;
    std::lock_guard lock(mutex);
    if (auto found = made.find(name); found != made.end()) {
        return TimeZone(found->second);
    }
    std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(detail::toUnicode(name)));
    // ICU answers an unknown name with "Etc/Unknown" rather than failing.
    icu::UnicodeString id;
    if (!zone || zone->getID(id) == icu::UnicodeString(u"Etc/Unknown")) {
        return std::nullopt;
    }
    auto impl = std::make_shared<Impl>();
    impl->name = std::string(name);
    impl->icu = std::move(zone);
    made.emplace(impl->name, impl);
    return TimeZone(std::move(impl));
}

std::optional<TimeZone> TimeZone::timeZoneForSecondsFromGMT(long seconds) {
    if (seconds == 0) {
        return gmt();
    }
    if (std::labs(seconds) > 18 * 3600) {
        return std::nullopt;
    }
    const long magnitude = std::labs(seconds);
    char name[32];
    std::snprintf(name, sizeof name, "GMT%c%02ld%02ld", seconds < 0 ? '-' : '+', magnitude / 3600,
                  (magnitude % 3600) / 60);
    auto impl = std::make_shared<Impl>();
    impl->name = name;
    impl->icu = std::make_unique<icu::SimpleTimeZone>(static_cast<int32_t>(seconds * 1000), detail::toUnicode(name));
    return TimeZone(std::move(impl));
}

std::optional<TimeZone> TimeZone::timeZoneWithAbbreviation(std::string_view abbreviation) {
    if (abbreviation == "GMT" || abbreviation == "UTC") {
        return timeZoneWithName(abbreviation);
    }
    static const std::pair<std::string_view, std::string_view> known[] = {
        {"EST", "America/New_York"},    {"EDT", "America/New_York"},    {"CST", "America/Chicago"},
        {"CDT", "America/Chicago"},     {"MST", "America/Denver"},      {"MDT", "America/Denver"},
        {"PST", "America/Los_Angeles"}, {"PDT", "America/Los_Angeles"}, {"BST", "Europe/London"},
        {"CET", "Europe/Paris"},        {"CEST", "Europe/Paris"},       {"JST", "Asia/Tokyo"},
    };
    for (const auto& [abbr, zone] : known) {
        if (abbr == abbreviation) {
            return timeZoneWithName(zone);
        }
    }
    return std::nullopt;
}

TimeZone TimeZone::gmt() {
    static const TimeZone zone = *timeZoneWithName("GMT");
    return zone;
}

TimeZone TimeZone::defaultTimeZone() {
    return timeZoneWithName(currentTimeZoneName()).value_or(gmt());
}

std::vector<std::string> TimeZone::knownTimeZoneNames() {
    std::vector<std::string> out;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::StringEnumeration> ids(
        icu::TimeZone::createTimeZoneIDEnumeration(UCAL_ZONE_TYPE_CANONICAL_LOCATION, nullptr, nullptr, status));
    if (U_FAILURE(status) || !ids) {
        return out;
    }
    while (const icu::UnicodeString* id = ids->snext(status)) {
        out.push_back(detail::toUtf8(*id));
    }
    return out;
}

const std::string& TimeZone::name() const {
    return impl_->name;
}

std::string TimeZone::abbreviation(const Date& date) const {
    // Making a formatter costs far more than formatting, and cache keys ask for abbreviations often.
    thread_local std::unique_ptr<icu::SimpleDateFormat> format = [] {
        UErrorCode status = U_ZERO_ERROR;
        auto made = std::make_unique<icu::SimpleDateFormat>(icu::UnicodeString(u"z"), icu::Locale("en_US"), status);
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    if (!format) {
        return name();
    }
    format->setTimeZone(*impl_->icu);
    icu::UnicodeString text;
    format->format(detail::toUDate(date.timeIntervalSince1970()), text);
    return detail::toUtf8(text);
}

namespace {

void offsets(const icu::TimeZone& zone, const Date& date, int32_t& raw, int32_t& dst) {
    UErrorCode status = U_ZERO_ERROR;
    zone.getOffset(detail::toUDate(date.timeIntervalSince1970()), false, raw, dst, status);
    if (U_FAILURE(status)) {
        raw = 0;
        dst = 0;
    }
}

} // namespace

long TimeZone::secondsFromGMT(const Date& date) const {
    int32_t raw = 0;
    int32_t dst = 0;
    offsets(*impl_->icu, date, raw, dst);
    return (raw + dst) / 1000;
}

bool TimeZone::isDaylightSavingTime(const Date& date) const {
    return daylightSavingTimeOffset(date) != 0;
}

double TimeZone::daylightSavingTimeOffset(const Date& date) const {
    int32_t raw = 0;
    int32_t dst = 0;
    offsets(*impl_->icu, date, raw, dst);
    return dst / 1000.0;
}

std::optional<Date> TimeZone::nextDaylightSavingTimeTransition(const Date& after) const {
    const auto* basic = dynamic_cast<const icu::BasicTimeZone*>(impl_->icu.get());
    if (!basic) {
        return std::nullopt;
    }
    icu::TimeZoneTransition transition;
    if (!basic->getNextTransition(detail::toUDate(after.timeIntervalSince1970()), false, transition)) {
        return std::nullopt;
    }
    return Date(detail::fromUDate(transition.getTime()));
}

bool operator==(const TimeZone& a, const TimeZone& b) {
    return a.impl_ == b.impl_ || (a.name() == b.name() && a.impl_->icu->hasSameRules(*b.impl_->icu));
}

} // namespace ns
