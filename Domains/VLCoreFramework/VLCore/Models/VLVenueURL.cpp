#include "VLCore/Models/VLVenueURL.h"

#include "VLUtilities/Core/VLModelFields.h"

#include "Foundation/Core/Format.h"

using VLModelFields::field;
using enum VLModelFields::Flag;

struct VLVenueURL::Fields {
    static constexpr auto all = std::tuple{
        field(&VLVenueURL::urlString_, {.key = "url"}),
        field(&VLVenueURL::type_, {.key = "type"}),
        field(&VLVenueURL::anchorText_, {.key = "anchorText"}),
    };
};

std::shared_ptr<VLVenueURL> VLVenueURL::initWithDictionary(const ns::Value& dictionary) {
    auto link = std::make_shared<VLVenueURL>();
    VLModelFields::readJSON(*link, Fields::all, dictionary);
    return link;
}

std::string VLVenueURL::description() const {
    return ns::format("%@\nurl: %@\ntype: %@\nanchorText: %@", ns::Object::description(), urlString_, type_,
                      anchorText_);
}

void VLVenueURL::encodeWithCoder(ns::KeyedArchiver& coder) const {
    VLModelFields::encodeFields(*this, coder, Fields::all);
}

std::shared_ptr<VLVenueURL> VLVenueURL::initWithCoder(ns::KeyedUnarchiver& coder) {
    auto link = std::make_shared<VLVenueURL>();
    VLModelFields::decodeFields(*link, coder, Fields::all);
    return link;
}
