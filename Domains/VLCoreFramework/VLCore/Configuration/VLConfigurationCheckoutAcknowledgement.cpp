#include "VLCore/Configuration/VLConfigurationCheckoutAcknowledgement.h"

#include "VLUtilities/Core/VLDictionary.h"

VLConfigurationCheckoutAcknowledgement::VLConfigurationCheckoutAcknowledgement(const ns::Value& dictionary)
    : eventId_(VLDictionary::stringValueForKey(dictionary, "eventId")),
      groupingId_(VLDictionary::stringValueForKey(dictionary, "groupingId")),
      message_(VLDictionary::stringValueForKey(dictionary, "message")) {}

std::shared_ptr<VLConfigurationCheckoutAcknowledgement>
VLConfigurationCheckoutAcknowledgement::initWithDictionary(const ns::Value& dictionary) {
    return std::make_shared<VLConfigurationCheckoutAcknowledgement>(dictionary);
}
