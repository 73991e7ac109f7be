#include "VLCore/Models/VLFulfillmentMethod.h"

#include "VLUtilities/Core/VLDictionary.h"

#include "Foundation/Core/Format.h"
#include "Foundation/IO/KeyedArchiver.h"
#include "Foundation/IO/KeyedUnarchiver.h"

std::shared_ptr<VLFulfillmentMethod> VLFulfillmentMethod::initWithDictionary(const ns::Value& dictionary) {
    using namespace VLDictionary;
    auto method = std::make_shared<VLFulfillmentMethod>();
    if (!dictionary.isObject()) {
        return method;
    }
    method->methodId_ = integerValueForKeyPath(dictionary, "id");
    method->name_ = stringValueForKey(dictionary, "name");
    method->typeId_ = integerValueForKeyPath(dictionary, "fulfillmentTypeId");
    method->fulfillmentTypeName_ = stringValueForKey(dictionary, "fulfillmentTypeName");
    method->ticketMedium_ = stringValueForKey(dictionary, "ticketMedium");
    return method;
}

std::string VLFulfillmentMethod::description() const {
    const auto seconds = [](const std::optional<ns::Date>& d) {
        return d ? std::optional<double>(d->timeIntervalSince1970()) : std::nullopt;
    };
    return ns::format("%@ methodId: %lld, name: %@, typeId: %lld, typeName: %@, deliveryOption: %lld, endDate: %@, "
                      "preDeliveryEndDate: %@",
                      ns::Object::description(), methodId_, name_, typeId_, fulfillmentTypeName_, deliveryOption_,
                      seconds(endDate_), seconds(preDeliveryEndDate_));
}

void VLFulfillmentMethod::encodeWithCoder(ns::KeyedArchiver& coder) const {
    coder.encodeInt64(methodId_, "id");
    coder.encodeString(name_, "name");
    coder.encodeInt64(typeId_, "fulfillmentTypeId");
    coder.encodeString(fulfillmentTypeName_, "fulfillmentTypeName");
    coder.encodeInt64(deliveryOption_, "deliveryOption");
    coder.encodeDate(endDate_, "endDate");
    coder.encodeDate(preDeliveryEndDate_, "preDeliveryEndDate");
    coder.encodeString(ticketMedium_, "ticketMedium");
}

std::shared_ptr<VLFulfillmentMethod> VLFulfillmentMethod::initWithCoder(ns::KeyedUnarchiver& coder) {
    auto method = std::make_shared<VLFulfillmentMethod>();
    method->methodId_ = coder.decodeInt64ForKey("id");
    method->name_ = coder.decodeStringForKey("name");
    method->typeId_ = coder.decodeInt64ForKey("fulfillmentTypeId");
    method->fulfillmentTypeName_ = coder.decodeStringForKey("fulfillmentTypeName");
    method->deliveryOption_ = coder.decodeInt64ForKey("deliveryOption");
    method->endDate_ = coder.decodeDateForKey("endDate");
    method->preDeliveryEndDate_ = coder.decodeDateForKey("preDeliveryEndDate");
    method->ticketMedium_ = coder.decodeStringForKey("ticketMedium");
    return method;
}
