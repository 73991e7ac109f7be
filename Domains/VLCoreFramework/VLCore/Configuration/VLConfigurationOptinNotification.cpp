#include "VLCore/Configuration/VLConfigurationOptinNotification.h"

#include "VLUtilities/Core/VLDictionary.h"

VLConfigurationOptinNotification::VLConfigurationOptinNotification(const ns::Value& dictionary)
    : imageURL_(VLDictionary::stringValueForKey(dictionary, "image")),
      message_(VLDictionary::stringValueForKey(dictionary, "message")) {}

std::shared_ptr<VLConfigurationOptinNotification>
VLConfigurationOptinNotification::initWithDictionary(const ns::Value& dictionary) {
    return std::make_shared<VLConfigurationOptinNotification>(dictionary);
}
