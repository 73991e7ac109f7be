#include "VLCore/Models/VLBiography.h"

#include "VLUtilities/Core/VLModelFields.h"

namespace {

// The locale is read and kept as its identifier; without one the biography has no locale.
std::optional<ns::Locale> localeAt(const ns::Value& dictionary, std::string_view key) {
    const auto identifier = VLDictionary::stringValueForKey(dictionary, key);
    return identifier ? std::optional(ns::Locale(*identifier)) : std::nullopt;
}

void encodeLocale(ns::KeyedArchiver& coder, const std::optional<ns::Locale>& locale, std::string_view key) {
    coder.encodeString(locale ? std::optional(locale->localeIdentifier()) : std::nullopt, key);
}

std::optional<ns::Locale> decodeLocale(ns::KeyedUnarchiver& coder, std::string_view key) {
    const auto identifier = coder.decodeStringForKey(key);
    return identifier ? std::optional(ns::Locale(*identifier)) : std::nullopt;
}

} // namespace

using VLModelFields::field;
using enum VLModelFields::Flag;

struct VLBiography::Fields {
    static constexpr auto all = std::tuple{
        field(&VLBiography::biography_, {.key = "description"}),
        field(&VLBiography::providedBy_, {.key = "providedBy"}),
        field(&VLBiography::locale_, {.key = "locale"}, None, &localeAt, {&encodeLocale, &decodeLocale}),
    };
};

std::shared_ptr<VLBiography> VLBiography::initWithDictionary(const ns::Value& dictionary) {
    auto biography = std::make_shared<VLBiography>();
    VLModelFields::readJSON(*biography, Fields::all, dictionary);
    return biography;
}

void VLBiography::encodeWithCoder(ns::KeyedArchiver& coder) const {
    VLModelFields::encodeFields(*this, coder, Fields::all);
}

std::shared_ptr<VLBiography> VLBiography::initWithCoder(ns::KeyedUnarchiver& coder) {
    auto biography = std::make_shared<VLBiography>();
    VLModelFields::decodeFields(*biography, coder, Fields::all);
    return biography;
}
