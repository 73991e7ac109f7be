#pragma once
// The event page's own header (the navigation bar is hidden on the page): event title and date, a back or
// close button and the event info button with an optional badge dot.

#include "Source/Controllers/EventPage2/VLServiceProvider.h"

#include "UIKit/Controllers/ViewController.h"

#include <memory>
#include <string>

namespace ui {
class Button;
class Label;
} // namespace ui

class VLEventPageHeaderServiceProvider : public virtual VLServiceProvider {
public:
    virtual void eventPageBackButtonPressed(const std::shared_ptr<ui::Button>& sender) = 0;
    virtual void eventPageInfoButtonPressed(const std::shared_ptr<ui::Button>& sender) = 0;
};

class VLEventPageHeaderViewController : public ui::ViewController, public VLServiceable {
public:
    static constexpr double kHeaderHeight = 64;
    static constexpr double kDotSize = 12;

    [[nodiscard]] std::string className() const override { return "VLEventPageHeaderViewController"; }
    void loadView() override;
    void viewDidLoad() override;

    void backButtonPressed(const std::shared_ptr<ui::Button>& sender);
    void infoButtonPressed(const std::shared_ptr<ui::Button>& sender);
    [[nodiscard]] bool useCloseButton() const { return useCloseButton_; }
    void setUseCloseButton(bool useCloseButton);
    void showInfoButton(bool show);
    void addDot();
    void removeDot();

    [[nodiscard]] std::shared_ptr<ui::Label> titleLabel() const { return titleLabel_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::Label> dateLabel() const { return dateLabel_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::Button> backButton() const { return backButton_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::Button> infoButton() const { return infoButton_.lock(); }
    [[nodiscard]] const std::shared_ptr<ui::View>& dot() const { return dot_; }

private:
    bool useCloseButton_ = false;
    std::weak_ptr<ui::Label> titleLabel_;
    std::weak_ptr<ui::Label> dateLabel_;
    std::weak_ptr<ui::Button> backButton_;
    std::weak_ptr<ui::Button> infoButton_;
    std::shared_ptr<ui::View> dot_;
};
