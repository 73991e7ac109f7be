#pragma once
// The friends sheet's parts: the row of one friend, the share prompt (a linked user without friends), the
// connect prompt (a user who has not linked the social network) and the section header that holds them.

#include "Source/Controllers/EventPage2/SocialPresence/VLFriend.h"

#include "UIKit/Controls/Button.h"
#include "UIKit/Controls/CollectionReusableView.h"
#include "UIKit/Controls/CollectionViewCell.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Core/View.h"

#include <memory>
#include <string>

class VLSocialPresenceFriendsCollectionViewCell : public ui::CollectionViewCell {
public:
    inline static const std::string cellIdentifier = "VLSocialPresenceFriendsCollectionViewCell";
    VLSocialPresenceFriendsCollectionViewCell();
    explicit VLSocialPresenceFriendsCollectionViewCell(const ui::Rect& frame);
    [[nodiscard]] std::string className() const override { return "VLSocialPresenceFriendsCollectionViewCell"; }

    // The friend's name and picture, or without a picture the initials over a colour taken from the name.
    void setupData(const VLFriendPtr& person);
    [[nodiscard]] static double heightForContent(const std::string& fullName);

    [[nodiscard]] const std::shared_ptr<ui::View>& contentArea() const { return contentArea_; }
    [[nodiscard]] const std::shared_ptr<ui::Label>& nameLabel() const { return nameLabel_; }
    [[nodiscard]] const std::shared_ptr<ui::Label>& initialsLabel() const { return initialsLabel_; }

private:
    void build();
    std::shared_ptr<ui::View> contentArea_;
    std::shared_ptr<ui::Label> nameLabel_;
    std::shared_ptr<ui::Label> initialsLabel_;
    std::shared_ptr<ui::View> avatar_;
};

class VLSocialPresenceShareViewDelegate {
public:
    virtual ~VLSocialPresenceShareViewDelegate() = default;
    virtual void shareButtonClicked() {}
};

class VLSocialPresenceShareView : public ui::View {
public:
    VLSocialPresenceShareView();
    [[nodiscard]] std::string className() const override { return "VLSocialPresenceShareView"; }
    [[nodiscard]] static std::shared_ptr<VLSocialPresenceShareView> nibInstance();
    // The message at the width, plus 110, plus the inset (at least 20), plus the button.
    [[nodiscard]] static double heightForContentWithBottomInset(double inset, double width);
    void updateMessageLabel();
    void setDelegate(std::weak_ptr<VLSocialPresenceShareViewDelegate> d) { delegate_ = std::move(d); }
    [[nodiscard]] const std::shared_ptr<ui::Label>& messageLabel() const { return messageLabel_; }
    [[nodiscard]] const std::shared_ptr<ui::Button>& shareButton() const { return shareButton_; }

private:
    std::shared_ptr<ui::Label> messageLabel_;
    std::shared_ptr<ui::Button> shareButton_;
    std::weak_ptr<VLSocialPresenceShareViewDelegate> delegate_;
    bool wired_ = false;

protected:
    void didMoveToSuperview() override;
};

class VLSocialPresenceConnectFaceBookViewDelegate {
public:
    virtual ~VLSocialPresenceConnectFaceBookViewDelegate() = default;
    virtual void fbButtonClicked() {}
    virtual void laterButtonClicked() {}
};

class VLSocialPresenceConnectFaceBookView : public ui::View {
public:
    VLSocialPresenceConnectFaceBookView();
    [[nodiscard]] std::string className() const override { return "VLSocialPresenceConnectFaceBookView"; }
    [[nodiscard]] static std::shared_ptr<VLSocialPresenceConnectFaceBookView> nibInstance();
    // The title at width 250, plus 110, plus the inset, plus both buttons.
    [[nodiscard]] static double heightForContentWithBottomInset(double inset);
    void setDelegate(std::weak_ptr<VLSocialPresenceConnectFaceBookViewDelegate> d) { delegate_ = std::move(d); }
    [[nodiscard]] const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }

private:
    std::shared_ptr<ui::Label> titleLabel_;
    std::shared_ptr<ui::Button> connectButton_;
    std::shared_ptr<ui::Button> laterButton_;
    std::weak_ptr<VLSocialPresenceConnectFaceBookViewDelegate> delegate_;
    bool wired_ = false;

protected:
    void didMoveToSuperview() override;
};

class VLSocialPresenceSectionCollectionReusableView : public ui::CollectionReusableView {
public:
    VLSocialPresenceSectionCollectionReusableView() = default;
    explicit VLSocialPresenceSectionCollectionReusableView(const ui::Rect& frame) : ui::CollectionReusableView(frame) {}
    [[nodiscard]] std::string className() const override { return "VLSocialPresenceSectionCollectionReusableView"; }
};
