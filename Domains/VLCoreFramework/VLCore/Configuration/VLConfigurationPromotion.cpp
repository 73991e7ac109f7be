#include "VLCore/Configuration/VLConfigurationPromotion.h"

#include "VLUtilities/Core/VLDictionary.h"

VLConfigurationPromotion::VLConfigurationPromotion(const ns::Value& dictionary)
    : action_(VLDictionary::stringValueForKey(dictionary, "action")),
      imageURL_(VLDictionary::stringValueForKey(dictionary, "imageUrl")),
      message_(VLDictionary::stringValueForKey(dictionary, "message")),
      submessage_(VLDictionary::stringValueForKey(dictionary, "subMessage")),
      title_(VLDictionary::stringValueForKey(dictionary, "title")),
      deeplinkURL_(VLDictionary::stringValueForKey(dictionary, "deeplinkUrl")) {}

std::shared_ptr<VLConfigurationPromotion> VLConfigurationPromotion::initWithDictionary(const ns::Value& dictionary) {
    return std::make_shared<VLConfigurationPromotion>(dictionary);
}
