#include "VLUIKit/Views/Form/TableViewCellWrappers/VLFormTextEntryTableViewCell.h"

#include "VLUIKit/Views/Form/TableViewCellWrappers/VLFormCellLayout.h"

#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"

#include "UIKit/Controls/Label.h"

std::shared_ptr<VLFormTextEntryTableViewCell>
VLFormTextEntryTableViewCell::initWithTitle(std::optional<std::string> title, VLFormStyle style,
                                            std::weak_ptr<ui::TextFieldDelegate> delegate,
                                            ui::KeyboardType keyboardType, double topPadding, double bottomPadding,
                                            std::optional<std::string> optionalSubText) {
    auto cell = std::make_shared<VLFormTextEntryTableViewCell>();
    cell->delegate_ = delegate;
    cell->setSelectionStyle(ui::TableViewCellSelectionStyleNone);
    cell->setupUIWithTitle(std::move(title), std::move(style), std::move(delegate), keyboardType, topPadding,
                           bottomPadding, optionalSubText);
    return cell;
}

void VLFormTextEntryTableViewCell::setupUIWithTitle(std::optional<std::string> title, VLFormStyle style,
                                                    std::weak_ptr<ui::TextFieldDelegate> delegate,
                                                    ui::KeyboardType keyboardType, double topPadding,
                                                    double bottomPadding,
                                                    const std::optional<std::string>& optionalSubText) {
    const auto content = contentView();
    textEntryView_ = VLFormTextEntryView::initWithTitle(std::move(title), std::move(style), std::move(delegate),
                                                        keyboardType, selfAs<VLFormTextEntryTableViewCell>());
    textEntryView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    content->addSubview(textEntryView_);
    const auto& field = textEntryView_;
    if (!optionalSubText || optionalSubText->empty()) {
        ui::LayoutConstraint::activateConstraints(
            VLFormCellLayout::fieldConstraints(*field, *content, topPadding, bottomPadding));
        return;
    }
    auto label = std::make_shared<ui::Label>();
    label->setTranslatesAutoresizingMaskIntoConstraints(false);
    label->setFont(VLFont::mediumVelBrinFontOfSize(12));
    label->setTextColor(VLColor::velbrinSlateColor());
    label->setText(*optionalSubText);
    content->addSubview(label);
    // The line reaches down to the content's bottom: the bottom padding does not apply here.
    auto constraints = VLFormCellLayout::fieldConstraints(*field, *content, topPadding, std::nullopt);
    constraints.insert(constraints.end(),
                       {label->leadingAnchor().constraintEqualToAnchor(content->leadingAnchor(), 35),
                        label->trailingAnchor().constraintEqualToAnchor(content->trailingAnchor(), -20),
                        label->topAnchor().constraintEqualToAnchor(field->bottomAnchor()),
                        label->bottomAnchor().constraintEqualToAnchor(content->bottomAnchor())});
    ui::LayoutConstraint::activateConstraints(constraints);
}
