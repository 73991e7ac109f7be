#include "VLCore/Configuration/VLConfigurationUpdateMessage.h"

#include "VLUtilities/Core/VLDictionary.h"

VLConfigurationUpdateMessageItem::VLConfigurationUpdateMessageItem(const ns::Value& dictionary)
    : deeplinkURL_(VLDictionary::stringValueForKey(dictionary, "deeplinkUrl")),
      imageURL_(VLDictionary::stringValueForKey(dictionary, "imageUrl")),
      subtitle_(VLDictionary::stringValueForKey(dictionary, "subtitle")),
      title_(VLDictionary::stringValueForKey(dictionary, "title")) {}

VLConfigurationUpdateMessage::VLConfigurationUpdateMessage(const ns::Value& dictionary)
    : appVersion_(VLDictionary::stringValueForKey(dictionary, "appVersion")),
      buttonTitle_(VLDictionary::stringValueForKey(dictionary, "buttonTitle")),
      messageVersion_(VLDictionary::stringValueForKey(dictionary, "messageVersion")),
      title_(VLDictionary::stringValueForKey(dictionary, "title")),
      showAfterUpgradeOnly_(VLDictionary::boolValueForKeyPath(dictionary, "showAfterUpgradeOnly")) {
    if (const auto pages = VLDictionary::arrayValueForKey(dictionary, "messages")) {
        for (const auto& page : pages->elements()) {
            if (page.isObject()) {
                messages_.push_back(std::make_shared<VLConfigurationUpdateMessageItem>(page));
            }
        }
    }
}

std::shared_ptr<VLConfigurationUpdateMessage>
VLConfigurationUpdateMessage::initWithDictionary(const ns::Value& dictionary) {
    return std::make_shared<VLConfigurationUpdateMessage>(dictionary);
}
