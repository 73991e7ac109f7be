#include "VLUIKit/Views/Form/TableViewCellWrappers/VLFormPickerTableViewCell.h"

std::shared_ptr<VLFormPickerTableViewCell>
VLFormPickerTableViewCell::initWithTitle(std::optional<std::string> title, const VLFormStyle& style,
                                         std::vector<std::string> data, double topPadding, double bottomPadding) {
    auto cell = std::make_shared<VLFormPickerTableViewCell>();
    cell->setupUIWithTitle(std::move(title), style, std::move(data), topPadding, bottomPadding);
    return cell;
}

void VLFormPickerTableViewCell::setupUIWithTitle(std::optional<std::string> title, const VLFormStyle&,
                                                 std::vector<std::string> data, double topPadding,
                                                 double bottomPadding) {
    const auto content = contentView();
    formPickerView_ = VLFormPickerView::initWithTitle(std::move(title), VLFormPickerView::defaultStyle(),
                                                      std::move(data), selfAs<VLFormPickerTableViewCell>(), false,
                                                      false);
    formPickerView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    content->addSubview(formPickerView_);
    const auto& field = formPickerView_;
    ui::LayoutConstraint::activateConstraints(
        {field->leadingAnchor().constraintEqualToAnchor(content->leadingAnchor(), 20),
         field->trailingAnchor().constraintEqualToAnchor(content->trailingAnchor(), -20),
         field->topAnchor().constraintEqualToAnchor(content->topAnchor(), topPadding),
         field->bottomAnchor().constraintEqualToAnchor(content->bottomAnchor(), -bottomPadding),
         field->heightAnchor().constraintEqualToConstant(50)});
}

void VLFormPickerTableViewCell::didUpdateValueForView(VLFormAnimatedTitleView&) {
    if (auto d = delegate()) {
        d->didUpdateValue(formPickerView_->text(), *this);
    }
}
