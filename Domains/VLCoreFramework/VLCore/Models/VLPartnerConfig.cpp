#include "VLCore/Models/VLPartnerConfig.h"

#include "VLUtilities/Core/VLDictionary.h"

#include "Foundation/Core/Format.h"

namespace {
std::optional<ui::Color> colorAt(const ns::Value& dictionary, std::string_view key) {
    const auto hex = VLDictionary::stringValueForKey(dictionary, key);
    return hex ? ui::Color::colorWithHexString(*hex) : std::nullopt;
}
} // namespace

VLPartnerConfig::VLPartnerConfig(const ns::Value& dictionary)
    : baseURL_(VLDictionary::stringValueForKey(dictionary, "baseURL")),
      name_(VLDictionary::stringValueForKey(dictionary, "name")), primaryColor_(colorAt(dictionary, "primaryColor")),
      secondaryColor_(colorAt(dictionary, "secondaryColor")), fontColor_(colorAt(dictionary, "fontColor")),
      primaryLogo_(VLDictionary::stringValueForKey(dictionary, "primaryLogo")),
      secondaryLogoL_(VLDictionary::stringValueForKey(dictionary, "secondaryLogoL")),
      secondaryLogoR_(VLDictionary::stringValueForKey(dictionary, "secondaryLogoR")),
      alternateLogo_(VLDictionary::stringValueForKey(dictionary, "alternateLogo")),
      alternateRectangleLogo_(VLDictionary::stringValueForKey(dictionary, "alternateRectangleLogo")),
      primaryHeaderLogo_(VLDictionary::stringValueForKey(dictionary, "primaryHeaderLogo")) {}

std::shared_ptr<VLPartnerConfig> VLPartnerConfig::initWithDictionary(const ns::Value& dictionary) {
    return std::make_shared<VLPartnerConfig>(dictionary);
}

std::optional<ns::URL> VLPartnerConfig::alternateSquareLogoURL() const {
    if (!alternateLogo_ || alternateLogo_->empty() || !baseURL_ || baseURL_->empty()) {
        return std::nullopt;
    }
    return ns::URL::URLWithString(ns::format("https://%@/%@/%@.png", *baseURL_, name_, *alternateLogo_));
}
