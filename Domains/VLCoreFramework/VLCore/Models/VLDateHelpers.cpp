#include "VLCore/Models/VLDateHelpers.h"

#include "VLUtilities/Core/VLLocale.h"

#include "Foundation/Core/Text.h"
#include "Foundation/Locale/DateFormatter.h"
#include "Foundation/Locale/TimeZone.h"

namespace VLDateHelpers {

namespace {

constexpr std::size_t kDateTimeLength = 19;

const ns::DateFormatter& noTimezoneFormatter() {
    static const std::shared_ptr<ns::DateFormatter> formatter = [] {
        auto f = std::make_shared<ns::DateFormatter>();
        f->setLocale(VLLocale::posixLocale());
        f->setTimeZone(ns::TimeZone::gmt());
        f->setDateFormat("yyyy-MM-dd'T'HH:mm:ss");
        return f;
    }();
    return *formatter;
}

// The number written by `count` ASCII digits at `at`; -1 when one of them is not a digit.
int digitsAt(std::string_view text, std::size_t at, std::size_t count) {
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return -1;
        }
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Days from 1970-01-01 to the date of the proleptic Gregorian calendar.
long long daysFromCivil(int year, int month, int day) {
    year -= month <= 2 ? 1 : 0;
    const int era = year / 400;
    const int yearOfEra = year - era * 400;
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return static_cast<long long>(era) * 146097 + dayOfEra - 719468;
}

// Event lists carry several such dates per event, and the ICU parse was most of the cost of reading
// one. The formatter is strict, so for a well-formed, valid date in the Gregorian era both give the same
// instant; anything else (nullopt here) still goes through the formatter.
std::optional<ns::Date> plainDateTime(std::string_view text) {
    if (text.size() < kDateTimeLength || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':') {
        return std::nullopt;
    }
    const int year = digitsAt(text, 0, 4);
    const int month = digitsAt(text, 5, 2);
    const int day = digitsAt(text, 8, 2);
    const int hour = digitsAt(text, 11, 2);
    const int minute = digitsAt(text, 14, 2);
    const int second = digitsAt(text, 17, 2);
    static constexpr int kDaysInMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1600 || month < 1 || month > 12 || day < 1 || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59) {
        return std::nullopt;
    }
    if (day > kDaysInMonth[month - 1] + (month == 2 && isLeapYear(year) ? 1 : 0)) {
        return std::nullopt;
    }
    const double seconds =
        static_cast<double>(daysFromCivil(year, month, day)) * 86400.0 + hour * 3600.0 + minute * 60.0 + second;
    return ns::Date(seconds);
}

} // namespace

std::optional<ns::Date> dateFromDateTimeStringNoTimezone(std::string_view text) {
    if (ns::text::utf16Length(text) < kDateTimeLength) {
        return std::nullopt;
    }
    if (auto date = plainDateTime(text)) {
        return date;
    }
    return noTimezoneFormatter().dateFromString(ns::text::substringToIndex(text, kDateTimeLength));
}

std::optional<ns::Date> dateFromDateTimeStringNoTimezone(const std::optional<std::string>& text) {
    return text ? dateFromDateTimeStringNoTimezone(std::string_view(*text)) : std::nullopt;
}

std::optional<ns::Date> dateFromDateTimeStringWithTimezone(std::string_view text) {
    return apiDateWithTimeZoneFormatter()->dateFromString(text);
}

std::shared_ptr<ns::DateFormatter> apiDateWithTimeZoneFormatter() {
    static const std::shared_ptr<ns::DateFormatter> formatter = [] {
        auto f = std::make_shared<ns::DateFormatter>();
        f->setLocale(VLLocale::posixLocale());
        f->setDateFormat("yyyy-MM-dd'T'HH:mm:ssZ");
        return f;
    }();
    return formatter;
}

std::string monthDayAndYearFormat() {
    return ns::DateFormatter::dateFormatFromTemplate("MMM d yyyy", 0, ns::Locale::currentLocale());
}

} // namespace VLDateHelpers
