#include "VLCore/Models/VLFulfillmentWindow.h"

#include "VLCore/Models/VLDateHelpers.h"
#include "VLCore/Models/VLDeliveryMethod.h"
#include "VLCore/Models/VLFulfillmentMethod.h"
#include "VLCore/Models/VLLMSLocation.h"
#include "VLCore/Models/VLMoney.h"

#include "VLUtilities/Core/VLDictionary.h"
#include "VLUtilities/UI/VLColor.h"

#include "Foundation/Core/Format.h"
#include "Foundation/Core/Text.h"
#include "Foundation/IO/KeyedArchiver.h"
#include "Foundation/IO/KeyedUnarchiver.h"

namespace {
enum class Placeholder { None, Location, Date };

// Splits at the first "[": the text before it and what the bracketed tail names.
struct Split {
    std::string prefix;
    Placeholder placeholder = Placeholder::None;
};

std::optional<Split> splitAtPlaceholder(const std::string& text) {
    const auto open = text.find('[');
    if (open == std::string::npos) {
        return std::nullopt;
    }
    Split split{text.substr(0, open)};
    const auto tail = ns::text::lowercased(std::string_view(text).substr(open));
    if (tail.find("lms") != std::string::npos) {
        split.placeholder = Placeholder::Location;
    } else if (tail.find("date") != std::string::npos) {
        split.placeholder = Placeholder::Date;
    }
    return split;
}
} // namespace

std::shared_ptr<VLFulfillmentWindow> VLFulfillmentWindow::initWithDictionary(const ns::Value& dictionary) {
    using namespace VLDictionary;
    auto window = std::make_shared<VLFulfillmentWindow>();
    if (!dictionary.isObject()) {
        return window;
    }
    window->deliveryMethodDisplayName_ = stringValueForKey(dictionary, "deliveryMethodDisplayName");
    window->startTime_ = VLDateHelpers::dateFromDateTimeStringNoTimezone(stringValueForKey(dictionary, "startTime"));
    window->endTime_ = VLDateHelpers::dateFromDateTimeStringNoTimezone(stringValueForKey(dictionary, "endTime"));
    if (const auto method = dictionaryValueForKey(dictionary, "fulfillmentMethod")) {
        window->fulfillmentMethod_ = VLFulfillmentMethod::initWithDictionary(*method);
    }
    if (const auto method = dictionaryValueForKey(dictionary, "deliveryMethod")) {
        window->deliveryMethod_ = VLDeliveryMethod::initWithDictionary(*method);
    }
    if (const auto location = dictionaryValueForKey(dictionary, "lmsLocation")) {
        window->lmsLocation_ = VLLMSLocation::createFromDictionary(*location);
    }
    if (const auto cost = dictionaryValueForKey(dictionary, "baseCost")) {
        window->baseCost_ = VLMoney::initWithDictionary(*cost);
    }
    return window;
}

bool VLFulfillmentWindow::requiresShippingAddress() const {
    return fulfillmentMethod_ && fulfillmentMethod_->requireShippingAddress();
}

bool VLFulfillmentWindow::isLMS() const {
    return fulfillmentMethod_ && fulfillmentMethod_->isLMS();
}

std::optional<std::string> VLFulfillmentWindow::shortInstruction() const {
    return formatStringWithPlaceHolderWithString(deliveryMethod_ ? deliveryMethod_->shortInstruction() : std::nullopt);
}

std::optional<std::string> VLFulfillmentWindow::longInstruction() const {
    return formatStringWithPlaceHolderWithString(deliveryMethod_ ? deliveryMethod_->longInstruction() : std::nullopt);
}

std::optional<ui::AttributedString> VLFulfillmentWindow::attributedShortInstruction() const {
    return formatAttributedStringWithPlaceHolderWithString(deliveryMethod_ ? deliveryMethod_->shortInstruction()
                                                                           : std::nullopt);
}

std::optional<ui::AttributedString> VLFulfillmentWindow::attributedLongInstruction() const {
    return formatAttributedStringWithPlaceHolderWithString(deliveryMethod_ ? deliveryMethod_->longInstruction()
                                                                           : std::nullopt);
}

std::optional<std::string>
VLFulfillmentWindow::formatStringWithPlaceHolderWithString(const std::optional<std::string>& text) const {
    if (!text) {
        return std::nullopt;
    }
    const auto split = splitAtPlaceholder(*text);
    if (!split) {
        return text;
    }
    switch (split->placeholder) {
    case Placeholder::Location:
        return lmsLocation_ ? split->prefix + " \n" + lmsLocation_->fullAddress() : split->prefix;
    case Placeholder::Date:
        if (deliveryMethod_ && deliveryMethod_->date()) {
            return split->prefix + VLDeliveryMethod::stringForDeliveryMethodDate(deliveryMethod_->date());
        }
        return split->prefix;
    case Placeholder::None:
        break;
    }
    return split->prefix;
}

std::optional<ui::AttributedString>
VLFulfillmentWindow::formatAttributedStringWithPlaceHolderWithString(const std::optional<std::string>& text) const {
    if (!text) {
        return std::nullopt;
    }
    const auto split = splitAtPlaceholder(*text);
    if (!split) {
        return ui::AttributedString(*text);
    }
    ui::AttributedString result(split->prefix);
    if (split->placeholder == Placeholder::Location && lmsLocation_) {
        result.append("\n" + lmsLocation_->fullAddress());
    } else if (split->placeholder == Placeholder::Date && deliveryMethod_ && deliveryMethod_->date()) {
        ui::TextAttributes pink;
        pink.foregroundColor = VLColor::velbrinPinkColor();
        result.append(VLDeliveryMethod::stringForDeliveryMethodDate(deliveryMethod_->date()), pink);
    }
    return result;
}

std::string VLFulfillmentWindow::description() const {
    const auto seconds = [](const std::optional<ns::Date>& d) {
        return d ? std::optional<double>(d->timeIntervalSince1970()) : std::nullopt;
    };
    return ns::format("%@ fulfillmentMethod: %@, deliveryMethod: %@, lmsLocation: %@, deliveryMethodDisplayName: %@, "
                      "startTime: %@, endTime: %@, baseCost: %@",
                      ns::Object::description(), fulfillmentMethod_, deliveryMethod_, lmsLocation_,
                      deliveryMethodDisplayName_, seconds(startTime_), seconds(endTime_), baseCost_);
}

void VLFulfillmentWindow::encodeWithCoder(ns::KeyedArchiver& coder) const {
    coder.encodeObject(fulfillmentMethod_, "fulfillmentMethod");
    coder.encodeObject(deliveryMethod_, "deliveryMethod");
    coder.encodeObject(lmsLocation_, "lmsLocation");
    coder.encodeString(deliveryMethodDisplayName_, "deliveryMethodDisplayName");
    coder.encodeDate(startTime_, "startTime");
    coder.encodeDate(endTime_, "endTime");
    coder.encodeObject(baseCost_, "baseCost");
}

std::shared_ptr<VLFulfillmentWindow> VLFulfillmentWindow::initWithCoder(ns::KeyedUnarchiver& coder) {
    auto window = std::make_shared<VLFulfillmentWindow>();
    window->fulfillmentMethod_ = coder.decodeObjectOfClass<VLFulfillmentMethod>("fulfillmentMethod");
    window->deliveryMethod_ = coder.decodeObjectOfClass<VLDeliveryMethod>("deliveryMethod");
    window->lmsLocation_ = coder.decodeObjectOfClass<VLLMSLocation>("lmsLocation");
    window->deliveryMethodDisplayName_ = coder.decodeStringForKey("deliveryMethodDisplayName");
    window->startTime_ = coder.decodeDateForKey("startTime");
    window->endTime_ = coder.decodeDateForKey("endTime");
    window->baseCost_ = coder.decodeObjectOfClass<VLMoney>("baseCost");
    return window;
}
