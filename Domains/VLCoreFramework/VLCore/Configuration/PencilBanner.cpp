#include "VLCore/Configuration/PencilBanner.h"

#include "VLUtilities/Core/VLDictionary.h"
#include "VLUtilities/UI/VLColor.h"

PencilBanner::PencilBanner(const ns::Value& dictionary)
    : link_(VLDictionary::stringValueForKey(dictionary, "link")),
      message_(VLDictionary::stringValueForKey(dictionary, "message")),
      events_(VLDictionary::arrayValueForKey(dictionary, "events")),
      home_(VLDictionary::boolValueForKeyPath(dictionary, "home")),
      explore_(VLDictionary::boolValueForKeyPath(dictionary, "explore")),
      otherInfo_(VLDictionary::dictionaryValueForKey(dictionary, "otherInfo")) {
    if (const auto hex = VLDictionary::stringValueForKey(dictionary, "bgColor"); hex && !hex->empty()) {
        bgColor_ = VLColor::colorWithHexValue(*hex);
    }
    const auto range = VLDictionary::arrayValueForKey(dictionary, "linkRangeInMessage");
    if (range && range->size() == 2) {
        const long long start = VLDictionary::numberFromValue((*range)[0]).value_or(ns::Value(0)).integerValue();
        const long long end = VLDictionary::numberFromValue((*range)[1]).value_or(ns::Value(0)).integerValue();
        if (start >= 0 && start < end) {
            linkRangeInMessage_ = ns::Range{static_cast<std::size_t>(start), static_cast<std::size_t>(end - start)};
        }
    }
}

std::shared_ptr<PencilBanner> PencilBanner::initWithDictionary(const ns::Value& dictionary) {
    return std::make_shared<PencilBanner>(dictionary);
}
