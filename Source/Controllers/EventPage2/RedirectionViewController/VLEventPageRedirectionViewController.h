#pragma once
// A small card saying that what the user looks for continues on the web site, with continue and cancel.
// Pure presentation: it shows a title, an optional message and an icon, keeps the address it was made with
// and reports the two taps to its delegate, which opens the address or closes the card.

#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Controls/Button.h"
#include "UIKit/Controls/ImageView.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Core/LayoutConstraint.h"

#include <memory>
#include <optional>
#include <string>

class VLEventPageRedirectionViewControllerDelegate {
public:
    virtual ~VLEventPageRedirectionViewControllerDelegate() = default;
    virtual void didTapContinueButton() = 0;
    virtual void didTapCancelButton() = 0;
};

class VLEventPageRedirectionViewController : public ui::ViewController {
public:
    static constexpr double kCornerRadius = 10;
    static constexpr double kSideMargins = 40;

    [[nodiscard]] static std::shared_ptr<VLEventPageRedirectionViewController>
    viewControllerWithDelegate(const std::shared_ptr<VLEventPageRedirectionViewControllerDelegate>& delegate,
                               std::string title, std::optional<std::string> message, std::optional<std::string> url);

    [[nodiscard]] std::string className() const override { return "VLEventPageRedirectionViewController"; }
    void loadView() override;
    void viewDidLoad() override;
    void updateViewConstraints() override;
    void setupUI();
    void setupConstraints();
    void continueButtonAction();
    void cancelButtonAction();

    // The card's title (in place of the controller's own).
    [[nodiscard]] const std::string& cardTitle() const { return title_; }
    [[nodiscard]] const std::optional<std::string>& message() const { return message_; }
    [[nodiscard]] const std::optional<std::string>& url() const { return url_; }
    [[nodiscard]] const std::optional<std::string>& eventID() const { return eventID_; }
    void setEventID(std::optional<std::string> eventID) { eventID_ = std::move(eventID); }
    [[nodiscard]] std::shared_ptr<VLEventPageRedirectionViewControllerDelegate> delegate() const {
        return delegate_.lock();
    }
    [[nodiscard]] std::shared_ptr<ui::ImageView> iconImageView() const { return iconImageView_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::Label> titleLabel() const { return titleLabel_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::Label> messageLabel() const { return messageLabel_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::Button> continueButton() const { return continueButton_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::Button> cancelButton() const { return cancelButton_.lock(); }

private:
    std::string title_;
    std::optional<std::string> message_;
    std::optional<std::string> url_;
    std::optional<std::string> eventID_;
    std::weak_ptr<VLEventPageRedirectionViewControllerDelegate> delegate_;
    std::weak_ptr<ui::ImageView> iconImageView_;
    std::weak_ptr<ui::Label> titleLabel_;
    std::weak_ptr<ui::Label> messageLabel_;
    std::weak_ptr<ui::Button> continueButton_;
    std::weak_ptr<ui::Button> cancelButton_;
    ui::LayoutConstraintPtr widthConstraint_;
};
