#include "VLCore/Dates/DateFormatterExtensions.h"

#include "VLCore/Models/VLDateHelpers.h"

#include "VLUtilities/Core/VLDate.h"
#include "VLUtilities/Core/VLLocale.h"
#include "VLUtilities/Core/VLTimeZone.h"

#include "Foundation/Core/Text.h"

namespace DateFormatterExtensions {

namespace {

std::shared_ptr<ns::DateFormatter> withTemplate(const char* dateTemplate) {
    auto formatter = std::make_shared<ns::DateFormatter>();
    formatter->setLocalizedDateFormatFromTemplate(dateTemplate);
    return formatter;
}

std::shared_ptr<ns::DateFormatter> withStyles(ns::NSDateFormatterStyle dateStyle, ns::NSDateFormatterStyle timeStyle,
                                              bool gmt) {
    auto formatter = gmt ? GMTFormatter() : std::make_shared<ns::DateFormatter>();
    formatter->setDateStyle(dateStyle);
    formatter->setTimeStyle(timeStyle);
    return formatter;
}

std::shared_ptr<ns::DateFormatter> apiFormatter(const char* pattern, bool gmt) {
    auto formatter = std::make_shared<ns::DateFormatter>();
    formatter->setLocale(VLLocale::posixLocale());
    if (gmt) {
        formatter->setTimeZone(VLTimeZone::gmtTimeZone());
    }
    formatter->setDateFormat(pattern);
    return formatter;
}

bool isCurrentYear(const ns::Date& date) {
    return VLDate::yearString(ns::Date::now()) == VLDate::yearString(date);
}

} // namespace

std::shared_ptr<ns::DateFormatter> GMTFormatter() {
    auto formatter = std::make_shared<ns::DateFormatter>();
    formatter->setTimeZone(ns::TimeZone::timeZoneForSecondsFromGMT(0));
    return formatter;
}

std::shared_ptr<ns::DateFormatter> mediumMonthAndDayFormatter() {
    return withTemplate("MMM d");
}

std::shared_ptr<ns::DateFormatter> fullMonthAndDayFormatter() {
    static const auto formatter = withTemplate("MMMM d");
    return formatter;
}

std::shared_ptr<ns::DateFormatter> shortTimeFormatter() {
    auto formatter = withStyles(ns::NSDateFormatterNoStyle, ns::NSDateFormatterShortStyle, false);
    if (formatter->AMSymbol() == "AM") {
        formatter->setAMSymbol("am");
    }
    if (formatter->PMSymbol() == "PM") {
        formatter->setPMSymbol("pm");
    }
    return formatter;
}

std::shared_ptr<ns::DateFormatter> weekdayFormatter() {
    static const auto formatter = [] {
        auto f = std::make_shared<ns::DateFormatter>();
        f->setDateFormat(weekdayFormat());
        return f;
    }();
    formatter->setTimeZone(std::nullopt);
    return formatter;
}

std::shared_ptr<ns::DateFormatter> yearMonthAndDayFormatter() {
    static const auto formatter = [] {
        auto f = std::make_shared<ns::DateFormatter>();
        f->setDateFormat("yyyy-MM-dd");
        return f;
    }();
    return formatter;
}

std::string monthDayAndYearFormat() {
    return VLDateHelpers::monthDayAndYearFormat();
}

std::shared_ptr<ns::DateFormatter> longDateFormatter() {
    return withStyles(ns::NSDateFormatterFullStyle, ns::NSDateFormatterNoStyle, false);
}

std::shared_ptr<ns::DateFormatter> mediumDateFormatter() {
    return withTemplate("EEE, MMM d, yyyy");
}

std::shared_ptr<ns::DateFormatter> mediumDateWithoutYearFormatter() {
    return withTemplate("EEE, MMM d");
}

std::shared_ptr<ns::DateFormatter> fullMonthAndDayWithYearFormatter() {
    return withTemplate("MMMM d, yyyy");
}

std::shared_ptr<ns::DateFormatter> mediumDateConditionalYearFormatter(const ns::Date& date) {
    return isCurrentYear(date) ? fullMonthAndDayFormatter() : fullMonthAndDayWithYearFormatter();
}

std::shared_ptr<ns::DateFormatter> fullDateConditionalYearFormatter(const ns::Date& date) {
    return isCurrentYear(date) ? mediumDateWithoutYearFormatter() : fullMonthAndDayWithYearFormatter();
}

std::string weekdayFormat() {
    return ns::DateFormatter::dateFormatFromTemplate("ccc", ns::Locale::currentLocale());
}

std::shared_ptr<ns::DateFormatter> apiDateFormatter() {
    static const auto formatter = apiFormatter("yyyy-MM-dd'T'HH:mm:ss", true);
    return formatter;
}

std::shared_ptr<ns::DateFormatter> apiDateWithUTCTimeZoneFormatter() {
    static const auto formatter = apiFormatter("yyyy-MM-dd'T'HH:mm:ssZ", true);
    return formatter;
}

std::shared_ptr<ns::DateFormatter> apiDateWithTimeZoneFormatter() {
    return VLDateHelpers::apiDateWithTimeZoneFormatter();
}

std::shared_ptr<ns::DateFormatter> timeFormatter() {
    static const auto formatter = withStyles(ns::NSDateFormatterNoStyle, ns::NSDateFormatterShortStyle, true);
    formatter->setTimeZone(ns::TimeZone::timeZoneForSecondsFromGMT(0));
    return formatter;
}

std::shared_ptr<ns::DateFormatter> timeFormatterWithoutGMT() {
    static const auto formatter = withStyles(ns::NSDateFormatterNoStyle, ns::NSDateFormatterShortStyle, false);
    return formatter;
}

std::shared_ptr<ns::DateFormatter> dateFormatter() {
    static const auto formatter = withStyles(ns::NSDateFormatterShortStyle, ns::NSDateFormatterNoStyle, true);
    formatter->setTimeZone(ns::TimeZone::timeZoneForSecondsFromGMT(0));
    return formatter;
}

std::shared_ptr<ns::DateFormatter> dateFormatterWithoutGMT() {
    static const auto formatter = withStyles(ns::NSDateFormatterShortStyle, ns::NSDateFormatterNoStyle, false);
    return formatter;
}

} // namespace DateFormatterExtensions
