#pragma once
// The pop-up content that offers to continue on the web site: an icon, a title, an optional message, and
// Continue and Cancel buttons that go to the delegate. `url` and `eventID` are read back by the delegate.

#include "UIKit/Controllers/ViewController.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {
class Button;
class ImageView;
class Label;
} // namespace ui

class VLEventPageRedirectionViewControllerDelegate {
public:
    virtual ~VLEventPageRedirectionViewControllerDelegate() = default;
    virtual void didTapContinueButton() = 0;
    virtual void didTapCancelButton() = 0;
};

class VLEventPageRedirectionViewController : public ui::ViewController {
public:
    [[nodiscard]] static std::shared_ptr<VLEventPageRedirectionViewController>
    viewControllerWithDelegate(const std::shared_ptr<VLEventPageRedirectionViewControllerDelegate>& delegate,
                               std::string title, std::optional<std::string> message, std::optional<std::string> url);
    [[nodiscard]] std::string className() const override { return "VLEventPageRedirectionViewController"; }

    void viewDidLoad() override;

    [[nodiscard]] std::shared_ptr<VLEventPageRedirectionViewControllerDelegate> delegate() const {
        return delegate_.lock();
    }
    [[nodiscard]] const std::string& titleText() const { return title_; }
    [[nodiscard]] const std::optional<std::string>& message() const { return message_; }
    [[nodiscard]] const std::optional<std::string>& url() const { return url_; }
    [[nodiscard]] const std::string& eventID() const { return eventID_; }
    void setEventID(std::string eventID) { eventID_ = std::move(eventID); }

private:
    std::weak_ptr<VLEventPageRedirectionViewControllerDelegate> delegate_;
    std::string title_;
    std::optional<std::string> message_;
    std::optional<std::string> url_;
    std::string eventID_;
};
