#include "Source/Controllers/Redirection/VLEventPageRedirectionViewController.h"

#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"

#include "UIKit/Controls/Bindings.h"
#include "UIKit/Controls/Button.h"
#include "UIKit/Controls/ImageView.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Core/Image.h"
#include "UIKit/Core/Layer.h"
#include "UIKit/Core/Layout.h"

std::shared_ptr<VLEventPageRedirectionViewController> VLEventPageRedirectionViewController::viewControllerWithDelegate(
    const std::shared_ptr<VLEventPageRedirectionViewControllerDelegate>& delegate, std::string title,
    std::optional<std::string> message, std::optional<std::string> url) {
    auto controller = std::make_shared<VLEventPageRedirectionViewController>();
    controller->delegate_ = delegate;
    controller->title_ = std::move(title);
    controller->message_ = std::move(message);
    controller->url_ = std::move(url);
    return controller;
}

void VLEventPageRedirectionViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    auto root = view();
    root->setBackgroundColor(ui::Color::whiteColor());
    root->layer()->setCornerRadius(8);
    root->setAccessibilityIdentifier("RedirectionPopUp");

    auto icon = std::make_shared<ui::ImageView>(ui::Image::imageNamed("event_redirection_icon"));
    auto titleLabel = std::make_shared<ui::Label>();
    titleLabel->setText(title_);
    titleLabel->setNumberOfLines(0);
    titleLabel->setTextAlignment(ui::TextAlignmentCenter);
    titleLabel->setFont(VLFont::boldVelBrinFontOfSize(18));
    titleLabel->setTextColor(VLColor::velbrinSlateColor());
    titleLabel->setAccessibilityIdentifier("RedirectionTitle");
    auto messageLabel = std::make_shared<ui::Label>();
    messageLabel->setText(message_.value_or(""));
    messageLabel->setHidden(!message_);
    messageLabel->setNumberOfLines(0);
    messageLabel->setTextAlignment(ui::TextAlignmentCenter);
    messageLabel->setFont(VLFont::velBrinFontOfSize(15));
    messageLabel->setAccessibilityIdentifier("RedirectionMessage");

    auto continueButton = ui::Button::buttonWithType(ui::ButtonTypeSystem);
    continueButton->setTitle(VLString::localized("velbrin_generic_continue"), ui::ControlStateNormal);
    continueButton->setTitleColor(ui::Color::whiteColor(), ui::ControlStateNormal);
    continueButton->setBackgroundColor(VLColor::velbrinTealColor());
    continueButton->layer()->setCornerRadius(4);
    continueButton->setAccessibilityIdentifier("RedirectionContinueButton");
    ui::onTap(*continueButton, this, [](VLEventPageRedirectionViewController& self) {
        if (auto delegate = self.delegate()) {
            delegate->didTapContinueButton();
        }
    });
    auto cancelButton = ui::Button::buttonWithType(ui::ButtonTypeSystem);
    cancelButton->setTitle(VLString::localized("velbrin_generic_cancel"), ui::ControlStateNormal);
    cancelButton->setAccessibilityIdentifier("RedirectionCancelButton");
    ui::onTap(*cancelButton, this, [](VLEventPageRedirectionViewController& self) {
        if (auto delegate = self.delegate()) {
            delegate->didTapCancelButton();
        }
    });

    auto stack = ui::vstack({icon, titleLabel, messageLabel, continueButton, cancelButton}, {.spacing = 12});
    ui::Layout layout;
    layout.add(root, {stack})
        .pin(stack, root, ui::LayoutEdgesAll, {.top = 24, .leading = 20, .bottom = 16, .trailing = 20})
        .width(root, 300)
        .height(continueButton, 44);
    layout.activate();
}
