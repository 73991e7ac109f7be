#include "VLUIKit/Views/Form/TableViewCellWrappers/VLFormPhoneTableViewCell.h"

#include "VLUIKit/Views/Form/TableViewCellWrappers/VLFormCellLayout.h"

#include "VLUtilities/Core/VLPhoneFormat.h"
#include "VLUtilities/Core/VLPhoneUtilities.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"

#include "UIKit/Controls/Label.h"

namespace {

// "+44", "44" or "+1 " → "+44", "+44", "+1"; "" without digits.
std::string internationalPrefix(std::string_view code) {
    std::string digits;
    for (char c : code) {
        if (c >= '0' && c <= '9') {
            digits += c;
        }
    }
    return digits.empty() ? std::string() : "+" + digits;
}

} // namespace

std::shared_ptr<VLFormPhoneTableViewCell>
VLFormPhoneTableViewCell::initWithPhoneCode(std::optional<std::string> phoneCode, std::optional<std::string> title,
                                            VLFormStyle style, std::weak_ptr<ui::TextFieldDelegate> delegate,
                                            ui::KeyboardType keyboardType, double topPadding, double bottomPadding) {
    auto cell = std::make_shared<VLFormPhoneTableViewCell>();
    cell->delegate_ = delegate;
    cell->setSelectionStyle(ui::TableViewCellSelectionStyleNone);
    cell->setupUIWithPhoneCode(phoneCode, std::move(title), std::move(style), std::move(delegate), keyboardType,
                               topPadding, bottomPadding);
    return cell;
}

void VLFormPhoneTableViewCell::setupUIWithPhoneCode(const std::optional<std::string>& phoneCode,
                                                    std::optional<std::string> title, VLFormStyle style,
                                                    std::weak_ptr<ui::TextFieldDelegate> delegate,
                                                    ui::KeyboardType keyboardType, double topPadding,
                                                    double bottomPadding) {
    const auto content = contentView();
    textEntryView_ = VLFormTextEntryView::initWithTitle(std::move(title), std::move(style), std::move(delegate),
                                                        keyboardType, selfAs<VLFormPhoneTableViewCell>());
    textEntryView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    content->addSubview(textEntryView_);

    phoneCodeView_ = std::make_shared<ui::View>();
    phoneCodeView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    phoneCodeView_->setBackgroundColor(ui::Color::clearColor());
    textEntryView_->addSubview(phoneCodeView_);

    phoneCodeLabel_ = std::make_shared<ui::Label>();
    phoneCodeLabel_->setTranslatesAutoresizingMaskIntoConstraints(false);
    phoneCodeLabel_->setText(phoneCode.value_or(""));
    phoneCodeLabel_->setTextAlignment(ui::TextAlignmentCenter);
    phoneCodeLabel_->setBackgroundColor(ui::Color::clearColor());
    phoneCodeLabel_->setFont(VLFont::mediumVelBrinFontOfSize(15));
    phoneCodeLabel_->setTextColor(VLColor::velbrinSlateColor());
    phoneCodeLabel_->setAccessibilityIdentifier("PhoneCodeLabel");
    phoneCodeView_->addSubview(phoneCodeLabel_);

    auto separator = std::make_shared<ui::View>();
    separator->setTranslatesAutoresizingMaskIntoConstraints(false);
    separator->setBackgroundColor(ui::Color::lightGrayColor());
    phoneCodeView_->addSubview(separator);

    textEntryView_->textFieldLeftAnchor()->setConstant(72);

    const auto& field = textEntryView_;
    const auto& prefix = phoneCodeView_;
    const auto& code = phoneCodeLabel_;
    auto constraints = VLFormCellLayout::fieldConstraints(*field, *content, topPadding, bottomPadding);
    constraints.insert(constraints.end(),
                       {
                           prefix->leadingAnchor().constraintEqualToAnchor(field->leadingAnchor()),
                           prefix->widthAnchor().constraintEqualToConstant(60),
                           prefix->topAnchor().constraintEqualToAnchor(field->topAnchor()),
                           prefix->bottomAnchor().constraintEqualToAnchor(field->bottomAnchor()),
                           code->leadingAnchor().constraintEqualToAnchor(prefix->leadingAnchor()),
                           code->trailingAnchor().constraintEqualToAnchor(prefix->trailingAnchor()),
                           code->topAnchor().constraintEqualToAnchor(prefix->topAnchor()),
                           code->bottomAnchor().constraintEqualToAnchor(prefix->bottomAnchor()),
                           separator->widthAnchor().constraintEqualToConstant(1),
                           separator->trailingAnchor().constraintEqualToAnchor(prefix->trailingAnchor()),
                           separator->topAnchor().constraintEqualToAnchor(prefix->topAnchor(), 12),
                           separator->bottomAnchor().constraintEqualToAnchor(prefix->bottomAnchor(), -12),
                       });
    ui::LayoutConstraint::activateConstraints(constraints);
}

std::string VLFormPhoneTableViewCell::phoneCode() const {
    return phoneCodeLabel_ ? phoneCodeLabel_->text() : std::string();
}

std::optional<std::string> VLFormPhoneTableViewCell::internationalPhoneNumber() const {
    const std::string prefix = internationalPrefix(phoneCode());
    const std::string number = VLPhoneUtilities::phoneNumberDigits(textEntryView_->text());
    if (prefix.empty() || number.empty()) {
        return std::nullopt;
    }
    // A number typed with its own "+" keeps its own code.
    return VLPhoneFormat("ZZ").e164(number.front() == '+' ? number : prefix + number);
}

bool VLFormPhoneTableViewCell::isPhoneNumberValid() const {
    const auto number = internationalPhoneNumber();
    return number && VLPhoneFormat("ZZ").isPhoneNumberValid(*number);
}

std::string VLFormPhoneTableViewCell::formattedPhoneNumber() const {
    const std::string prefix = internationalPrefix(phoneCode());
    const std::string number = VLPhoneUtilities::phoneNumberDigits(textEntryView_->text());
    if (prefix.empty() || number.empty() || number.front() == '+') {
        return textEntryView_->text();
    }
    // Formatted as an international number, then the code in front taken off again.
    const std::string formatted = VLPhoneFormat("ZZ").format(prefix + number);
    if (formatted.rfind(prefix, 0) != 0) {
        return formatted;
    }
    std::size_t start = prefix.size();
    while (start < formatted.size() && (formatted[start] == ' ' || formatted[start] == '-')) {
        ++start;
    }
    return formatted.substr(start);
}
