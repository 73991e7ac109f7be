#include "VLCore/Models/VLGrouping.h"

#include "VLUtilities/Core/VLModelFields.h"

#include "Foundation/Core/Format.h"

using VLModelFields::field;
using enum VLModelFields::Flag;

// Groupings are the same grouping by id alone.
struct VLGrouping::Fields {
    static constexpr auto all = std::tuple{
        field(&VLGrouping::groupingId_, {.key = "id"}),
        field(&VLGrouping::name_, {.key = "name"}, NotCompared),
    };
};

std::shared_ptr<VLGrouping> VLGrouping::makeBare() {
    auto grouping = std::make_shared<VLGrouping>();
    grouping->name_.reset();
    return grouping;
}

std::shared_ptr<VLGrouping> VLGrouping::initWithDictionary(const ns::Value& dictionary) {
    auto grouping = makeBare();
    VLModelFields::readJSON(*grouping, Fields::all, dictionary);
    return grouping;
}

bool VLGrouping::isEqual(const ns::Object* other) const {
    return VLModelFields::isEqual(*this, other, Fields::all);
}

std::size_t VLGrouping::hash() const {
    return VLModelFields::hashFields(*this, Fields::all);
}

std::string VLGrouping::description() const {
    return ns::format("%@ groupingId: %@, name: %@", ns::Object::description(), groupingId_, name_);
}

void VLGrouping::encodeWithCoder(ns::KeyedArchiver& coder) const {
    VLModelFields::encodeFields(*this, coder, Fields::all);
}

std::shared_ptr<VLGrouping> VLGrouping::initWithCoder(ns::KeyedUnarchiver& coder) {
    auto grouping = makeBare();
    VLModelFields::decodeFields(*grouping, coder, Fields::all);
    return grouping;
}
