#include "VLCore/Search/VLSearchQueryExtension.h"

#include "VLUtilities/Core/VLLocale.h"
#include "VLUtilities/Core/VLTimeZone.h"

#include "Foundation/Core/Format.h"
#include "Foundation/Locale/DateFormatter.h"

#include <memory>

namespace VLSearchQueryExtension {

namespace {

using Single = std::string (*)(std::string_view, std::string_view);

std::string applied(std::string_view text, const std::vector<std::string>& values, Single form) {
    std::string out(text);
    for (const auto& value : values) {
        out = form(out, value);
    }
    return out;
}

const ns::DateFormatter& rangeFormatter() {
    static const std::shared_ptr<ns::DateFormatter> formatter = [] {
        auto f = std::make_shared<ns::DateFormatter>();
        f->setLocale(VLLocale::posixLocale());
        f->setTimeZone(VLTimeZone::gmtTimeZone());
        f->setDateFormat("yyyy-MM-dd'T'HH:mm");
        return f;
    }();
    return *formatter;
}

} // namespace

std::optional<std::string> queryWithValue(const std::optional<std::string>& value) {
    return value;
}

std::string queryWithExactValue(std::string_view value) {
    return appendValue("", value, "", true);
}

std::string queryWithValueNot(std::string_view value) {
    return appendValue("", value, SEARCH_QUERY_OPERATOR_NOT, false);
}

std::string queryWithExactValueNot(std::string_view value) {
    return appendValue("", value, SEARCH_QUERY_OPERATOR_NOT, true);
}

std::optional<std::string> valueFromDate(const std::optional<ns::Date>& start, const std::optional<ns::Date>& end) {
    if (!start || !end) {
        return std::nullopt;
    }
    return ns::format("%@ TO %@", dateValue(*start), dateValue(*end));
}

std::string dateValue(const ns::Date& date) {
    return rangeFormatter().stringFromDate(date);
}

std::string appendValue(std::string_view text, std::string_view value, std::string_view op, bool quotes) {
    std::string out(text);
    out += op;
    if (quotes) {
        out += '"';
    }
    out += value;
    if (quotes) {
        out += '"';
    }
    return out;
}

std::string orValue(std::string_view text, std::string_view value) {
    return text.empty() ? std::string(value) : appendValue(text, value, SEARCH_QUERY_OPERATOR_OR, false);
}

std::string andValue(std::string_view text, std::string_view value) {
    return text.empty() ? std::string(value) : appendValue(text, value, SEARCH_QUERY_OPERATOR_AND, false);
}

std::string commaValue(std::string_view text, std::string_view value) {
    return text.empty() ? std::string(value) : appendValue(text, value, SEARCH_QUERY_OPERATOR_COMMA, false);
}

std::string notValue(std::string_view text, std::string_view value) {
    return appendValue(text, value, SEARCH_QUERY_OPERATOR_NOT, false);
}

std::string orExactValue(std::string_view text, std::string_view value) {
    return orValue(text, queryWithExactValue(value));
}

std::string andExactValue(std::string_view text, std::string_view value) {
    return andValue(text, queryWithExactValue(value));
}

std::string notExactValue(std::string_view text, std::string_view value) {
    return notValue(text, queryWithExactValue(value));
}

std::string orValueArray(std::string_view text, const std::vector<std::string>& values) {
    return applied(text, values, &orValue);
}
std::string andValueArray(std::string_view text, const std::vector<std::string>& values) {
    return applied(text, values, &andValue);
}
std::string notValueArray(std::string_view text, const std::vector<std::string>& values) {
    return applied(text, values, &notValue);
}
std::string orExactValueArray(std::string_view text, const std::vector<std::string>& values) {
    return applied(text, values, &orExactValue);
}
std::string andExactValueArray(std::string_view text, const std::vector<std::string>& values) {
    return applied(text, values, &andExactValue);
}
std::string notExactValueArray(std::string_view text, const std::vector<std::string>& values) {
    return applied(text, values, &notExactValue);
}

} // namespace VLSearchQueryExtension
