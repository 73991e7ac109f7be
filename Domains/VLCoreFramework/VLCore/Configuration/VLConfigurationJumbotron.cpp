#include "VLCore/Configuration/VLConfigurationJumbotron.h"

#include "VLUtilities/Core/VLDate.h"
#include "VLUtilities/Core/VLDictionary.h"
#include "VLUtilities/Core/VLLocale.h"
#include "VLUtilities/Core/VLModelFields.h"

#include "Foundation/Locale/DateFormatter.h"

namespace {

const ns::DateFormatter& utcFormatter() {
    static const std::shared_ptr<ns::DateFormatter> formatter = [] {
        auto f = std::make_shared<ns::DateFormatter>();
        f->setLocale(VLLocale::posixLocale());
        f->setTimeZone(ns::TimeZone::gmt());
        f->setDateFormat("yyyy-MM-dd HH:mm:ss");
        return f;
    }();
    return *formatter;
}

} // namespace

using VLModelFields::field;
using enum VLModelFields::Flag;

struct VLConfigurationJumbotron::Fields {
    static constexpr auto all = std::tuple{
        field(&VLConfigurationJumbotron::imageUrl_, {.key = "imageUrl"}),
        field(&VLConfigurationJumbotron::imageMessage_, {.key = "imageMessage"}),
        field(&VLConfigurationJumbotron::clickAction_, {.key = "clickAction"}),
        field(&VLConfigurationJumbotron::type_, {.key = "type"}),
        field(&VLConfigurationJumbotron::genreId_, {.key = "id"}),
        field(&VLConfigurationJumbotron::otherInfo_, {.key = "otherInfo"}, None, &VLModelFields::dictionaryAt),
    };
};

// The dates are read after the table; the card is enabled between them.
VLConfigurationJumbotron::VLConfigurationJumbotron(const ns::Value& dictionary) {
    VLModelFields::readJSON(*this, Fields::all, dictionary);
    const auto start = VLDictionary::stringValueForKey(dictionary, "startDate");
    if (!start) {
        return;
    }
    startDate_ = utcFormatter().dateFromString(*start);
    if (!startDate_) {
        return;
    }
    if (const auto end = VLDictionary::stringValueForKey(dictionary, "endDate")) {
        endDate_ = utcFormatter().dateFromString(*end);
    }
    const ns::Date now = ns::Date::now();
    enabled_ = VLDate::isBefore(*startDate_, now) && (!endDate_ || VLDate::isBefore(now, *endDate_));
}

std::shared_ptr<VLConfigurationJumbotron> VLConfigurationJumbotron::initWithDictionary(const ns::Value& dictionary) {
    return std::make_shared<VLConfigurationJumbotron>(dictionary);
}
