#include "VLCore/Models/VLMobileAttributes.h"

#include "VLUtilities/Core/VLDictionary.h"

#include "Foundation/Core/Format.h"
#include "Foundation/IO/KeyedArchiver.h"
#include "Foundation/IO/KeyedUnarchiver.h"

std::shared_ptr<VLMobileAttributes> VLMobileAttributes::initWithDictionary(const ns::Value& dictionary) {
    auto attributes = std::make_shared<VLMobileAttributes>();
    attributes->enableApplePassbook_ = VLDictionary::boolValueForKeyPath(dictionary, "enableApplePassbook");
    attributes->mobileListingNotAllowed_ = VLDictionary::boolValueForKeyPath(dictionary, "mobileListingNotAllowed");
    attributes->velbrinMobileTicket_ = VLDictionary::boolValueForKeyPath(dictionary, "velbrinMobileTicket");
    return attributes;
}

std::string VLMobileAttributes::description() const {
    return ns::format("%@\nenableApplePassbook: %d\nmobileListingNotAllowed: %d\nvelbrinMobileTicket: %d",
                      ns::Object::description(), enableApplePassbook_ ? 1 : 0, mobileListingNotAllowed_ ? 1 : 0,
                      velbrinMobileTicket_ ? 1 : 0);
}

void VLMobileAttributes::encodeWithCoder(ns::KeyedArchiver& coder) const {
    coder.encodeBool(enableApplePassbook_, "enableApplePassbook");
    coder.encodeBool(mobileListingNotAllowed_, "mobileListingNotAllowed");
    coder.encodeBool(velbrinMobileTicket_, "velbrinMobileTicket");
}

std::shared_ptr<VLMobileAttributes> VLMobileAttributes::initWithCoder(ns::KeyedUnarchiver& coder) {
    auto attributes = std::make_shared<VLMobileAttributes>();
    attributes->enableApplePassbook_ = coder.decodeBoolForKey("enableApplePassbook");
    attributes->mobileListingNotAllowed_ = coder.decodeBoolForKey("mobileListingNotAllowed");
    attributes->velbrinMobileTicket_ = coder.decodeBoolForKey("velbrinMobileTicket");
    return attributes;
}
