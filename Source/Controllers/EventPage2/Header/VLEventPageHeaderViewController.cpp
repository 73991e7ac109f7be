#include "Source/Controllers/EventPage2/Header/VLEventPageHeaderViewController.h"

#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"
#include "VLUtilities/UI/VLImage.h"
#include "VLUtilities/UI/VLLabel.h"

#include "UIKit/Controls/Bindings.h"
#include "UIKit/Controls/Button.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Core/Layer.h"
#include "UIKit/Core/Layout.h"
#include "UIKit/Core/LayoutAnchor.h"

void VLEventPageHeaderViewController::loadView() {
    // The interface file: back button on the left, info button on the right, title over date between them.
    auto root = std::make_shared<ui::View>();
    root->setFrame({0, 0, 375, kHeaderHeight});
    root->setBackgroundColor(ui::Color::whiteColor());
    auto back = ui::Button::buttonWithType(ui::ButtonTypeCustom);
    auto info = ui::Button::buttonWithType(ui::ButtonTypeCustom);
    auto title = std::make_shared<ui::Label>();
    auto date = std::make_shared<ui::Label>();
    title->setFont(VLFont::boldVelbrinFontOfSize(16));
    title->setTextAlignment(ui::TextAlignmentCenter);
    date->setFont(VLFont::velBrinFontOfSize(13));
    date->setTextAlignment(ui::TextAlignmentCenter);
    info->setTitleColor(ui::Color::whiteColor(), ui::ControlStateNormal);
    info->titleLabel()->setFont(VLFont::mediumVelbrinFontOfSize(13));
    info->layer()->setCornerRadius(14);
    info->setContentEdgeInsets({0, 12, 0, 12});
    ui::Layout()
        .add(root, {back, info, title, date})
        .pin(back, root, ui::LayoutEdgeLeading, {.leading = 8})
        .centerY(back, root)
        .size(back, {44, 44})
        .pin(info, root, ui::LayoutEdgeTrailing, {.trailing = 12})
        .centerY(info, root)
        .height(info, 28)
        .width(info, 64)
        .centerX(title, root)
        .pin(title, root, ui::LayoutEdgeTop, {.top = 12})
        .add(title->leadingAnchor().constraintGreaterThanOrEqualToAnchor(back->trailingAnchor(), 4))
        .add(title->trailingAnchor().constraintLessThanOrEqualToAnchor(info->leadingAnchor(), -4))
        .centerX(date, root)
        .below(date, title, 2)
        .add(date->leadingAnchor().constraintGreaterThanOrEqualToAnchor(back->trailingAnchor(), 4))
        .add(date->trailingAnchor().constraintLessThanOrEqualToAnchor(info->leadingAnchor(), -4))
        .activate();
    ui::onTap(*back, this, [](VLEventPageHeaderViewController& self) { self.backButtonPressed(self.backButton()); });
    ui::onTap(*info, this, [](VLEventPageHeaderViewController& self) { self.infoButtonPressed(self.infoButton()); });
    setView(root);
    backButton_ = back;
    infoButton_ = info;
    titleLabel_ = title;
    dateLabel_ = date;
}

void VLEventPageHeaderViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    if (auto service = serviceDelegate()) {
        service->viewControllerReadyForService(selfAs<ui::ViewController>());
    }
    auto title = titleLabel();
    auto date = dateLabel();
    auto info = infoButton();
    if (title) {
        title->setTextColor(VLColor::velBrinSlateColor());
        title->setAccessibilityIdentifier("EventTitleLabel");
    }
    if (date) {
        date->setTextColor(VLColor::velBrinGray50Color());
        date->setAccessibilityIdentifier("DateLabel");
    }
    if (info) {
        info->setBackgroundColor(VLColor::velbrinSteelColor());
        VLLabel::fitOneLine(*info->titleLabel());
        info->setTitle(VLString::localized("velbrin_event_page_info_title"), ui::ControlStateNormal);
        info->setAccessibilityIdentifier("InfoButton");
    }
    if (!backButton()->imageForState(ui::ControlStateNormal)) {
        setUseCloseButton(useCloseButton_);
    }
}

void VLEventPageHeaderViewController::backButtonPressed(const std::shared_ptr<ui::Button>& sender) {
    if (auto service = serviceDelegateAs<VLEventPageHeaderServiceProvider>()) {
        service->eventPageBackButtonPressed(sender);
    }
}

void VLEventPageHeaderViewController::infoButtonPressed(const std::shared_ptr<ui::Button>& sender) {
    if (auto service = serviceDelegateAs<VLEventPageHeaderServiceProvider>()) {
        service->eventPageInfoButtonPressed(sender);
    }
}

void VLEventPageHeaderViewController::setUseCloseButton(bool useCloseButton) {
    useCloseButton_ = useCloseButton;
    // Before the view loads only the flag is kept; loading applies it.
    if (!isViewLoaded()) {
        return;
    }
    if (auto back = backButton()) {
        back->setImage(useCloseButton ? VLImage::closeButtonImageLightTheme() : VLImage::backButtonImageLightTheme(),
                       ui::ControlStateNormal);
        back->setAccessibilityIdentifier("BackButton");
    }
}

void VLEventPageHeaderViewController::showInfoButton(bool show) {
    (void)view();
    if (auto info = infoButton()) {
        info->setHidden(!show);
    }
}

void VLEventPageHeaderViewController::addDot() {
    auto info = infoButton();
    if (!info) {
        return;
    }
    dot_ = std::make_shared<ui::View>();
    dot_->setBackgroundColor(VLColor::velbrinPinkColor());
    dot_->layer()->setCornerRadius(kDotSize / 2);
    dot_->layer()->setBorderWidth(1);
    dot_->layer()->setBorderColor(ui::Color::whiteColor());
    dot_->setAccessibilityIdentifier("InfoButtonDot");
    ui::Layout()
        .add(info, {dot_})
        .size(dot_, {kDotSize, kDotSize})
        .add(dot_->centerXAnchor().constraintEqualToAnchor(info->trailingAnchor(), -2))
        .add(dot_->centerYAnchor().constraintEqualToAnchor(info->topAnchor(), 2))
        .activate();
}

void VLEventPageHeaderViewController::removeDot() {
    if (dot_) {
        dot_->removeFromSuperview();
    }
}
