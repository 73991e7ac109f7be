#include "VLUIKit/Views/Form/TableViewCellWrappers/VLFormPickerTableViewCell.h"

#include "VLUIKit/Views/Form/TableViewCellWrappers/VLFormCellLayout.h"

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
    formPickerView_ =
        VLFormPickerView::initWithTitle(std::move(title), VLFormPickerView::defaultStyle(), std::move(data),
                                        selfAs<VLFormPickerTableViewCell>(), false, false);
    formPickerView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    content->addSubview(formPickerView_);
    const auto& field = formPickerView_;
    ui::LayoutConstraint::activateConstraints(
        VLFormCellLayout::fieldConstraints(*field, *content, topPadding, bottomPadding));
}

void VLFormPickerTableViewCell::didUpdateValueForView(VLFormAnimatedTitleView&) {
    if (auto d = delegate()) {
        d->didUpdateValue(formPickerView_->text(), *this);
    }
}
