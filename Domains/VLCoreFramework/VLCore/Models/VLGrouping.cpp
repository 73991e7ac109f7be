#include "VLCore/Models/VLGrouping.h"

#include "VLUtilities/Core/VLDictionary.h"
#include "VLUtilities/Core/VLObject.h"

#include "Foundation/Core/Format.h"
#include "Foundation/IO/KeyedArchiver.h"
#include "Foundation/IO/KeyedUnarchiver.h"

#include <functional>

std::shared_ptr<VLGrouping> VLGrouping::makeBare() {
    auto grouping = std::make_shared<VLGrouping>();
    grouping->name_.reset();
    return grouping;
}

std::shared_ptr<VLGrouping> VLGrouping::initWithDictionary(const ns::Value& dictionary) {
    auto grouping = makeBare();
    grouping->groupingId_ = VLDictionary::stringValueForKey(dictionary, "id");
    grouping->name_ = VLDictionary::stringValueForKey(dictionary, "name");
    return grouping;
}

bool VLGrouping::isEqual(const ns::Object* other) const {
    const auto* grouping = dynamic_cast<const VLGrouping*>(other);
    return grouping && VLObject::safeIsEqual(groupingId_, grouping->groupingId_);
}

std::size_t VLGrouping::hash() const {
    return groupingId_ ? std::hash<std::string>{}(*groupingId_) : 0;
}

std::string VLGrouping::description() const {
    return ns::format("%@ groupingId: %@, name: %@", ns::Object::description(), groupingId_, name_);
}

void VLGrouping::encodeWithCoder(ns::KeyedArchiver& coder) const {
    coder.encodeString(groupingId_, "id");
    coder.encodeString(name_, "name");
}

std::shared_ptr<VLGrouping> VLGrouping::initWithCoder(ns::KeyedUnarchiver& coder) {
    auto grouping = makeBare();
    grouping->groupingId_ = coder.decodeStringForKey("id");
    grouping->name_ = coder.decodeStringForKey("name");
    return grouping;
}
