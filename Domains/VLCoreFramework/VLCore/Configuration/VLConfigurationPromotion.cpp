#include "VLCore/Configuration/VLConfigurationPromotion.h"

#include "VLUtilities/Core/VLModelFields.h"

using VLModelFields::field;
using enum VLModelFields::Flag;

struct VLConfigurationPromotion::Fields {
    static constexpr auto all = std::tuple{
        field(&VLConfigurationPromotion::action_, {.key = "action"}),
        field(&VLConfigurationPromotion::imageURL_, {.key = "imageUrl"}),
        field(&VLConfigurationPromotion::message_, {.key = "message"}),
        field(&VLConfigurationPromotion::submessage_, {.key = "subMessage"}),
        field(&VLConfigurationPromotion::title_, {.key = "title"}),
        field(&VLConfigurationPromotion::deeplinkURL_, {.key = "deeplinkUrl"}),
    };
};

VLConfigurationPromotion::VLConfigurationPromotion(const ns::Value& dictionary) {
    VLModelFields::readJSON(*this, Fields::all, dictionary);
}

std::shared_ptr<VLConfigurationPromotion> VLConfigurationPromotion::initWithDictionary(const ns::Value& dictionary) {
    return std::make_shared<VLConfigurationPromotion>(dictionary);
}
