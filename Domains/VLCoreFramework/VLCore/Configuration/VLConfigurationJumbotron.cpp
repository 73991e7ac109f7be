#include "VLCore/Configuration/VLConfigurationJumbotron.h"

#include "VLUtilities/Core/VLDate.h"
#include "VLUtilities/Core/VLDictionary.h"
#include "VLUtilities/Core/VLLocale.h"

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

VLConfigurationJumbotron::VLConfigurationJumbotron(const ns::Value& dictionary)
    : imageUrl_(VLDictionary::stringValueForKey(dictionary, "imageUrl")),
      imageMessage_(VLDictionary::stringValueForKey(dictionary, "imageMessage")),
      clickAction_(VLDictionary::stringValueForKey(dictionary, "clickAction")),
      type_(VLDictionary::stringValueForKey(dictionary, "type")),
      genreId_(VLDictionary::stringValueForKey(dictionary, "id")),
      otherInfo_(VLDictionary::dictionaryValueForKey(dictionary, "otherInfo")) {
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
