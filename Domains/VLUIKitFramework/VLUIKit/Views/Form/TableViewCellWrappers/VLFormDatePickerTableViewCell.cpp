#include "VLUIKit/Views/Form/TableViewCellWrappers/VLFormDatePickerTableViewCell.h"

#include "VLUIKit/Views/Form/TableViewCellWrappers/VLFormCellLayout.h"

#include "Foundation/Locale/DateFormatter.h"
#include "Foundation/Locale/Locale.h"

std::shared_ptr<VLFormDatePickerTableViewCell>
VLFormDatePickerTableViewCell::initWithTitle(std::optional<std::string> title, VLFormStyle style, ns::Date initialDate,
                                             std::optional<ns::Date> maximumDate, double topPadding,
                                             double bottomPadding) {
    auto cell = std::make_shared<VLFormDatePickerTableViewCell>();
    cell->setupUIWithTitle(std::move(title), std::move(style), initialDate, maximumDate, topPadding, bottomPadding);
    return cell;
}

void VLFormDatePickerTableViewCell::setupUIWithTitle(std::optional<std::string> title, VLFormStyle style,
                                                     ns::Date initialDate, std::optional<ns::Date> maximumDate,
                                                     double topPadding, double bottomPadding) {
    const auto content = contentView();
    datePickerView_ = VLFormDatePickerView::initWithTitle(std::move(title), std::move(style), initialDate, maximumDate,
                                                          selfAs<VLFormDatePickerTableViewCell>());
    datePickerView_->setTranslatesAutoresizingMaskIntoConstraints(false);
    content->addSubview(datePickerView_);
    const auto& field = datePickerView_;
    ui::LayoutConstraint::activateConstraints(
        VLFormCellLayout::fieldConstraints(*field, *content, topPadding, bottomPadding));
}

std::string VLFormDatePickerTableViewCell::dateFormat() {
    return ns::DateFormatter::dateFormatFromTemplate("MMMM d, yyyy", ns::Locale::currentLocale());
}

std::optional<std::string> VLFormDatePickerTableViewCell::dateFormatForFormControlView(VLFormAnimatedTitleView&) {
    return dateFormat();
}

void VLFormDatePickerTableViewCell::didUpdateValueForView(VLFormAnimatedTitleView&) {
    if (auto d = delegate()) {
        d->didSelectDate(datePickerView_->selectedDate(), *this);
    }
}
