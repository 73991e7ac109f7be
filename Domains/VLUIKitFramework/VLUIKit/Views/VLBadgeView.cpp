#include "VLUIKit/Views/VLBadgeView.h"

#include "Foundation/Locale/NumberFormatter.h"
#include "UIKit/Core/Layer.h"
#include "UIKit/Core/LayoutConstraint.h"
#include "VLUtilities/UI/VLFont.h"

#include <algorithm>

namespace {

ns::NumberFormatter& badgeNumberFormatter() {
    static ns::NumberFormatter formatter;
    return formatter;
}

bool isZero(const ui::EdgeInsets& insets) {
    return insets.top == 0 && insets.left == 0 && insets.bottom == 0 && insets.right == 0;
}

bool isLeft(VLBadgeCorner corner) {
    return corner == VLBadgeCornerTopLeft || corner == VLBadgeCornerBottomLeft;
}

bool isTop(VLBadgeCorner corner) {
    return corner == VLBadgeCornerTopLeft || corner == VLBadgeCornerTopRight;
}

} // namespace

std::shared_ptr<VLBadgeView> VLBadgeView::badgeViewAttachedToView(const std::shared_ptr<ui::View>& view,
                                                                  VLBadgeCorner corner, const ui::EdgeInsets& padding) {
    auto badge = std::make_shared<VLBadgeView>();
    badge->setTranslatesAutoresizingMaskIntoConstraints(false);
    badge->layer()->setMasksToBounds(true);
    badge->setBorderWidth(2.0);
    badge->setBorderColor(ui::Color::whiteColor());
    badge->setFont(ui::Font::systemFontOfSize(12.0));
    badge->padding_ = padding;
    badge->setBadgeNumber(0);
    badge->setBackgroundColor(ui::Color::redColor());
    const auto& label = badge->textLabel();
    badge->addSubview(label);
    badge->addConstraints({
        label->leftAnchor().constraintEqualToAnchor(badge->leftAnchor(), padding.left),
        label->topAnchor().constraintEqualToAnchor(badge->topAnchor(), padding.top),
        label->rightAnchor().constraintEqualToAnchor(badge->rightAnchor(), -padding.right),
        label->bottomAnchor().constraintEqualToAnchor(badge->bottomAnchor(), -padding.bottom),
    });
    view->addSubview(badge);
    view->addConstraints({
        isTop(corner) ? badge->topAnchor().constraintEqualToAnchor(view->topAnchor())
                      : badge->bottomAnchor().constraintEqualToAnchor(view->bottomAnchor()),
        isLeft(corner) ? badge->leftAnchor().constraintEqualToAnchor(view->leftAnchor())
                       : badge->rightAnchor().constraintEqualToAnchor(view->rightAnchor()),
    });
    return badge;
}

std::shared_ptr<VLBadgeView> VLBadgeView::badgeViewAttachedToView(const std::shared_ptr<ui::View>& view,
                                                                  VLBadgeCorner corner, ui::Size fixedSize,
                                                                  ui::Vector offset) {
    auto badge = std::make_shared<VLBadgeView>();
    badge->setTranslatesAutoresizingMaskIntoConstraints(false);
    badge->layer()->setMasksToBounds(true);
    badge->setFont(VLFont::velBrinFontOfSize(12.0));
    badge->fixedSize_ = fixedSize;
    badge->addConstraints({badge->widthAnchor().constraintEqualToConstant(fixedSize.width),
                           badge->heightAnchor().constraintEqualToConstant(fixedSize.height)});
    badge->setBadgeNumber(0);
    badge->setBackgroundColor(ui::Color::redColor());
    const auto& label = badge->textLabel();
    badge->addSubview(label);
    view->addSubview(badge);
    ui::LayoutConstraint::activateConstraints({
        label->centerXAnchor().constraintEqualToAnchor(badge->centerXAnchor()),
        label->centerYAnchor().constraintEqualToAnchor(badge->centerYAnchor()),
        badge->centerXAnchor().constraintEqualToAnchor(isLeft(corner) ? view->leftAnchor() : view->rightAnchor(),
                                                       offset.dx),
        badge->centerYAnchor().constraintEqualToAnchor(isTop(corner) ? view->topAnchor() : view->bottomAnchor(),
                                                       offset.dy),
    });
    view->layer()->setMasksToBounds(false);
    view->setClipsToBounds(false);
    return badge;
}

const std::shared_ptr<ui::Label>& VLBadgeView::textLabel() {
    if (!textLabel_) {
        textLabel_ = std::make_shared<ui::Label>();
        textLabel_->setTextColor(ui::Color::whiteColor());
        textLabel_->setTextAlignment(ui::TextAlignmentCenter);
        textLabel_->setFont(font());
        textLabel_->setTranslatesAutoresizingMaskIntoConstraints(false);
    }
    return textLabel_;
}

ui::Font VLBadgeView::font() {
    if (!font_) {
        font_ = ui::Font::systemFontOfSize(12.0);
    }
    return *font_;
}

void VLBadgeView::setFont(const ui::Font& font) {
    font_ = font;
    textLabel()->setFont(font);
}

void VLBadgeView::setBorderWidth(double width) {
    borderWidth_ = width;
    layer()->setBorderWidth(width);
    setNeedsDisplay();
}

void VLBadgeView::setBorderColor(const ui::Color& color) {
    borderColor_ = color;
    layer()->setBorderColor(color);
    setNeedsDisplay();
}

void VLBadgeView::setBadgeNumber(unsigned long number) {
    badgeNumber_ = number;
    textLabel()->setText(badgeNumberFormatter().stringFromNumber(static_cast<long long>(number)));
    textChanged();
}

void VLBadgeView::setBadgeValue(const std::string& value) {
    badgeValue_ = value;
    textLabel()->setText(value);
    textChanged();
}

void VLBadgeView::textChanged() {
    invalidateIntrinsicContentSize();
    setNeedsUpdateConstraints();
    setNeedsLayout();
}

ui::Size VLBadgeView::intrinsicContentSize() const {
    if (isZero(padding_)) {
        return fixedSize_;
    }
    const ui::Size label = textLabel_ ? textLabel_->intrinsicContentSize() : ui::Size{};
    return {label.width + padding_.left + padding_.right, label.height + padding_.top + padding_.bottom};
}

void VLBadgeView::sizeToFitIntrinsic() {
    setFrame({frame().origin, intrinsicContentSize()});
}

void VLBadgeView::setFrame(const ui::Rect& frame) {
    ui::View::setFrame(frame);
    roundCorners();
}

void VLBadgeView::setBounds(const ui::Rect& bounds) {
    ui::View::setBounds(bounds);
    roundCorners();
}

void VLBadgeView::roundCorners() {
    const ui::Size size = bounds().size;
    layer()->setCornerRadius(std::min(size.width, size.height) / 2);
}
