#include "VLSearch/Controllers/VLResultsBusyCell.h"

#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"

#include "UIKit/Core/Layout.h"

VLResultsBusyCell::VLResultsBusyCell() : ui::TableViewCell(ui::TableViewCellStyleDefault, "VLResultsBusyCell") {
    setSelectionStyle(ui::TableViewCellSelectionStyleNone);
    label_->setFont(VLFont::velBrinFontOfSize(14));
    label_->setTextColor(VLColor::velBrinDarkGrayTextColor());
    label_->setAccessibilityIdentifier("BusyCellLabel");
    spinner_->setColor(VLColor::velBrinDarkGrayTextColor());
    spinner_->startAnimating();
    const auto content = contentView();
    ui::Layout()
        .add(content, {spinner_, label_})
        .centerY(spinner_, content)
        .centerY(label_, content)
        .pin(spinner_, content, ui::LayoutEdgeLeading, {.leading = 16})
        .after(label_, spinner_, 10)
        .activate();
}

std::shared_ptr<VLResultsBusyCell> VLResultsBusyCell::darkSmallStyleBusyCellWithLabel(std::string_view text) {
    auto cell = std::make_shared<VLResultsBusyCell>();
    cell->label_->setText(std::string(text));
    return cell;
}

VLResultsZeroInsetCell::VLResultsZeroInsetCell()
    : ui::TableViewCell(ui::TableViewCellStyleDefault, "VLResultsZeroInsetCell") {
    setSeparatorInset(ui::EdgeInsets{0, 0, 0, 0});
}
