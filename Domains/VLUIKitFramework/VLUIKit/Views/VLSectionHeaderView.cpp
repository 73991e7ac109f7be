#include "VLUIKit/Views/VLSectionHeaderView.h"

#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"
#include "VLUtilities/UI/VLLabel.h"
#include "VLUtilities/UI/VLView.h"

#include <algorithm>

void VLSectionHeaderView::registerInterfaceFile() {
    ui::Nib::registerClass<VLSectionHeaderView>([](VLSectionHeaderView& header) {
        header.setFrame({0, 0, 375, 30});
        header.setBackgroundColor(VLColor::velBrinLightGrayColor());
        auto left = std::make_shared<ui::Label>();
        auto right = std::make_shared<ui::Label>();
        right->setTextColor(VLColor::velBrinDarkGrayTextColor());
        right->setTextAlignment(ui::TextAlignmentRight);
        auto top = std::make_shared<ui::View>();
        auto bottom = std::make_shared<ui::View>();
        for (const auto& view : std::initializer_list<std::shared_ptr<ui::View>>{left, right, top, bottom}) {
            view->setTranslatesAutoresizingMaskIntoConstraints(false);
            header.addSubview(view);
        }
        auto leftLeading = left->leadingAnchor().constraintEqualToAnchor(header.leadingAnchor(), 16);
        auto leftTrailing = right->leadingAnchor().constraintEqualToAnchor(left->trailingAnchor(), 8);
        auto rightTrailing = header.trailingAnchor().constraintEqualToAnchor(right->trailingAnchor(), 16);
        auto rightWidth = right->widthAnchor().constraintEqualToConstant(80);
        ui::LayoutConstraint::activateConstraints({
            leftLeading,
            leftTrailing,
            rightTrailing,
            rightWidth,
            left->topAnchor().constraintEqualToAnchor(header.topAnchor(), 0),
            left->bottomAnchor().constraintEqualToAnchor(header.bottomAnchor(), 0),
            right->centerYAnchor().constraintEqualToAnchor(left->centerYAnchor()),
            top->topAnchor().constraintEqualToAnchor(header.topAnchor()),
            top->leadingAnchor().constraintEqualToAnchor(header.leadingAnchor()),
            top->trailingAnchor().constraintEqualToAnchor(header.trailingAnchor()),
            top->heightAnchor().constraintEqualToConstant(1),
            bottom->bottomAnchor().constraintEqualToAnchor(header.bottomAnchor()),
            bottom->leadingAnchor().constraintEqualToAnchor(header.leadingAnchor()),
            bottom->trailingAnchor().constraintEqualToAnchor(header.trailingAnchor()),
            bottom->heightAnchor().constraintEqualToConstant(1),
        });
        header.leftLabel_ = left;
        header.rightLabel_ = right;
        header.topSeparator_ = top;
        header.bottomSeparator_ = bottom;
        header.leftLeading_ = leftLeading;
        header.leftTrailing_ = leftTrailing;
        header.rightTrailing_ = rightTrailing;
        header.rightLabelWidth_ = rightWidth;
    });
}

std::shared_ptr<VLSectionHeaderView>
VLSectionHeaderView::sectionHeaderViewWithLeftTitle(const std::optional<std::string>& leftTitle,
                                                    const std::optional<std::string>& rightTitle) {
    auto header = VLView::nibInstance<VLSectionHeaderView>();
    if (header) {
        header->setLeftTitle(leftTitle, rightTitle);
    }
    return header;
}

void VLSectionHeaderView::awakeFromNib() {
    setupUI();
}

void VLSectionHeaderView::layoutSubviews() {
    setupRightLabelLayout();
    setupLeftLabelLayout();
    ui::View::layoutSubviews();
}

void VLSectionHeaderView::setupUI() {
    for (const auto& separator : {topSeparator(), bottomSeparator()}) {
        if (separator) {
            separator->setBackgroundColor(VLColor::velBrinSectionSeparatorColor());
        }
    }
    setupLeftLabel();
    setupRightLabel();
}

void VLSectionHeaderView::setupLeftLabel() {
    if (auto label = leftLabel()) {
        label->setLineBreakMode(ui::LineBreakByTruncatingTail);
        label->setFont(VLFont::velBrinFontOfSize(12));
        label->setNumberOfLines(0);
        label->setTextColor(VLColor::velBrinMediumGrayTextColor());
    }
}

void VLSectionHeaderView::setupRightLabel() {
    if (auto label = rightLabel()) {
        label->setFont(VLFont::velBrinFontOfSize(12));
        label->setNumberOfLines(1);
    }
}

void VLSectionHeaderView::setLeftTitle(const std::optional<std::string>& leftTitle,
                                       const std::optional<std::string>& rightTitle) {
    hasLeftTitle_ = leftTitle.has_value();
    hasRightTitle_ = rightTitle.has_value();
    if (auto label = leftLabel()) {
        label->setText(leftTitle.value_or(""));
    }
    if (auto label = rightLabel()) {
        label->setText(rightTitle.value_or(""));
    }
    setupLeftLabelLayout();
    setupRightLabelLayout();
}

void VLSectionHeaderView::setupRightLabelLayout() {
    auto right = rightLabel();
    auto width = rightLabelWidthConstraint();
    auto leftLeading = leftLabelLeadingSpaceConstraint();
    auto leftTrailing = leftLabelTrailingSpaceConstraint();
    auto rightTrailing = rightLabelTrailingSpaceConstraint();
    if (!right || !width || !leftLeading || !leftTrailing || !rightTrailing) {
        return;
    }
    if (!hasRightTitle_) {
        width->setConstant(0);
        return;
    }
    const double textWidth = VLFont::widthUsingFont(right->text(), right->font());
    const double room = frame().size.width - leftLeading->constant() - rightTrailing->constant();
    width->setConstant(textWidth + 1);
    if (room < textWidth + 1) {
        width->setConstant(room);
        leftTrailing->setConstant(0);
    }
}

void VLSectionHeaderView::setupLeftLabelLayout() {
    auto left = leftLabel();
    auto width = rightLabelWidthConstraint();
    auto leftLeading = leftLabelLeadingSpaceConstraint();
    auto leftTrailing = leftLabelTrailingSpaceConstraint();
    auto rightTrailing = rightLabelTrailingSpaceConstraint();
    if (!left || !hasLeftTitle_ || !width || !leftLeading || !leftTrailing || !rightTrailing) {
        return;
    }
    if (width->constant() == 0) {
        leftTrailing->setConstant(0);
    }
    const double leftWidth = frame().size.width - leftLeading->constant() - leftTrailing->constant() -
                             width->constant() - rightTrailing->constant();
    const double measured = left->sizeThatFits({std::max(0.0, leftWidth), 1e9}).height;
    VLView::setHeight(*this, std::max(frame().size.height, measured));
}
