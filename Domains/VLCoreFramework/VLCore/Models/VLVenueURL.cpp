#include "VLCore/Models/VLVenueURL.h"

#include "VLUtilities/Core/VLDictionary.h"

#include "Foundation/Core/Format.h"
#include "Foundation/IO/KeyedArchiver.h"
#include "Foundation/IO/KeyedUnarchiver.h"

std::shared_ptr<VLVenueURL> VLVenueURL::initWithDictionary(const ns::Value& dictionary) {
    auto link = std::make_shared<VLVenueURL>();
    link->anchorText_ = VLDictionary::stringValueForKey(dictionary, "anchorText");
    link->type_ = VLDictionary::stringValueForKey(dictionary, "type");
    link->urlString_ = VLDictionary::stringValueForKey(dictionary, "url");
    return link;
}

std::string VLVenueURL::description() const {
    return ns::format("%@\nurl: %@\ntype: %@\nanchorText: %@", ns::Object::description(), urlString_, type_,
                      anchorText_);
}

void VLVenueURL::encodeWithCoder(ns::KeyedArchiver& coder) const {
    coder.encodeString(urlString_, "url");
    coder.encodeString(type_, "type");
    coder.encodeString(anchorText_, "anchorText");
}

std::shared_ptr<VLVenueURL> VLVenueURL::initWithCoder(ns::KeyedUnarchiver& coder) {
    auto link = std::make_shared<VLVenueURL>();
    link->urlString_ = coder.decodeStringForKey("url");
    link->type_ = coder.decodeStringForKey("type");
    link->anchorText_ = coder.decodeStringForKey("anchorText");
    return link;
}
