#include "Source/Controllers/EventPage2/SocialPresence/VLSocialPresenceViews.h"

#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/UI/VLButton.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"

#include "UIKit/Controls/Bindings.h"
#include "UIKit/Controls/ImageView.h"
#include "UIKit/Core/Layer.h"
#include "UIKit/Core/Layout.h"

#include <algorithm>
#include <functional>
#include <limits>

namespace {

constexpr double kButtonHeight = 44;
constexpr double kAvatarSize = 40;

std::shared_ptr<ui::Label> wrappingLabel(const std::string& text, const ui::Font& font, std::string_view identifier) {
    auto label = std::make_shared<ui::Label>();
    label->setText(text);
    label->setFont(font);
    label->setTextColor(VLColor::velbrinSlateColor());
    label->setNumberOfLines(0);
    label->setLineBreakMode(ui::LineBreakByWordWrapping);
    label->setTextAlignment(ui::TextAlignmentCenter);
    label->setAccessibilityIdentifier(identifier);
    return label;
}

std::shared_ptr<ui::Button> promptButton(long style, std::string_view key, std::string_view identifier) {
    auto button = ui::Button::buttonWithType(ui::ButtonTypeCustom);
    VLButton::setButtonType(*button, style);
    button->setTitle(VLString::localized(key), ui::ControlStateNormal);
    button->setAccessibilityIdentifier(identifier);
    return button;
}

double textHeight(const ui::Label& label, double width) {
    return label.sizeThatFits({width, std::numeric_limits<double>::max()}).height;
}

// A steady accent per name, so a friend keeps the same colour on every load.
ui::Color accentForName(const std::string& name) {
    static const ui::Color palette[] = {VLColor::velbrinPinkColor(), VLColor::velbrinSteelColor(),
                                        VLColor::velbrinSlateColor(), VLColor::velbrinGray50Color()};
    return palette[std::hash<std::string>{}(name) % std::size(palette)];
}

} // namespace

// ---- Friend row ----------------------------------------------------------------------------------------

VLSocialPresenceFriendsCollectionViewCell::VLSocialPresenceFriendsCollectionViewCell() {
    build();
}

VLSocialPresenceFriendsCollectionViewCell::VLSocialPresenceFriendsCollectionViewCell(const ui::Rect& frame)
    : ui::CollectionViewCell(frame) {
    build();
}

void VLSocialPresenceFriendsCollectionViewCell::build() {
    contentArea_ = std::make_shared<ui::View>();
    avatar_ = std::make_shared<ui::ImageView>();
    avatar_->layer()->setCornerRadius(kAvatarSize / 2);
    avatar_->setClipsToBounds(true);
    initialsLabel_ = std::make_shared<ui::Label>();
    initialsLabel_->setFont(VLFont::boldVelbrinFontOfSize(15));
    initialsLabel_->setTextColor(ui::Color::whiteColor());
    initialsLabel_->setTextAlignment(ui::TextAlignmentCenter);
    initialsLabel_->setAccessibilityIdentifier("FriendInitialsLabel");
    nameLabel_ = std::make_shared<ui::Label>();
    nameLabel_->setFont(VLFont::mediumVelbrinFontOfSize(16));
    nameLabel_->setTextColor(VLColor::velbrinSlateColor());
    nameLabel_->setNumberOfLines(0);
    nameLabel_->setAccessibilityIdentifier("FriendNameLabel");
    auto content = contentView();
    ui::Layout()
        .add(content, {contentArea_})
        .pin(contentArea_, content)
        .add(contentArea_, {avatar_, nameLabel_})
        .add(avatar_, {initialsLabel_})
        .pin(initialsLabel_, avatar_)
        .size(avatar_, {kAvatarSize, kAvatarSize})
        .centerY(avatar_, contentArea_)
        .pin(avatar_, contentArea_, ui::LayoutEdgeLeading, {.leading = 20})
        .after(nameLabel_, avatar_, 15)
        .pin(nameLabel_, contentArea_, ui::LayoutEdgeTrailing, {.trailing = 20})
        .centerY(nameLabel_, contentArea_)
        .activate();
}

void VLSocialPresenceFriendsCollectionViewCell::setupData(const VLFriendPtr& person) {
    if (!person) {
        nameLabel_->setText("");
        initialsLabel_->setText("");
        avatar_->setHidden(true);
        return;
    }
    avatar_->setHidden(false);
    nameLabel_->setText(person->fullName());
    // Pictures are not fetched by this row; the initials stand in for every friend.
    initialsLabel_->setText(person->userAbbreviation());
    avatar_->setBackgroundColor(accentForName(person->fullName()));
}

double VLSocialPresenceFriendsCollectionViewCell::heightForContent(const std::string& fullName) {
    static const auto sizing = std::make_shared<ui::Label>();
    sizing->setFont(VLFont::mediumVelbrinFontOfSize(16));
    sizing->setNumberOfLines(0);
    sizing->setText(fullName);
    // The row is sized for a phone's width less the avatar and margins.
    return std::max(60.0, textHeight(*sizing, 280) + 30);
}

// ---- Share prompt --------------------------------------------------------------------------------------

VLSocialPresenceShareView::VLSocialPresenceShareView() {
    setBackgroundColor(ui::Color::whiteColor());
    setAccessibilityIdentifier("VLSocialPresenceShareView");
    messageLabel_ = wrappingLabel(VLString::localized("velbrin_social_presence_share_message"),
                                  VLFont::mediumVelbrinFontOfSize(16), "SocialPresenceShareMessage");
    shareButton_ = promptButton(1, "velbrin_social_presence_share_button", "SocialPresenceShareButton");
    ui::Layout()
        .add(*this, {messageLabel_, shareButton_})
        .pin(messageLabel_, *this, ui::LayoutEdgeTop | ui::LayoutEdgesHorizontal,
             {.top = 40, .leading = 20, .trailing = 20})
        .below(shareButton_, messageLabel_, 30)
        .pin(shareButton_, *this, ui::LayoutEdgesHorizontal, {.leading = 20, .trailing = 20})
        .height(shareButton_, kButtonHeight)
        .activate();
}

std::shared_ptr<VLSocialPresenceShareView> VLSocialPresenceShareView::nibInstance() {
    return std::make_shared<VLSocialPresenceShareView>();
}

void VLSocialPresenceShareView::didMoveToSuperview() {
    if (wired_) {
        return;
    }
    wired_ = true;
    ui::onTap(*shareButton_, this, [](VLSocialPresenceShareView& self) {
        if (auto d = self.delegate_.lock()) {
            d->shareButtonClicked();
        }
    });
}

double VLSocialPresenceShareView::heightForContentWithBottomInset(double inset, double width) {
    static const auto shared = std::make_shared<VLSocialPresenceShareView>();
    return textHeight(*shared->messageLabel_, std::max(0.0, width - 40)) + 110 + std::max(inset, 20.0) + kButtonHeight;
}

void VLSocialPresenceShareView::updateMessageLabel() {
    messageLabel_->setPreferredMaxLayoutWidth(std::max(0.0, bounds().size.width - 40));
    messageLabel_->invalidateIntrinsicContentSize();
}

// ---- Connect prompt ------------------------------------------------------------------------------------

VLSocialPresenceConnectFaceBookView::VLSocialPresenceConnectFaceBookView() {
    setBackgroundColor(ui::Color::whiteColor());
    setAccessibilityIdentifier("VLSocialPresenceConnectFaceBookView");
    titleLabel_ = wrappingLabel(VLString::localized("velbrin_social_presence_connect_title"),
                                VLFont::mediumVelbrinFontOfSize(16), "SocialPresenceConnectTitle");
    connectButton_ = promptButton(1, "velbrin_social_presence_connect_button", "SocialPresenceConnectButton");
    laterButton_ = promptButton(4, "velbrin_social_presence_later_button", "SocialPresenceLaterButton");
    ui::Layout()
        .add(*this, {titleLabel_, connectButton_, laterButton_})
        .pin(titleLabel_, *this, ui::LayoutEdgeTop, {.top = 40})
        .centerX(titleLabel_, *this)
        .width(titleLabel_, 250)
        .below(connectButton_, titleLabel_, 30)
        .pin(connectButton_, *this, ui::LayoutEdgesHorizontal, {.leading = 20, .trailing = 20})
        .height(connectButton_, kButtonHeight)
        .below(laterButton_, connectButton_, 10)
        .pin(laterButton_, *this, ui::LayoutEdgesHorizontal, {.leading = 20, .trailing = 20})
        .height(laterButton_, kButtonHeight)
        .activate();
}

std::shared_ptr<VLSocialPresenceConnectFaceBookView> VLSocialPresenceConnectFaceBookView::nibInstance() {
    return std::make_shared<VLSocialPresenceConnectFaceBookView>();
}

void VLSocialPresenceConnectFaceBookView::didMoveToSuperview() {
    if (wired_) {
        return;
    }
    wired_ = true;
    ui::onTap(*connectButton_, this, [](VLSocialPresenceConnectFaceBookView& self) {
        if (auto d = self.delegate_.lock()) {
            d->fbButtonClicked();
        }
    });
    ui::onTap(*laterButton_, this, [](VLSocialPresenceConnectFaceBookView& self) {
        if (auto d = self.delegate_.lock()) {
            d->laterButtonClicked();
        }
    });
}

double VLSocialPresenceConnectFaceBookView::heightForContentWithBottomInset(double inset) {
    static const auto shared = std::make_shared<VLSocialPresenceConnectFaceBookView>();
    return textHeight(*shared->titleLabel_, 250) + 110 + inset + 2 * kButtonHeight;
}
