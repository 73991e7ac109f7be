#include "VLCore/Models/VLPartnerConfig.h"

#include "VLUtilities/Core/VLModelFields.h"

#include "Foundation/Core/Format.h"

namespace {
std::optional<ui::Color> colorAt(const ns::Value& dictionary, std::string_view key) {
    const auto hex = VLDictionary::stringValueForKey(dictionary, key);
    return hex ? ui::Color::colorWithHexString(*hex) : std::nullopt;
}

void encodeColor(ns::KeyedArchiver& coder, const std::optional<ui::Color>& color, std::string_view key) {
    if (color) {
        coder.encodeValue(ns::Value(std::vector<ns::Value>{ns::Value(color->red()), ns::Value(color->green()),
                                                           ns::Value(color->blue()), ns::Value(color->alpha())}),
                          key);
    }
}

std::optional<ui::Color> decodeColor(ns::KeyedUnarchiver& coder, std::string_view key) {
    const auto value = coder.decodeValueForKey(key);
    if (!value || !value->isArray() || value->size() != 4) {
        return std::nullopt;
    }
    return ui::Color((*value)[0].doubleValue(), (*value)[1].doubleValue(), (*value)[2].doubleValue(),
                     (*value)[3].doubleValue());
}

} // namespace

using VLModelFields::field;
using enum VLModelFields::Flag;

// Colours come as hex texts and are archived as their four components, only when present.
struct VLPartnerConfig::Fields {
    static constexpr VLModelFields::Coding<std::optional<ui::Color>> kColor{&encodeColor, &decodeColor};
    static constexpr auto all = std::tuple{
        field(&VLPartnerConfig::baseURL_, {.key = "baseURL"}),
        field(&VLPartnerConfig::name_, {.key = "name"}),
        field(&VLPartnerConfig::primaryColor_, {.key = "primaryColor"}, None, &colorAt, kColor),
        field(&VLPartnerConfig::secondaryColor_, {.key = "secondaryColor"}, None, &colorAt, kColor),
        field(&VLPartnerConfig::fontColor_, {.key = "fontColor"}, None, &colorAt, kColor),
        field(&VLPartnerConfig::primaryLogo_, {.key = "primaryLogo"}),
        field(&VLPartnerConfig::secondaryLogoL_, {.key = "secondaryLogoL"}),
        field(&VLPartnerConfig::secondaryLogoR_, {.key = "secondaryLogoR"}),
        field(&VLPartnerConfig::alternateLogo_, {.key = "alternateLogo"}),
        field(&VLPartnerConfig::alternateRectangleLogo_, {.key = "alternateRectangleLogo"}),
        field(&VLPartnerConfig::primaryHeaderLogo_, {.key = "primaryHeaderLogo"}),
    };
};

VLPartnerConfig::VLPartnerConfig(const ns::Value& dictionary) {
    VLModelFields::readJSON(*this, Fields::all, dictionary);
}

std::shared_ptr<VLPartnerConfig> VLPartnerConfig::initWithDictionary(const ns::Value& dictionary) {
    return std::make_shared<VLPartnerConfig>(dictionary);
}

std::optional<ns::URL> VLPartnerConfig::urlWithFilename(const std::optional<std::string>& filename) const {
    if (!filename || filename->empty() || !baseURL_ || baseURL_->empty()) {
        return std::nullopt;
    }
    return ns::URL::URLWithString(ns::format("https://%@/%@/%@.png", *baseURL_, name_, *filename));
}

void VLPartnerConfig::encodeWithCoder(ns::KeyedArchiver& coder) const {
    VLModelFields::encodeFields(*this, coder, Fields::all);
}

std::shared_ptr<VLPartnerConfig> VLPartnerConfig::initWithCoder(ns::KeyedUnarchiver& coder) {
    auto config = std::make_shared<VLPartnerConfig>();
    VLModelFields::decodeFields(*config, coder, Fields::all);
    return config;
}

std::string VLPartnerConfig::description() const {
    return ns::format("<VLPartnerConfig: %p> baseURL: %@, name: %@, logos: %@ %@ %@ %@ %@ %@",
                      static_cast<const void*>(this), baseURL_, name_, primaryLogo_, secondaryLogoL_, secondaryLogoR_,
                      alternateLogo_, alternateRectangleLogo_, primaryHeaderLogo_);
}
