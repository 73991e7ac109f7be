#include "Source/Controllers/EventPage2/SocialPresence/VLSocialPresenceView.h"

#include "Source/Controllers/EventPage2/SocialPresence/VLSocialPresenceTracking.h"

#include "VLCore/Models/VLEvent.h"
#include "VLCore/User/VLUser.h"

#include "VLUtilities/Core/VLDictionary.h"
#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"

#include "UIKit/Controllers/TapGestureRecognizer.h"
#include "UIKit/Core/AttributedString.h"
#include "UIKit/Core/BezierPath.h"
#include "UIKit/Core/Image.h"

#include "Foundation/Core/Format.h"
#include "Foundation/IO/UserDefaults.h"

#include <algorithm>
#include <limits>

namespace {

constexpr double kToolTipHeight = 36;
constexpr double kToolTipMaxWidth = 175;

std::string reportKind(bool facebookUser, long total, const char* withFriends) {
    if (!facebookUser) {
        return "No FB";
    }
    return total > 0 ? withFriends : "No Friends";
}

} // namespace

VLSocialPresenceView::VLSocialPresenceView(const ui::Rect& frame) : ui::View(frame) {
    setupUI();
}

// The tooltip's pending dismissal holds the tooltip; it goes with its bubble.
VLSocialPresenceView::~VLSocialPresenceView() {
    if (toolTipView_) {
        toolTipView_->cancelDismissTimer();
    }
}

std::shared_ptr<VLSocialPresenceView> VLSocialPresenceView::initWithFrame(const ui::Rect& frame) {
    return std::make_shared<VLSocialPresenceView>(frame);
}

void VLSocialPresenceView::setupUI() {
    auto image = ui::Image::imageNamed("social-presence-empty");
    socialPresenceIcon_ = std::make_shared<ui::ImageView>(image);
    const ui::Size size = image ? image->size() : ui::Size{40, 40};
    socialPresenceIcon_->setFrame({0, 0, size.width, size.height});
    socialPresenceIcon_->setAccessibilityIdentifier("SocialPresenceIcon");
    addSubview(socialPresenceIcon_);
    layer()->setShadowColor(ui::Color::blackColor());
    layer()->setShadowOffset({0, -3});
    layer()->setShadowOpacity(0.15);
    layer()->setShadowPath(ui::BezierPath::bezierPathWithOvalInRect({0, 5, size.width, size.height}));
    setAccessibilityIdentifier("SocialPresenceView");
}

// The tap target needs the view owned, which it isn't in the constructor.
void VLSocialPresenceView::didMoveToSuperview() {
    if (tapWired_) {
        return;
    }
    tapWired_ = true;
    auto tap = std::make_shared<ui::TapGestureRecognizer>();
    std::weak_ptr<ns::Object> weak = weakSelf();
    tap->addTarget([weak](ui::GestureRecognizer&) {
        if (auto self = std::dynamic_pointer_cast<VLSocialPresenceView>(weak.lock())) {
            self->onTapBubbleViews();
        }
    });
    addGestureRecognizer(tap);
}

void VLSocialPresenceView::setCountsDictionary(const ns::Value& counts) {
    countsDictionary_ = counts;
    interestedCount_ = static_cast<long>(VLDictionary::integerValueForKeyPath(counts, "interested"));
    totalCount_ = static_cast<long>(VLDictionary::integerValueForKeyPath(counts, "total"));
    goingCount_ = static_cast<long>(VLDictionary::integerValueForKeyPath(counts, "going"));
}

void VLSocialPresenceView::animateRollingToPoint(ui::Point point) {
    std::weak_ptr<ns::Object> weak = weakSelf();
    const ui::Rect target{point.x, point.y, frame().size.width, frame().size.height};
    ui::View::animateWithDuration(
        0.6, 0, 0, 0, ui::ViewAnimationOptionBeginFromCurrentState,
        [weak, target] {
            if (auto self = std::dynamic_pointer_cast<VLSocialPresenceView>(weak.lock())) {
                self->setFrame(target);
            }
        },
        [weak](bool) {
            if (auto self = std::dynamic_pointer_cast<VLSocialPresenceView>(weak.lock())) {
                if (self->totalCount_ > 0) {
                    self->animateBadgeViews();
                }
                self->trackPageLoad();
            }
        });
}

void VLSocialPresenceView::animateBadgeViews() {
    if (auto parent = superview()) {
        parent->bringSubviewToFront(selfAs<ui::View>());
    }
    if (badgeLabel_) {
        badgeLabel_->removeFromSuperview();
    }
    badgeLabel_ = std::make_shared<ui::Label>();
    badgeLabel_->setTextAlignment(ui::TextAlignmentCenter);
    badgeLabel_->setNumberOfLines(1);
    badgeLabel_->setText(std::to_string(totalCount_));
    badgeLabel_->setFont(ui::Font::boldSystemFontOfSize(12));
    badgeLabel_->setTextColor(ui::Color::whiteColor());
    badgeLabel_->setBackgroundColor(VLColor::velBrinPinkColor());
    badgeLabel_->setClipsToBounds(true);
    badgeLabel_->setAccessibilityIdentifier("SocialPresenceBadge");
    const double fitting = badgeLabel_->sizeThatFits({std::numeric_limits<double>::max(), 20}).width;
    const double width = std::max(fitting + 5, 20.0);
    // Across the bubble's top right edge; a wider number grows to the right.
    badgeLabel_->setFrame({frame().size.width - 7, -2, width, 20});
    badgeLabel_->layer()->setCornerRadius(10);
    addSubview(badgeLabel_);
    badgeLabel_->setTransform(ui::AffineTransform::makeScale(0.1, 0.1));
    std::weak_ptr<ns::Object> weak = weakSelf();
    ui::View::animateWithDuration(
        0.4, 0, 0.5, 5, ui::ViewAnimationOptionAllowUserInteraction,
        [weak] {
            if (auto self = std::dynamic_pointer_cast<VLSocialPresenceView>(weak.lock())) {
                self->badgeLabel_->setTransform(ui::AffineTransform::identity());
            }
        },
        [weak](bool) {
            if (auto self = std::dynamic_pointer_cast<VLSocialPresenceView>(weak.lock())) {
                self->showToolTipIfFirstTime();
            }
        });
}

std::string VLSocialPresenceView::toolTipKey() const {
    return VLSocialPresenceToolTipHasShownKey + (event_ ? event_->eventId().value_or("") : std::string());
}

void VLSocialPresenceView::showToolTipIfFirstTime() {
    auto defaults = ns::UserDefaults::standardUserDefaults();
    const std::string key = toolTipKey();
    if (defaults->boolForKey(key)) {
        return;
    }
    defaults->setBool(true, key);
    setupToolTip();
    trackTooltipLoad();
}

ui::Size VLSocialPresenceView::toolTipContentSize(const ui::AttributedString& text) {
    // Large but finite: the text engine measures in integer units.
    constexpr double unbounded = 100000;
    const ui::Rect single = text.boundingRectWithSize({unbounded, kToolTipHeight});
    if (single.size.width > kToolTipMaxWidth) {
        const ui::Rect wrapped = text.boundingRectWithSize({kToolTipMaxWidth, unbounded});
        return {kToolTipMaxWidth, wrapped.size.height};
    }
    return {single.size.width, kToolTipHeight};
}

void VLSocialPresenceView::setupToolTip() {
    const std::string message = ns::localizedFormat(VLString::localized("velbrin_social_presence_tool_tip_message"),
                                                    ns::Value(static_cast<long long>(totalCount_)));
    const ui::AttributedString text(
        message, {.font = VLFont::mediumVelbrinFontOfSize(15), .foregroundColor = ui::Color::whiteColor()});
    toolTipView_ = VLToolTip::withAttributedString(text, selfAs<ui::View>(), ui::EdgeInsets{10, 15, 10, 10},
                                                   ui::EdgeInsets{0, 0, 0, 0});
    toolTipView_->dismissInTimeInterval(3, true);
    toolTipView_->setClipsToBounds(true);
    toolTipView_->setColor(VLColor::velbrinPinkColor());
    toolTipView_->setCornerRadius(5);
    toolTipView_->setArrowHeight(7);
    toolTipView_->setArrowDirection(VLToolTipArrowDirectionLeft);
    toolTipView_->setAccessibilityIdentifier("SocialPresenceToolTip");
    const ui::Size size = toolTipContentSize(text);
    if (const auto& content = toolTipView_->contentView()) {
        content->setFrame({0, 0, size.width, size.height});
    }
    const ui::Rect badge = badgeLabel_ ? badgeLabel_->frame() : ui::Rect::zero();
    toolTipView_->presentFromPoint({badge.origin.x + badge.size.width + 10, 5}, selfAs<ui::View>());
}

void VLSocialPresenceView::onTapBubbleViews() {
    if (auto d = delegate()) {
        d->onTapSocialPresenceViews();
    }
    trackClickIcon();
}

void VLSocialPresenceView::trackPageLoad() {
    const bool facebookUser = VLUser::currentUser()->isFacebookUser();
    const std::string kind = reportKind(facebookUser, totalCount_, "with Friends");
    std::string text = "Page View: Event Page SP " + kind;
    if (kind == "with Friends") {
        text = ns::format("Page View: Event Page SP with Friends badge %li, going %li, interested %li", totalCount_,
                          goingCount_, interestedCount_);
    }
    VLSocialPresenceTracking::track(event_, text, "Event Page SP " + kind);
}

void VLSocialPresenceView::trackTooltipLoad() {
    VLSocialPresenceTracking::track(
        event_,
        ns::format("Page View: Event Page SP with Friends Tooltip badge %li, going %li, interested %li", totalCount_,
                   goingCount_, interestedCount_),
        "Event Page SP with Friends");
}

void VLSocialPresenceView::trackClickIcon() {
    const bool facebookUser = VLUser::currentUser()->isFacebookUser();
    const std::string kind = reportKind(facebookUser, totalCount_, "with Friends");
    VLSocialPresenceTracking::track(event_, facebookUser ? "Click: Event Page SP Icon" : "Click: Event Page SP No FB",
                                    "Event Page SP " + kind);
}
