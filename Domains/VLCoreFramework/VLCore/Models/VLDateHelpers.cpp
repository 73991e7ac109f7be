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

} // namespace

std::optional<ns::Date> dateFromDateTimeStringNoTimezone(std::string_view text) {
    if (ns::text::utf16Length(text) < kDateTimeLength) {
        return std::nullopt;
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
