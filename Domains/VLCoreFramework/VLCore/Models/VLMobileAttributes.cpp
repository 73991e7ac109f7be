#include "VLCore/Models/VLMobileAttributes.h"

#include "VLUtilities/Core/VLModelFields.h"

#include "Foundation/Core/Format.h"

using VLModelFields::field;
using enum VLModelFields::Flag;

struct VLMobileAttributes::Fields {
    static constexpr auto all = std::tuple{
        field(&VLMobileAttributes::enableApplePassbook_, {.key = "enableApplePassbook"}, KeyPath),
        field(&VLMobileAttributes::mobileListingNotAllowed_, {.key = "mobileListingNotAllowed"}, KeyPath),
        field(&VLMobileAttributes::velbrinMobileTicket_, {.key = "velbrinMobileTicket"}, KeyPath),
    };
};

std::shared_ptr<VLMobileAttributes> VLMobileAttributes::initWithDictionary(const ns::Value& dictionary) {
    auto attributes = std::make_shared<VLMobileAttributes>();
    VLModelFields::readJSON(*attributes, Fields::all, dictionary);
    return attributes;
}

std::string VLMobileAttributes::description() const {
    return ns::format("%@\nenableApplePassbook: %d\nmobileListingNotAllowed: %d\nvelbrinMobileTicket: %d",
                      ns::Object::description(), enableApplePassbook_ ? 1 : 0, mobileListingNotAllowed_ ? 1 : 0,
                      velbrinMobileTicket_ ? 1 : 0);
}

void VLMobileAttributes::encodeWithCoder(ns::KeyedArchiver& coder) const {
    VLModelFields::encodeFields(*this, coder, Fields::all);
}

std::shared_ptr<VLMobileAttributes> VLMobileAttributes::initWithCoder(ns::KeyedUnarchiver& coder) {
    auto attributes = std::make_shared<VLMobileAttributes>();
    VLModelFields::decodeFields(*attributes, coder, Fields::all);
    return attributes;
}
