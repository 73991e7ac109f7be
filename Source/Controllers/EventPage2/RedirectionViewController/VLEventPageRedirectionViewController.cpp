#include "Source/Controllers/EventPage2/RedirectionViewController/VLEventPageRedirectionViewController.h"

#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/UI/VLButton.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"

#include "UIKit/Controllers/Window.h"
#include "UIKit/Controls/Bindings.h"
#include "UIKit/Core/Image.h"
#include "UIKit/Core/Layer.h"
#include "UIKit/Core/Layout.h"

std::shared_ptr<VLEventPageRedirectionViewController> VLEventPageRedirectionViewController::viewControllerWithDelegate(
    const std::shared_ptr<VLEventPageRedirectionViewControllerDelegate>& delegate, std::string title,
    std::optional<std::string> message, std::optional<std::string> url) {
    auto card = std::make_shared<VLEventPageRedirectionViewController>();
    card->title_ = std::move(title);
    card->message_ = std::move(message);
    card->url_ = std::move(url);
    card->delegate_ = delegate;
    return card;
}

void VLEventPageRedirectionViewController::loadView() {
    // The layout file: icon, title and message over the two buttons.
    auto card = std::make_shared<ui::View>();
    card->setFrame({0, 0, 335, 320});
    card->setAccessibilityIdentifier("EventRedirectionCard");
    auto icon = std::make_shared<ui::ImageView>();
    auto title = std::make_shared<ui::Label>();
    title->setAccessibilityIdentifier("EventRedirectionTitleLabel");
    auto message = std::make_shared<ui::Label>();
    message->setAccessibilityIdentifier("EventRedirectionMessageLabel");
    auto proceed = ui::Button::buttonWithType(ui::ButtonTypeCustom);
    proceed->setAccessibilityIdentifier("EventRedirectionContinueButton");
    auto cancel = ui::Button::buttonWithType(ui::ButtonTypeCustom);
    cancel->setAccessibilityIdentifier("EventRedirectionCancelButton");
    ui::Layout()
        .add(card, {icon, title, message, proceed, cancel})
        .pin(icon, card, ui::LayoutEdgeTop, {.top = 24})
        .centerX(icon, card)
        .size(icon, {48, 48})
        .below(title, icon, 16)
        .pin(title, card, ui::LayoutEdgesHorizontal, {.leading = 20, .trailing = 20})
        .below(message, title, 12)
        .pin(message, card, ui::LayoutEdgesHorizontal, {.leading = 20, .trailing = 20})
        .below(proceed, message, 24)
        .pin(proceed, card, ui::LayoutEdgesHorizontal, {.leading = 20, .trailing = 20})
        .height(proceed, 48)
        .below(cancel, proceed, 12)
        .pin(cancel, card, ui::LayoutEdgesHorizontal | ui::LayoutEdgeBottom,
             {.leading = 20, .bottom = 20, .trailing = 20})
        .height(cancel, 48)
        .activate();
    setView(card);
    iconImageView_ = icon;
    titleLabel_ = title;
    messageLabel_ = message;
    continueButton_ = proceed;
    cancelButton_ = cancel;
}

void VLEventPageRedirectionViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    setupUI();
    // The first layout pass sizes the card to the window.
    view()->setNeedsUpdateConstraints();
}

void VLEventPageRedirectionViewController::setupUI() {
    auto card = view();
    card->setBackgroundColor(VLColor::velBrinWhiteColor());
    card->layer()->setCornerRadius(kCornerRadius);
    card->setClipsToBounds(true);
    card->setTranslatesAutoresizingMaskIntoConstraints(false);
    if (auto icon = iconImageView()) {
        icon->setImage(ui::Image::imageNamed("event_redirection_icon"));
    }
    if (auto label = titleLabel()) {
        label->setText(title_);
        label->setTextColor(VLColor::velBrinSlateColor());
        label->setNumberOfLines(0);
        label->setTextAlignment(ui::TextAlignmentCenter);
        label->setFont(VLFont::boldVelbrinFontOfSize(20));
    }
    if (auto label = messageLabel()) {
        label->setText(message_.value_or(""));
        label->setTextColor(VLColor::velBrinSlateColor());
        label->setNumberOfLines(0);
        label->setTextAlignment(ui::TextAlignmentLeft);
        label->setFont(VLFont::velBrinFontOfSize(15));
    }
    if (auto button = continueButton()) {
        VLButton::setButtonType(*button, VLButtonTypeCallToAction);
        button->setTitle(VLString::localized("velbrin_generic_continue"), ui::ControlStateNormal);
        ui::onTap(*button, this, [](VLEventPageRedirectionViewController& self) { self.continueButtonAction(); });
    }
    if (auto button = cancelButton()) {
        VLButton::setButtonType(*button, VLButtonTypeWhiteOutlined);
        button->setTitle(VLString::cancelButtonString(), ui::ControlStateNormal);
        ui::onTap(*button, this, [](VLEventPageRedirectionViewController& self) { self.cancelButtonAction(); });
    }
}

void VLEventPageRedirectionViewController::updateViewConstraints() {
    setupConstraints();
    ui::ViewController::updateViewConstraints();
}

void VLEventPageRedirectionViewController::setupConstraints() {
    auto window = ui::Window::keyWindow();
    // Without a key window the card keeps the width of its layout file.
    const double width = window ? window->bounds().size.width - kSideMargins : 335;
    if (!widthConstraint_) {
        widthConstraint_ = view()->widthAnchor().constraintEqualToConstant(width);
        widthConstraint_->setActive(true);
    } else if (widthConstraint_->constant() != width) {
        widthConstraint_->setConstant(width);
    }
}

void VLEventPageRedirectionViewController::continueButtonAction() {
    if (auto d = delegate()) {
        d->didTapContinueButton();
    }
}

void VLEventPageRedirectionViewController::cancelButtonAction() {
    if (auto d = delegate()) {
        d->didTapCancelButton();
    }
}
