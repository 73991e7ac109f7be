#include "VLSearch/Controllers/VLResultsSectionHeaderView.h"

#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"

#include <algorithm>

namespace {
constexpr double kPad = 16;
}

VLResultsSectionHeaderView::VLResultsSectionHeaderView() {
    setBackgroundColor(VLColor::velBrinLightGrayColor());
    leftLabel_->setFont(VLFont::semiboldVelbrinFontOfSize(13));
    leftLabel_->setTextColor(VLColor::velBrinDarkTextColor());
    leftLabel_->setAccessibilityIdentifier("SectionHeaderLeftTitle");
    rightLabel_->setFont(VLFont::velBrinFontOfSize(13));
    rightLabel_->setTextColor(VLColor::velBrinMediumGrayTextColor());
    rightLabel_->setTextAlignment(ui::TextAlignmentRight);
    rightLabel_->setAccessibilityIdentifier("SectionHeaderRightTitle");
    addSubview(leftLabel_);
    addSubview(rightLabel_);
    setFrame(ui::Rect{0, 0, 320, VLResultsSectionHeaderHeight});
}

std::shared_ptr<VLResultsSectionHeaderView>
VLResultsSectionHeaderView::sectionHeaderViewWithLeftTitle(const std::string& leftTitle,
                                                           const std::optional<std::string>& rightTitle) {
    auto view = std::make_shared<VLResultsSectionHeaderView>();
    view->leftLabel_->setText(leftTitle);
    view->rightLabel_->setText(rightTitle.value_or(""));
    view->rightLabel_->setHidden(!rightTitle);
    return view;
}

void VLResultsSectionHeaderView::layoutSubviews() {
    ui::View::layoutSubviews();
    const ui::Rect b = bounds();
    const double rightWidth =
        rightLabel_->isHidden() ? 0 : std::min(b.size.width / 2, rightLabel_->sizeThatFits(b.size).width);
    rightLabel_->setFrame(ui::Rect{b.size.width - kPad - rightWidth, 0, rightWidth, b.size.height});
    leftLabel_->setFrame(ui::Rect{kPad, 0, std::max(0.0, b.size.width - 3 * kPad - rightWidth), b.size.height});
}
