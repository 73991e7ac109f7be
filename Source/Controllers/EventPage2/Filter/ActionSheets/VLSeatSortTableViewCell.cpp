#include "Source/Controllers/EventPage2/Filter/ActionSheets/VLSeatSortTableViewCell.h"

#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"
#include "VLUtilities/UI/VLLabel.h"
#include "VLUtilities/UI/VLView.h"

#include "UIKit/Controls/Bindings.h"
#include "UIKit/Core/Image.h"
#include "UIKit/Core/Layer.h"
#include "UIKit/Core/Layout.h"

namespace {
constexpr double kExplanationPadding = 20;
}

void VLSeatSortTableViewCell::registerInterfaceFile() {
    ui::Nib::registerClass<VLSeatSortTableViewCell>([](VLSeatSortTableViewCell& cell) {
        cell.setFrame({0, 0, 375, kClosedHeight});
        auto content = cell.contentView();
        auto name = std::make_shared<ui::Label>();
        name->setAccessibilityIdentifier("SortOptionNameLabel");
        auto check = std::make_shared<ui::ImageView>(ui::Image::imageNamed("sort_check_mark"));
        check->setAccessibilityIdentifier("SortOptionCheckMark");
        auto info = ui::Button::buttonWithType(ui::ButtonTypeCustom);
        info->setImage(ui::Image::imageNamed("sort_info_button"), ui::ControlStateNormal);
        info->setAccessibilityIdentifier("SortOptionDetailButton");
        auto triangle = std::make_shared<ui::ImageView>(ui::Image::imageNamed("sort_explanation_triangle"));
        auto box = std::make_shared<ui::View>();
        box->setClipsToBounds(true);
        box->layer()->setCornerRadius(4);
        auto explanation = std::make_shared<ui::Label>();
        explanation->setAccessibilityIdentifier("SortOptionExplanationLabel");

        auto leading = info->leadingAnchor().constraintEqualToAnchor(content->leadingAnchor(), 120);
        auto boxHeight = box->heightAnchor().constraintEqualToConstant(0);
        ui::Layout()
            .add(content, {name, info, check, triangle, box})
            .pin(name, content, ui::LayoutEdgeLeading | ui::LayoutEdgeTop, {.top = 15, .leading = 20})
            .height(name, 20)
            .add(leading)
            .centerY(info, name)
            .size(info, {20, 20})
            .pin(check, content, ui::LayoutEdgeTrailing, {.trailing = 20})
            .centerY(check, name)
            .size(check, {16, 16})
            .pin(box, content, ui::LayoutEdgesHorizontal, {.leading = 20, .trailing = 20})
            .pin(box, content, ui::LayoutEdgeTop, {.top = kClosedHeight - 5})
            .add(boxHeight)
            .add(triangle->bottomAnchor().constraintEqualToAnchor(box->topAnchor()))
            .centerX(triangle, info)
            .size(triangle, {12, 6})
            .activate();
        ui::Layout()
            .add(box, {explanation})
            .pin(explanation, box, ui::LayoutEdgesHorizontal | ui::LayoutEdgeTop,
                 {.top = 10, .leading = 10, .trailing = 10})
            .activate();
        cell.bestValueLabel_ = name;
        cell.checkMarkImageView_ = check;
        cell.detailButton_ = info;
        cell.triangleMark_ = triangle;
        cell.detailBackgroundView_ = box;
        cell.detailBestValueLabel_ = explanation;
        cell.detailContainerHeightConstraint_ = boxHeight;
        cell.detailButtonLeadingSpaceConstrain_ = leading;
        // The name the interface file holds, which places the info button once.
        name->setText("Best value");
    });
}

void VLSeatSortTableViewCell::awakeFromNib() {
    setShouldShowExplanation(false);
    if (auto box = detailBackgroundView()) {
        box->setBackgroundColor(VLColor::velbrinPDOFilterRegularTextColor());
    }
    if (auto label = detailBestValueLabel()) {
        label->setFont(VLFont::mediumVelbrinFontOfSize(13));
        label->setTextColor(ui::Color::whiteColor());
        label->setNumberOfLines(0);
    }
    if (auto label = bestValueLabel()) {
        label->setFont(VLFont::mediumVelbrinFontOfSize(15));
        label->setTextColor(VLColor::velbrinSlateColor());
    }
    setCellSelected(false);
    setSelectionStyle(ui::TableViewCellSelectionStyleNone);
    VLView::addSeparatorLineWithColor(*this, VLColor::velbrinSteelColor());
    if (auto button = detailButton()) {
        ui::onTap(*button, this, [](VLSeatSortTableViewCell& self) { self.showDetailView(); });
    }
    resetDetailButtonAndTriangleMarkUI();
}

void VLSeatSortTableViewCell::setName(const std::string& name, const std::string& detail, bool hasDetail) {
    if (auto label = bestValueLabel()) {
        label->setText(name);
    }
    if (auto label = detailBestValueLabel()) {
        label->setText(detail);
    }
    if (auto button = detailButton()) {
        button->setHidden(!hasDetail);
    }
}

double VLSeatSortTableViewCell::explanationHeight() const {
    auto label = detailBestValueLabel();
    if (!label) {
        return 0;
    }
    // The label's width comes from the cell's width (40 points of margins, 20 inside the box); measured
    // from that so the height does not depend on whether a layout pass has run yet.
    auto measured = std::make_shared<ui::Label>();
    measured->setFont(label->font());
    measured->setFrame({0, 0, std::max(0.0, bounds().size.width - 60), 0});
    return VLLabel::heightForText(*measured, label->text());
}

void VLSeatSortTableViewCell::setShouldShowExplanation(bool show) {
    shouldShowExplanation_ = show;
    for (const auto& view : {std::static_pointer_cast<ui::View>(detailBackgroundView()),
                             std::static_pointer_cast<ui::View>(detailBestValueLabel()),
                             std::static_pointer_cast<ui::View>(triangleMark())}) {
        if (view) {
            view->setHidden(!show);
        }
    }
    if (detailContainerHeightConstraint_) {
        detailContainerHeightConstraint_->setConstant(show ? explanationHeight() + kExplanationPadding : 0);
    }
    if (auto d = delegate()) {
        d->reloadUIWithDetailView();
    }
}

void VLSeatSortTableViewCell::showDetailView() {
    setShouldShowExplanation(!shouldShowExplanation_);
}

double VLSeatSortTableViewCell::height() const {
    return shouldShowExplanation_ ? kClosedHeight + explanationHeight() + kExplanationPadding : kClosedHeight;
}

void VLSeatSortTableViewCell::setCellSelected(bool selected) {
    cellSelected_ = selected;
    if (auto check = checkMarkImageView()) {
        check->setHidden(!selected);
    }
    if (auto label = bestValueLabel()) {
        label->setTextColor(selected ? VLColor::velBrinPinkColor() : VLColor::velbrinSlateColor());
    }
}

void VLSeatSortTableViewCell::resetDetailButtonAndTriangleMarkUI() {
    auto label = bestValueLabel();
    if (!label || !detailButtonLeadingSpaceConstrain_) {
        return;
    }
    layoutIfNeeded();
    label->sizeToFit();
    const auto frame = label->frame();
    detailButtonLeadingSpaceConstrain_->setConstant(frame.origin.x + frame.size.width + 10);
}
