#include "VLUIKit/Views/Form/TableViewCellWrappers/VLFormDoubleTextEntryTableViewCell.h"

std::shared_ptr<VLFormDoubleTextEntryTableViewCell> VLFormDoubleTextEntryTableViewCell::initWithFirstTitle(
    std::optional<std::string> firstTitle, std::optional<std::string> secondTitle, const VLFormStyle& style,
    std::weak_ptr<ui::TextFieldDelegate> delegate, ui::KeyboardType keyboardType, double topPadding,
    double bottomPadding) {
    auto cell = std::make_shared<VLFormDoubleTextEntryTableViewCell>();
    cell->delegate_ = delegate;
    cell->setSelectionStyle(ui::TableViewCellSelectionStyleNone);
    cell->setupUIWithFirstTitle(std::move(firstTitle), std::move(secondTitle), style, std::move(delegate), keyboardType,
                                topPadding, bottomPadding);
    return cell;
}

void VLFormDoubleTextEntryTableViewCell::setupUIWithFirstTitle(std::optional<std::string> firstTitle,
                                                               std::optional<std::string> secondTitle,
                                                               const VLFormStyle& style,
                                                               std::weak_ptr<ui::TextFieldDelegate> delegate,
                                                               ui::KeyboardType keyboardType, double topPadding,
                                                               double bottomPadding) {
    const auto content = contentView();
    const auto self = selfAs<VLFormDoubleTextEntryTableViewCell>();
    firstTextEntryView_ =
        VLFormTextEntryView::initWithTitle(std::move(firstTitle), style, delegate, keyboardType, self);
    secondTextEntryView_ =
        VLFormTextEntryView::initWithTitle(std::move(secondTitle), style, delegate, keyboardType, self);
    const auto& first = firstTextEntryView_;
    const auto& second = secondTextEntryView_;
    for (const auto& field : {first, second}) {
        field->setTranslatesAutoresizingMaskIntoConstraints(false);
        content->addSubview(field);
    }
    ui::LayoutConstraint::activateConstraints({
        first->leadingAnchor().constraintEqualToAnchor(content->leadingAnchor(), 20),
        second->trailingAnchor().constraintEqualToAnchor(content->trailingAnchor(), -20),
        first->rightAnchor().constraintEqualToAnchor(second->leftAnchor(), -20),
        first->widthAnchor().constraintEqualToAnchor(second->widthAnchor()),
        first->topAnchor().constraintEqualToAnchor(content->topAnchor(), topPadding),
        first->bottomAnchor().constraintEqualToAnchor(content->bottomAnchor(), -bottomPadding),
        first->heightAnchor().constraintEqualToConstant(50),
        second->topAnchor().constraintEqualToAnchor(content->topAnchor(), topPadding),
        second->bottomAnchor().constraintEqualToAnchor(content->bottomAnchor(), -bottomPadding),
        second->heightAnchor().constraintEqualToConstant(50),
    });
}
