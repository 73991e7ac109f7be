#include "VLCore/Models/VLEventDisplayAttributes.h"

#include "VLUtilities/Core/VLDictionary.h"

#include "Foundation/Core/Format.h"
#include "Foundation/IO/KeyedArchiver.h"
#include "Foundation/IO/KeyedUnarchiver.h"

namespace {
std::shared_ptr<VLEventDisplayAttributes> read(const ns::Value& dictionary, const char* hiddenKey, bool integrated) {
    using VLDictionary::boolValueForKeyPath;
    auto attributes = std::make_shared<VLEventDisplayAttributes>();
    attributes->setIsHidden(boolValueForKeyPath(dictionary, hiddenKey));
    attributes->setHideDate(boolValueForKeyPath(dictionary, "hideEventDate"));
    attributes->setHideTime(boolValueForKeyPath(dictionary, "hideEventTime"));
    if (integrated) {
        attributes->setIntegratedEvent(boolValueForKeyPath(dictionary, "integratedEventInd"));
    }
    return attributes;
}
} // namespace

std::shared_ptr<VLEventDisplayAttributes> VLEventDisplayAttributes::initWithDictionary(const ns::Value& dictionary) {
    return read(dictionary, "isHidden", true);
}

std::shared_ptr<VLEventDisplayAttributes>
VLEventDisplayAttributes::initWithDictionaryForCatalog(const ns::Value& dictionary) {
    return read(dictionary, "hiddenInd", true);
}

std::shared_ptr<VLEventDisplayAttributes>
VLEventDisplayAttributes::initWithDictionaryForSuggestion(const ns::Value& dictionary) {
    return read(dictionary, "isHidden", false);
}

std::string VLEventDisplayAttributes::description() const {
    return ns::format("%@\nisHidden: %d\nhideDate: %d\nhideTime: %d\nintegratedEvent: %d", ns::Object::description(),
                      isHidden_ ? 1 : 0, hideDate_ ? 1 : 0, hideTime_ ? 1 : 0, integratedEvent_ ? 1 : 0);
}

void VLEventDisplayAttributes::encodeWithCoder(ns::KeyedArchiver& coder) const {
    coder.encodeBool(isHidden_, "isHidden");
    coder.encodeBool(hideDate_, "hideEventDate");
    coder.encodeBool(hideTime_, "hideEventTime");
    coder.encodeBool(integratedEvent_, "integratedEventInd");
}

std::shared_ptr<VLEventDisplayAttributes> VLEventDisplayAttributes::initWithCoder(ns::KeyedUnarchiver& coder) {
    auto attributes = std::make_shared<VLEventDisplayAttributes>();
    attributes->isHidden_ = coder.decodeBoolForKey("isHidden");
    attributes->hideDate_ = coder.decodeBoolForKey("hideEventDate");
    attributes->hideTime_ = coder.decodeBoolForKey("hideEventTime");
    attributes->integratedEvent_ = coder.decodeBoolForKey("integratedEventInd");
    return attributes;
}
