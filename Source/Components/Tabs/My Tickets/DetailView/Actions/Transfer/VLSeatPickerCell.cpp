#include "Source/Components/Tabs/My Tickets/DetailView/Actions/Transfer/VLSeatPickerCell.h"

#include "Source/Models/VLOrder.h"

#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"

#include "UIKit/Core/Image.h"
#include "UIKit/Core/Layer.h"
#include "UIKit/Core/Layout.h"

const std::shared_ptr<ui::View>& VLSeatPickerCell::containerView() {
    if (!containerView_) {
        containerView_ = std::make_shared<ui::View>(ui::Rect{0, VLSeatPickerCellInset, 70, 70});
        containerView_->setBackgroundColor(ui::Color::whiteColor());
        containerView_->setAccessibilityIdentifier("SeatPickerCard");
        containerView_->setClipsToBounds(false);
        containerView_->layer()->setCornerRadius(6);
        containerView_->layer()->setBorderWidth(2);
        const auto& icon = seatIcon();
        const auto& label = seatLabel();
        ui::Layout()
            .add(containerView_, {icon, label})
            .pin(icon, containerView_, ui::LayoutEdgeTop, {.top = 13})
            .centerX(icon, containerView_)
            .pin(label, containerView_, ui::LayoutEdgeBottom, {.bottom = 13})
            .centerX(label, containerView_)
            .activate();
        containerView_->setTranslatesAutoresizingMaskIntoConstraints(false);
        containerView_->widthAnchor().constraintEqualToConstant(70)->setActive(true);
        containerView_->heightAnchor().constraintEqualToConstant(70)->setActive(true);
    }
    return containerView_;
}

const std::shared_ptr<ui::ImageView>& VLSeatPickerCell::seatIcon() {
    if (!seatIcon_) {
        seatIcon_ = std::make_shared<ui::ImageView>(ui::Rect{0, 0, 18, 20});
        seatIcon_->setAccessibilityIdentifier("SeatPickerIcon");
        seatIcon_->setTranslatesAutoresizingMaskIntoConstraints(false);
        seatIcon_->widthAnchor().constraintEqualToConstant(18)->setActive(true);
        seatIcon_->heightAnchor().constraintEqualToConstant(20)->setActive(true);
    }
    return seatIcon_;
}

const std::shared_ptr<ui::Label>& VLSeatPickerCell::seatLabel() {
    if (!seatLabel_) {
        seatLabel_ = std::make_shared<ui::Label>();
        seatLabel_->setAccessibilityIdentifier("SeatPickerSeatLabel");
        seatLabel_->setFont(VLFont::semiboldVelbrinFontOfSize(18));
    }
    return seatLabel_;
}

const std::shared_ptr<ui::ImageView>& VLSeatPickerCell::selectedIcon() {
    if (!selectedIcon_) {
        selectedIcon_ = std::make_shared<ui::ImageView>(ui::Image::imageNamed("seat-picker-check"));
        selectedIcon_->setAccessibilityIdentifier("SeatPickerCheck");
        selectedIcon_->setTranslatesAutoresizingMaskIntoConstraints(false);
        selectedIcon_->widthAnchor().constraintEqualToConstant(20)->setActive(true);
        selectedIcon_->heightAnchor().constraintEqualToConstant(20)->setActive(true);
    }
    return selectedIcon_;
}

void VLSeatPickerCell::willMoveToSuperview(const std::shared_ptr<ui::View>& newSuperview) {
    ui::CollectionViewCell::willMoveToSuperview(newSuperview);
    setBackgroundColor(ui::Color::clearColor());
    const auto& card = containerView();
    if (card->superview()) {
        return;
    }
    const auto& badge = selectedIcon();
    addSubview(card);
    addSubview(badge);
    containerTopConstraint_ = card->topAnchor().constraintEqualToAnchor(topAnchor(), VLSeatPickerCellInset);
    selectedIconBottomConstraint_ =
        badge->bottomAnchor().constraintEqualToAnchor(bottomAnchor(), VLSeatPickerCellInset);
    ui::Layout()
        .add(containerTopConstraint_)
        .add(card->leadingAnchor().constraintEqualToAnchor(leadingAnchor()))
        .add(selectedIconBottomConstraint_)
        .add(badge->trailingAnchor().constraintEqualToAnchor(trailingAnchor()))
        .activate();
    setItemSelected(itemSelected_);
}

void VLSeatPickerCell::setOrderItem(std::shared_ptr<VLOrderItem> item) {
    orderItem_ = std::move(item);
    seatLabel()->setText(orderItem_ && orderItem_->seat() ? *orderItem_->seat() : "-");
    setNeedsLayout();
    layoutIfNeeded();
}

void VLSeatPickerCell::setItemSelected(bool selected) {
    itemSelected_ = selected;
    containerView()->layer()->setBorderColor(selected ? VLColor::velbrinAquaColor() : VLColor::velbrinGray20Color());
    if (containerTopConstraint_) {
        containerTopConstraint_->setConstant(selected ? 0 : VLSeatPickerCellInset);
    }
    seatIcon()->setImage(ui::Image::imageNamed(selected ? "seat-picker-selected" : "seat-picker-unselected"));
    seatLabel()->setTextColor(selected ? VLColor::velbrinSlateColor() : VLColor::velbrinGray50Color());
    selectedIcon()->setAlpha(selected ? 1 : 0);
    if (selectedIconBottomConstraint_) {
        selectedIconBottomConstraint_->setConstant(selected ? 0 : VLSeatPickerCellInset);
    }
    layoutIfNeeded();
}

void VLSeatPickerCell::setItemSelected(bool selected, bool animated) {
    std::weak_ptr<ns::Object> weak = weak_from_this();
    ui::View::animateWithDuration(animated ? kAnimationDuration : 0, [this, weak, selected] {
        if (weak.lock()) {
            setItemSelected(selected);
        }
    });
}

VLRowSeatView::VLRowSeatView() : ui::View(ui::Rect::zero()) {
    titleLabel_ = createLabel();
    titleLabel_->setFont(VLFont::semiboldVelbrinFontOfSize(14));
    subtitleLabel_ = createLabel();
    subtitleLabel_->setFont(VLFont::velBrinFontOfSize(13));
    addSubview(titleLabel_);
    addSubview(subtitleLabel_);
    textMarginVerticalConstraint_ = subtitleLabel_->topAnchor().constraintEqualToAnchor(titleLabel_->bottomAnchor(), 0);
    for (const auto& constraint :
         {titleLabel_->leadingAnchor().constraintEqualToAnchor(leadingAnchor()),
          titleLabel_->topAnchor().constraintEqualToAnchor(topAnchor()),
          titleLabel_->widthAnchor().constraintEqualToAnchor(widthAnchor(), 1, 0),
          subtitleLabel_->leadingAnchor().constraintEqualToAnchor(titleLabel_->leadingAnchor()),
          textMarginVerticalConstraint_, subtitleLabel_->bottomAnchor().constraintEqualToAnchor(bottomAnchor()),
          subtitleLabel_->widthAnchor().constraintEqualToAnchor(widthAnchor(), 1, 0)}) {
        constraint->setActive(true);
    }
}

std::shared_ptr<ui::Label> VLRowSeatView::createLabel() {
    auto label = std::make_shared<ui::Label>();
    label->setTranslatesAutoresizingMaskIntoConstraints(false);
    label->setNumberOfLines(0);
    label->setTextColor(VLColor::velbrinSlateColor());
    return label;
}
