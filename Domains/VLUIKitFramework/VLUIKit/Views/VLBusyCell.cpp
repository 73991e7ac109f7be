#include "VLUIKit/Views/VLBusyCell.h"

#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"

#include <cmath>

namespace {
constexpr double kGap = 10.0;
} // namespace

VLBusyCell::VLBusyCell() : VLZeroInsetTableViewCell(ui::TableViewCellStyleDefault, "") {
    setAccessoryType(ui::TableViewCellAccessoryNone);
    setSelectionStyle(ui::TableViewCellSelectionStyleNone);
    setBackgroundColor(ui::Color::clearColor());
    spinner_ = std::make_shared<ui::ActivityIndicatorView>(ui::ActivityIndicatorViewStyleGray);
    spinner_->startAnimating();
    spinner_->sizeToFit();
    contentView()->addSubview(spinner_);
}

VLBusyCell::VLBusyCell(const std::string& text) : VLBusyCell() {
    label_ = std::make_shared<ui::Label>();
    label_->setBackgroundColor(ui::Color::clearColor());
    label_->setFont(VLFont::boldVelbrinFontOfSize(18.0));
    label_->setTextColor(VLColor::velBrinMediumGrayTextColor());
    label_->setText(text);
    label_->sizeToFit();
    contentView()->addSubview(label_);
}

std::shared_ptr<VLBusyCell> VLBusyCell::darkSmallStyleBusyCellWithLabel(const std::string& text) {
    auto cell = std::make_shared<VLBusyCell>(text);
    cell->label_->setFont(VLFont::boldVelbrinFontOfSize(12.0));
    return cell;
}

void VLBusyCell::layoutSubviews() {
    VLZeroInsetTableViewCell::layoutSubviews();
    const ui::Size content = contentView()->bounds().size;
    const ui::Size spinnerSize = spinner_->frame().size;
    const double spinnerX = label_ ? kGap : std::floor((content.width - spinnerSize.width) / 2);
    spinner_->setFrame({{spinnerX, std::floor((content.height - spinnerSize.height) / 2)}, spinnerSize});
    if (label_) {
        const ui::Size labelSize = label_->frame().size;
        label_->setFrame(
            {{spinnerX + spinnerSize.width + kGap, std::floor((content.height - labelSize.height) / 2)}, labelSize});
    }
}
