#include "VLCore/Models/VLBiography.h"

#include "VLUtilities/Core/VLDictionary.h"

#include "Foundation/IO/KeyedArchiver.h"
#include "Foundation/IO/KeyedUnarchiver.h"

std::shared_ptr<VLBiography> VLBiography::initWithDictionary(const ns::Value& dictionary) {
    auto biography = std::make_shared<VLBiography>();
    biography->biography_ = VLDictionary::stringValueForKey(dictionary, "description");
    biography->providedBy_ = VLDictionary::stringValueForKey(dictionary, "providedBy");
    // Without "locale" the biography has no locale.
    if (const auto identifier = VLDictionary::stringValueForKey(dictionary, "locale")) {
        biography->locale_ = ns::Locale(*identifier);
    }
    return biography;
}

void VLBiography::encodeWithCoder(ns::KeyedArchiver& coder) const {
    coder.encodeString(biography_, "description");
    coder.encodeString(providedBy_, "providedBy");
    // The locale is kept as its identifier.
    coder.encodeString(locale_ ? std::optional<std::string>(locale_->localeIdentifier()) : std::nullopt, "locale");
}

std::shared_ptr<VLBiography> VLBiography::initWithCoder(ns::KeyedUnarchiver& coder) {
    auto biography = std::make_shared<VLBiography>();
    biography->biography_ = coder.decodeStringForKey("description");
    biography->providedBy_ = coder.decodeStringForKey("providedBy");
    if (const auto identifier = coder.decodeStringForKey("locale")) {
        biography->locale_ = ns::Locale(*identifier);
    }
    return biography;
}
