#include "VLCore/Models/VLFulfillmentMethod.h"

#include "VLUtilities/Core/VLModelFields.h"

#include "Foundation/Core/Format.h"

using VLModelFields::field;
using enum VLModelFields::Flag;

// No response shape sets the delivery option and the dates; they travel only through archives.
struct VLFulfillmentMethod::Fields {
    static constexpr auto all = std::tuple{
        field(&VLFulfillmentMethod::methodId_, {.key = "id"}, KeyPath),
        field(&VLFulfillmentMethod::name_, {.key = "name"}),
        field(&VLFulfillmentMethod::typeId_, {.key = "fulfillmentTypeId"}, KeyPath),
        field(&VLFulfillmentMethod::fulfillmentTypeName_, {.key = "fulfillmentTypeName"}),
        field(&VLFulfillmentMethod::deliveryOption_, {.key = "deliveryOption"}, NotRead),
        field(&VLFulfillmentMethod::endDate_, {.key = "endDate"}, NotRead),
        field(&VLFulfillmentMethod::preDeliveryEndDate_, {.key = "preDeliveryEndDate"}, NotRead),
        field(&VLFulfillmentMethod::ticketMedium_, {.key = "ticketMedium"}),
    };
};

std::shared_ptr<VLFulfillmentMethod> VLFulfillmentMethod::initWithDictionary(const ns::Value& dictionary) {
    auto method = std::make_shared<VLFulfillmentMethod>();
    if (dictionary.isObject()) {
        VLModelFields::readJSON(*method, Fields::all, dictionary);
    }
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
    VLModelFields::encodeFields(*this, coder, Fields::all);
}

std::shared_ptr<VLFulfillmentMethod> VLFulfillmentMethod::initWithCoder(ns::KeyedUnarchiver& coder) {
    auto method = std::make_shared<VLFulfillmentMethod>();
    VLModelFields::decodeFields(*method, coder, Fields::all);
    return method;
}
