#pragma once
// The views and the presentation of the zero-inventory screen, shared by the newer event page's page and the
// older seats screen's view: the illustration and headline, the get-notified and sell buttons, the spinner
// and the "notification added" block with its remove control. The owner decides when each state shows.

#include "UIKit/Core/Font.h"
#include "UIKit/Core/View.h"

#include <memory>
#include <string>

namespace ui {
class Button;
class ImageView;
class Label;
class LayoutConstraint;
} // namespace ui

// The looks in which the two screens differ.
struct VLZeroInventoryStyle {
    ui::Font noTicketFont;
    ui::Color detailColor;
    ui::Font detailFont;
    long notifyButtonType;
    long sellButtonType;
    std::string ticketImageName;
    bool buttonIdentifiers;
    bool singlePrecisionSpinner;
};

class VLZeroInventoryViews {
public:
    static constexpr double kTicketImageStartTop = 50;
    static constexpr double kNotifiedSlideFrom = 20;
    static inline const std::string kRotationAnimationKey = "rotationAnimation";

    // Makes the subviews inside `host` (the interface file's layout).
    void build(ui::View& host);
    // Styles, images, texts and the illustration's start (the first five steps of set-up).
    void setupUI(const VLZeroInventoryStyle& style);

    void setEventNotified(bool notified);
    // The answer of the owner; `layoutView` is the view whose layout pass animates the notified block.
    void showNotifiedView(bool notified, const std::shared_ptr<ui::View>& layoutView);
    void removeLoadingView();
    void showLoadingView();
    void prepareForShowNotifiedViewAnimation();
    void showNotifiedViewAnimation(const std::shared_ptr<ui::View>& layoutView);
    void animationForTicketImage();
    void hideButtonsAndMessage();
    // The get-notified tap's look: blank title under the spinner.
    void beginCreate();
    // The remove tap's look: both controls hidden, the spinner, the block ready to slide in again.
    void beginDelete();

    std::weak_ptr<ui::ImageView> ticketImage;
    std::weak_ptr<ui::LayoutConstraint> ticketImageTopConstraint;
    std::weak_ptr<ui::Label> noTicketLabel;
    std::weak_ptr<ui::LayoutConstraint> noTicketLabelTopConstraint;
    std::weak_ptr<ui::Label> detailLabel;
    std::weak_ptr<ui::LayoutConstraint> detailLabelTopConstraint;
    std::weak_ptr<ui::Button> notifyButton;
    std::weak_ptr<ui::Button> sellButton;
    std::weak_ptr<ui::ImageView> loadingImage;
    std::weak_ptr<ui::View> notifiedViewContainer;
    std::weak_ptr<ui::ImageView> checkImage;
    std::weak_ptr<ui::LayoutConstraint> checkImageLeadingConstraint;
    std::weak_ptr<ui::Label> notifyLabel;
    std::weak_ptr<ui::LayoutConstraint> notifiedLableLeadingConstraint;
    std::weak_ptr<ui::ImageView> deleteImage;
    std::weak_ptr<ui::Label> removeLabel;
    std::weak_ptr<ui::Button> deleteNotificationButton;

private:
    bool singlePrecisionSpinner_ = false;
};
