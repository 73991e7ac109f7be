#include "VLCore/Configuration/VLConfigurationUpdateMessage.h"

#include "VLUtilities/Core/VLModelFields.h"

using VLModelFields::field;
using enum VLModelFields::Flag;

struct VLConfigurationUpdateMessageItem::Fields {
    static constexpr auto all = std::tuple{
        field(&VLConfigurationUpdateMessageItem::deeplinkURL_, {.key = "deeplinkUrl"}),
        field(&VLConfigurationUpdateMessageItem::imageURL_, {.key = "imageUrl"}),
        field(&VLConfigurationUpdateMessageItem::subtitle_, {.key = "subtitle"}),
        field(&VLConfigurationUpdateMessageItem::title_, {.key = "title"}),
    };
};

struct VLConfigurationUpdateMessage::Fields {
    static constexpr auto all = std::tuple{
        field(&VLConfigurationUpdateMessage::appVersion_, {.key = "appVersion"}),
        field(&VLConfigurationUpdateMessage::buttonTitle_, {.key = "buttonTitle"}),
        field(&VLConfigurationUpdateMessage::messageVersion_, {.key = "messageVersion"}),
        field(&VLConfigurationUpdateMessage::title_, {.key = "title"}),
        field(&VLConfigurationUpdateMessage::showAfterUpgradeOnly_, {.key = "showAfterUpgradeOnly"}, KeyPath),
    };
};

VLConfigurationUpdateMessageItem::VLConfigurationUpdateMessageItem(const ns::Value& dictionary) {
    VLModelFields::readJSON(*this, Fields::all, dictionary);
}

VLConfigurationUpdateMessage::VLConfigurationUpdateMessage(const ns::Value& dictionary) {
    VLModelFields::readJSON(*this, Fields::all, dictionary);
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
