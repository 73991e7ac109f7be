#include "VLCore/Models/VLPartnerConfig.h"

#include "VLUtilities/Core/VLDictionary.h"

#include "Foundation/Core/Format.h"
#include "Foundation/IO/KeyedArchiver.h"
#include "Foundation/IO/KeyedUnarchiver.h"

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

std::optional<ns::URL> VLPartnerConfig::urlWithFilename(const std::optional<std::string>& filename) const {
    if (!filename || filename->empty() || !baseURL_ || baseURL_->empty()) {
        return std::nullopt;
    }
    return ns::URL::URLWithString(ns::format("https://%@/%@/%@.png", *baseURL_, name_, *filename));
}

namespace {

void encodeColor(ns::KeyedArchiver& coder, const std::optional<ui::Color>& color, const char* key) {
    if (color) {
        coder.encodeValue(ns::Value(std::vector<ns::Value>{ns::Value(color->red()), ns::Value(color->green()),
                                                           ns::Value(color->blue()), ns::Value(color->alpha())}),
                          key);
    }
}

std::optional<ui::Color> decodeColor(ns::KeyedUnarchiver& coder, const char* key) {
    const auto value = coder.decodeValueForKey(key);
    if (!value || !value->isArray() || value->size() != 4) {
        return std::nullopt;
    }
    return ui::Color((*value)[0].doubleValue(), (*value)[1].doubleValue(), (*value)[2].doubleValue(),
                     (*value)[3].doubleValue());
}

} // namespace

void VLPartnerConfig::encodeWithCoder(ns::KeyedArchiver& coder) const {
    coder.encodeString(baseURL_, "baseURL");
    coder.encodeString(name_, "name");
    encodeColor(coder, primaryColor_, "primaryColor");
    encodeColor(coder, secondaryColor_, "secondaryColor");
    encodeColor(coder, fontColor_, "fontColor");
    coder.encodeString(primaryLogo_, "primaryLogo");
    coder.encodeString(secondaryLogoL_, "secondaryLogoL");
    coder.encodeString(secondaryLogoR_, "secondaryLogoR");
    coder.encodeString(alternateLogo_, "alternateLogo");
    coder.encodeString(alternateRectangleLogo_, "alternateRectangleLogo");
    coder.encodeString(primaryHeaderLogo_, "primaryHeaderLogo");
}

std::shared_ptr<VLPartnerConfig> VLPartnerConfig::initWithCoder(ns::KeyedUnarchiver& coder) {
    auto config = std::make_shared<VLPartnerConfig>();
    config->baseURL_ = coder.decodeStringForKey("baseURL");
    config->name_ = coder.decodeStringForKey("name");
    config->primaryColor_ = decodeColor(coder, "primaryColor");
    config->secondaryColor_ = decodeColor(coder, "secondaryColor");
    config->fontColor_ = decodeColor(coder, "fontColor");
    config->primaryLogo_ = coder.decodeStringForKey("primaryLogo");
    config->secondaryLogoL_ = coder.decodeStringForKey("secondaryLogoL");
    config->secondaryLogoR_ = coder.decodeStringForKey("secondaryLogoR");
    config->alternateLogo_ = coder.decodeStringForKey("alternateLogo");
    config->alternateRectangleLogo_ = coder.decodeStringForKey("alternateRectangleLogo");
    config->primaryHeaderLogo_ = coder.decodeStringForKey("primaryHeaderLogo");
    return config;
}

std::string VLPartnerConfig::description() const {
    return ns::format("<VLPartnerConfig: %p> baseURL: %@, name: %@, logos: %@ %@ %@ %@ %@ %@",
                      static_cast<const void*>(this), baseURL_, name_, primaryLogo_, secondaryLogoL_, secondaryLogoR_,
                      alternateLogo_, alternateRectangleLogo_, primaryHeaderLogo_);
}
