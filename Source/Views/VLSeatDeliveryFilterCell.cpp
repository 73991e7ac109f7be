#include "Source/Views/VLSeatDeliveryFilterCell.h"

#include "Source/Views/VLSeatFilterPage.h"

#include "VLUIKit/VLUIKitLibrary.h"

#include "VLCore/Models/VLDeliveryMethod.h"
#include "VLCore/Models/VLSeatFilterParameter.h"

#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"

#include "UIKit/Controls/Bindings.h"
#include "UIKit/Core/Image.h"
#include "UIKit/Core/Layout.h"

#include <algorithm>
#include <charconv>

namespace {

// The integer value of an id text as the filter compares ids; nullopt for a text that is not a number.
std::optional<long long> integerValue(const std::string& text) {
    long long value = 0;
    const auto* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr == text.data()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

void VLSeatDeliveryFilterCell::registerInterfaceFile() {
    ui::Nib::registerClass<VLSeatDeliveryFilterCell>([](VLSeatDeliveryFilterCell& cell) {
        cell.setFrame({0, 0, 375, 109});
        auto heading = std::make_shared<ui::Label>();
        heading->setAccessibilityIdentifier("DeliveryFilterLabel");
        ui::Layout()
            .add(cell.contentView(), {heading})
            .pin(heading, cell.contentView(), ui::LayoutEdgesHorizontal | ui::LayoutEdgeTop,
                 {.top = 20, .leading = 20, .trailing = 20})
            .activate();
        cell.deliveryLabel_ = heading;
    });
}

void VLSeatDeliveryFilterCell::awakeFromNib() {
    if (auto heading = deliveryLabel()) {
        heading->setText(VLString::localized("velbrin_generic_delivery_method"));
        heading->setFont(VLFont::boldVelbrinFontOfSize(20));
        heading->setTextColor(VLColor::velbrinSlateColor());
    }
    deliveryButtons_.clear();
}

void VLSeatDeliveryFilterCell::setDeliveryMethods(std::map<std::string, std::shared_ptr<VLDeliveryMethod>> methods) {
    deliveryMethods_ = std::move(methods);
    drawButtons();
}

double VLSeatDeliveryFilterCell::height() const {
    const auto n = static_cast<double>(deliveryMethods_.size());
    return 81 + 28 * n + 22 * (n - 1);
}

double VLSeatDeliveryFilterCell::buttonWidth() {
    return VLSeatFilterPage::checkBoxButtonWidth();
}

ui::Rect VLSeatDeliveryFilterCell::buttonFrameWithY(double y) {
    return {20, y, buttonWidth(), 28};
}

bool VLSeatDeliveryFilterCell::selectedDelivery(const std::vector<std::string>& selection, long long deliveryId) {
    return std::ranges::any_of(selection, [&](const std::string& id) { return integerValue(id) == deliveryId; });
}

void VLSeatDeliveryFilterCell::drawButtons() {
    for (const auto& button : deliveryButtons_) {
        button->removeFromSuperview();
    }
    deliveryButtons_.clear();
    std::vector<std::shared_ptr<VLDeliveryMethod>> methods;
    for (const auto& [key, method] : deliveryMethods_) {
        if (method) {
            methods.push_back(method);
        }
    }
    std::ranges::stable_sort(methods, {}, [](const auto& method) { return method->typeID(); });
    for (std::size_t i = 0; i < methods.size(); ++i) {
        const auto& method = *methods[i];
        const long typeId = static_cast<long>(method.typeID());
        const bool selected =
            std::ranges::find(selectedDeliveryMethodIds_, std::to_string(typeId)) != selectedDeliveryMethodIds_.end();
        drawButtonWithTitle(method.deliveryTypeName(), buttonFrameWithY(60 + 50 * static_cast<double>(i)),
                            typeId == 0 ? kAnyButtonTag : typeId, selected, true);
    }
}

void VLSeatDeliveryFilterCell::drawButtonWithTitle(const std::string& title, const ui::Rect& frame, long tag,
                                                   bool isSelected, bool status) {
    auto button = std::make_shared<ui::Button>(frame, ui::ButtonTypeCustom);
    button->setTitle(title, ui::ControlStateNormal);
    auto on = VLUIKit::imageNamed("checkbox_on");
    button->setImage(on, ui::ControlStateSelected);
    button->setImage(VLUIKit::imageNamed("checkbox_off"), ui::ControlStateNormal);
    const double imageWidth = on ? on->size().width : 0;
    button->setImageEdgeInsets({0, frame.size.width - imageWidth, 0, 0});
    button->setTitleEdgeInsets({0, -imageWidth, 0, 0});
    button->setContentHorizontalAlignment(ui::ControlContentHorizontalAlignmentLeft);
    button->setTitleColor(VLColor::velbrinSlateColor(), ui::ControlStateNormal);
    button->setTitleColor(VLColor::velbrinSlateColor(), ui::ControlStateSelected);
    button->titleLabel()->setFont(VLFont::semiboldVelbrinFontOfSize(15));
    button->setEnabled(status);
    button->setTag(tag);
    button->setSelected(isSelected);
    button->setAccessibilityIdentifier("DeliveryMethodButton" + std::to_string(tag == kAnyButtonTag ? 0 : tag));
    ui::onTap(*button, this, [](VLSeatDeliveryFilterCell& self, ui::Control& sender) {
        if (auto* tapped = dynamic_cast<ui::Button*>(&sender)) {
            self.selectDeliveryMethod(*tapped);
        }
    });
    addSubview(button);
    deliveryButtons_.push_back(button);
}

void VLSeatDeliveryFilterCell::updateWithSelectedDeliveryMethodIds(const std::vector<std::string>& ids) {
    selectedDeliveryMethodIds_ = ids;
    for (const auto& view : subviews()) {
        if (auto button = std::dynamic_pointer_cast<ui::Button>(view)) {
            const long id = button->tag() == kAnyButtonTag ? 0 : button->tag();
            button->setSelected(selectedDelivery(selectedDeliveryMethodIds_, id));
        }
    }
}

void VLSeatDeliveryFilterCell::tellDelegate(const std::string& deliveryId) {
    if (auto d = delegate()) {
        d->didSelectDeliveryMethodId(deliveryId);
    }
}

void VLSeatDeliveryFilterCell::selectDeliveryMethod(ui::Button& button) {
    if (button.tag() == kAnyButtonTag) {
        for (const auto& each : deliveryButtons_) {
            each->setSelected(false);
        }
        button.setSelected(true);
        selectedDeliveryMethodIds_ = {VLDeliveryAnyID};
        tellDelegate(VLDeliveryAnyID);
        return;
    }
    auto any = deliveryButtons_.empty() ? nullptr : deliveryButtons_.front();
    if (any) {
        any->setSelected(false);
    }
    const std::string id = std::to_string(button.tag());
    if (auto at = std::ranges::find(selectedDeliveryMethodIds_, id); at != selectedDeliveryMethodIds_.end()) {
        button.setSelected(false);
        selectedDeliveryMethodIds_.erase(at);
        if (selectedDeliveryMethodIds_.empty()) {
            if (any) {
                any->setSelected(true);
            }
            selectedDeliveryMethodIds_.push_back(VLDeliveryAnyID);
            tellDelegate(VLDeliveryAnyID);
        }
        return;
    }
    button.setSelected(true);
    selectedDeliveryMethodIds_.push_back(id);
    std::erase(selectedDeliveryMethodIds_, VLDeliveryAnyID);
    tellDelegate(id);
}
