#include "VLCore/Dates/DateStrings.h"

#include "VLCore/Dates/DateFormatterExtensions.h"

#include "VLUtilities/Core/VLDate.h"

#include "Foundation/Core/Format.h"
#include "Foundation/Locale/Locale.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>

namespace DateStrings {

namespace {

using Formatter = std::shared_ptr<ns::DateFormatter>;

// Formatters by key, made on first request; the lookup, the zone and the formatting run under the lock.
class FormatterCache {
public:
    std::string format(const std::string& key, const std::function<Formatter()>& make, const ns::Date& date,
                       const std::function<void(ns::DateFormatter&)>& prepare = nullptr) {
        std::lock_guard lock(mutex_);
        auto& formatter = formatters_[key];
        if (!formatter) {
            formatter = make();
        }
        if (prepare) {
            prepare(*formatter);
        }
        return formatter->stringFromDate(date);
    }

private:
    std::mutex mutex_;
    std::map<std::string, Formatter> formatters_;
};

std::string currentLocaleIdentifier() {
    return ns::Locale::currentLocale().localeIdentifier();
}

std::string joined(const Formatter& dateFormatter, const ns::Date& date, const Zone& zone) {
    auto time = DateFormatterExtensions::shortTimeFormatter();
    if (zone) {
        dateFormatter->setTimeZone(*zone);
        time->setTimeZone(*zone);
    }
    return ns::format("%@ - %@", dateFormatter->stringFromDate(date), time->stringFromDate(date));
}

std::string inZone(const Formatter& formatter, const ns::Date& date, const Zone& zone) {
    if (zone) {
        formatter->setTimeZone(*zone);
    }
    return formatter->stringFromDate(date);
}

Formatter weekdayNameFormatter(bool gmt) {
    auto formatter = gmt ? DateFormatterExtensions::GMTFormatter() : std::make_shared<ns::DateFormatter>();
    formatter->setDateFormat("EE");
    return formatter;
}

} // namespace

std::string dateAndTimeString(const ns::Date& date) {
    return dateAndTimeStringForTimeZone(date, std::nullopt);
}

std::string dateAndTimeStringForTimeZone(const ns::Date& date, const Zone& zone) {
    return joined(DateFormatterExtensions::mediumDateFormatter(), date, zone);
}

std::string dateAndTimeWithoutYearStringForTimeZone(const ns::Date& date, const Zone& zone) {
    return joined(DateFormatterExtensions::mediumDateWithoutYearFormatter(), date, zone);
}

std::string dateAndTimeConditionalYearStringForTimeZone(const ns::Date& date, const Zone& zone) {
    return VLDate::fullMonthDayTimeConditionalYearStringWithTimeZone(date,
                                                                     zone.value_or(ns::TimeZone::defaultTimeZone()));
}

std::string longDateString(const ns::Date& date) {
    static FormatterCache longDateFormatters;
    return longDateFormatters.format(currentLocaleIdentifier(), DateFormatterExtensions::longDateFormatter, date);
}

std::string mediumDateString(const ns::Date& date) {
    static FormatterCache mediumDateFormatters;
    return mediumDateFormatters.format(currentLocaleIdentifier(), DateFormatterExtensions::mediumDateFormatter, date);
}

std::string dateStringMonthAndDay(const ns::Date& date) {
    return DateFormatterExtensions::mediumMonthAndDayFormatter()->stringFromDate(date);
}

std::string dateString(const ns::Date& date) {
    return dateStringForTimeZone(date, std::nullopt);
}

std::string dateStringForTimeZone(const ns::Date& date, const Zone& zone) {
    static FormatterCache dateFormattersByLocaleIdentifier;
    return dateFormattersByLocaleIdentifier.format(currentLocaleIdentifier(),
                                                   DateFormatterExtensions::mediumMonthAndDayFormatter, date,
                                                   [&zone](ns::DateFormatter& f) { f.setTimeZone(zone); });
}

std::string dateAndWeekdayConditionalYearStringForTimeZone(const ns::Date& date, const Zone& zone) {
    return inZone(DateFormatterExtensions::mediumDateConditionalYearFormatter(date), date, zone);
}

std::string dateAndWeekdayStringForTimeZone(const ns::Date& date, const Zone& zone) {
    return inZone(DateFormatterExtensions::mediumDateFormatter(), date, zone);
}

std::string dateAndWeekdayWithoutYearStringForTimeZone(const ns::Date& date, const Zone& zone) {
    return inZone(DateFormatterExtensions::mediumDateWithoutYearFormatter(), date, zone);
}

std::string timeString(const ns::Date& date) {
    return timeStringForUTC(date, false);
}

std::string timeStringForUTC(const ns::Date& date, bool utc) {
    return timeStringForTimeZone(date, utc ? ns::TimeZone::timeZoneForSecondsFromGMT(0) : std::nullopt);
}

std::string timeStringForTimeZone(const ns::Date& date, const Zone& zone) {
    static FormatterCache dateFormattersByLocaleIdentifier;
    // Keyed by the zone's name: zones that share an abbreviation today (Phoenix and Denver in winter) keep
    // different rules for other dates.
    const std::string key = currentLocaleIdentifier() + (zone ? "|" + zone->name() : std::string());
    return dateFormattersByLocaleIdentifier.format(
        key,
        [&zone] {
            auto formatter = DateFormatterExtensions::shortTimeFormatter();
            if (zone) {
                formatter->setTimeZone(*zone);
            }
            return formatter;
        },
        date);
}

std::string weekdayString(const ns::Date& date) {
    return DateFormatterExtensions::weekdayFormatter()->stringFromDate(date);
}

std::string weekdayStringForTimeZone(const ns::Date& date, const Zone& zone) {
    const auto formatter = DateFormatterExtensions::weekdayFormatter();
    formatter->setTimeZone(zone);
    return formatter->stringFromDate(date);
}

std::string longDateWithoutWeekdayStringForTimeZone(const ns::Date& date, const Zone& zone) {
    static const auto formatter = DateFormatterExtensions::fullMonthAndDayWithYearFormatter();
    formatter->setTimeZone(zone);
    return formatter->stringFromDate(date);
}

std::optional<std::string> dayOfWeek(const std::optional<ns::Date>& date) {
    static const auto formatter = weekdayNameFormatter(true);
    return date ? std::optional<std::string>(formatter->stringFromDate(*date)) : std::nullopt;
}

std::optional<std::string> dayOfWeekWithoutGMT(const std::optional<ns::Date>& date) {
    static const auto formatter = weekdayNameFormatter(false);
    return date ? std::optional<std::string>(formatter->stringFromDate(*date)) : std::nullopt;
}

} // namespace DateStrings
