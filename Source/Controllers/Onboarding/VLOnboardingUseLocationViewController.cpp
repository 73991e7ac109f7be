#include "Source/Controllers/Onboarding/VLOnboardingUseLocationViewController.h"

#include "Source/Controllers/Onboarding/OnboardingManager.h"

#include "VLLocation/Managers/VLLocationManager.h"
#include "VLLocation/Managers/VLLocationPermissionManager.h"

#include "VLTracking/Models/VLTrackingClient.h"
#include "VLTracking/VLTrackingConstants.h"

#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"

#include "UIKit/Controllers/Screen.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Core/Layer.h"
#include "UIKit/Core/Layout.h"

#include "Foundation/IO/NotificationCenter.h"

namespace {

// One category picture: a white card with its category's title.
std::shared_ptr<ui::View> picture(const std::string& title, const std::string& identifier) {
    auto card = std::make_shared<ui::Label>();
    card->setText(title);
    card->setTextAlignment(ui::TextAlignmentCenter);
    card->setFont(VLFont::boldVelBrinFontOfSize(17));
    card->setTextColor(VLColor::velbrinSlateColor());
    card->setBackgroundColor(ui::Color::whiteColor());
    card->layer()->setCornerRadius(10);
    card->layer()->setMasksToBounds(true);
    card->setAccessibilityIdentifier(identifier);
    return card;
}

} // namespace

ui::Color VLOnboardingUseLocationViewController::backgroundColor() const {
    return VLColor::colorWithHexValue("00A6A0").value_or(ui::Color::whiteColor());
}

std::string VLOnboardingUseLocationViewController::pageTitle() const {
    return VLString::localized("velbrin_onboarding_be_the_first_to_hear_about_events");
}

std::string VLOnboardingUseLocationViewController::subTitle() const {
    return VLString::localized("velbrin_onboarding_start_by_sharing_your_location");
}

std::string VLOnboardingUseLocationViewController::primaryCTATitle() const {
    return VLString::localized("velbrin_onboarding_sounds_good");
}

std::string VLOnboardingUseLocationViewController::secondaryCTATitle() const {
    return VLString::localized("velbrin_generic_maybe_later");
}

void VLOnboardingUseLocationViewController::viewDidLoad() {
    VLOnboardingChildViewController::viewDidLoad();
    auto root = view();
    root->setBackgroundColor(ui::Color::clearColor());
    auto sports = picture(VLString::categorySportsTitle(), "OnboardingSportsPicture");
    auto venues = picture(VLString::categoryVenuesTitle(), "OnboardingVenuesPicture");
    auto concerts = picture(VLString::categoryMusicTitle(), "OnboardingConcertsPicture");
    auto theater = picture(VLString::categoryTheaterTitle(), "OnboardingTheaterPicture");
    const auto centerY = [&](const std::shared_ptr<ui::View>& v) {
        return v->centerYAnchor().constraintEqualToAnchor(root->centerYAnchor(), 0);
    };
    auto sportsY = centerY(sports);
    auto venuesY = centerY(venues);
    auto concertsY = centerY(concerts);
    auto theaterY = centerY(theater);
    ui::Layout layout;
    layout.add(root, {sports, venues, concerts, theater})
        .size(sports, {130, 80})
        .size(venues, {120, 70})
        .size(concerts, {130, 80})
        .size(theater, {120, 70})
        .centerX(sports, root, -80)
        .centerX(venues, root, -70)
        .centerX(concerts, root, 75)
        .centerX(theater, root, 80)
        .add(sportsY)
        .add(venuesY)
        .add(concertsY)
        .add(theaterY);
    layout.activate();
    sportsCenterYConstraint_ = sportsY;
    venuesCenterYConstraint_ = venuesY;
    concertsCenterYConstraint_ = concertsY;
    theaterCenterYConstraint_ = theaterY;

    ns::NotificationCenter::defaultCenter()->addObserver(
        selfAs<VLOnboardingUseLocationViewController>(),
        &VLOnboardingUseLocationViewController::locationAuthorizationStatusChange,
        VLLocationAuthorizationStatusChangeNotification);
}

void VLOnboardingUseLocationViewController::viewWillAppear(bool animated) {
    VLOnboardingChildViewController::viewWillAppear(animated);
    setupViews();
}

void VLOnboardingUseLocationViewController::viewDidAppear(bool animated) {
    VLOnboardingChildViewController::viewDidAppear(animated);
    animateBounce();
}

std::array<ui::LayoutConstraintPtr, 4> VLOnboardingUseLocationViewController::constraints() const {
    return {sportsCenterYConstraint(), venuesCenterYConstraint(), concertsCenterYConstraint(),
            theaterCenterYConstraint()};
}

void VLOnboardingUseLocationViewController::setupViews() {
    // Each picture starts below its resting place by the page's height.
    const double height = view()->frame().size.height;
    const auto all = constraints();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i]) {
            all[i]->setConstant(height - kTallRest[i]);
        }
    }
    view()->layoutIfNeeded();
}

void VLOnboardingUseLocationViewController::animateBounce() {
    const bool shortScreen = ui::Screen::mainScreen()->bounds().size.height < kShortScreenHeight;
    const auto& rest = shortScreen ? kShortRest : kTallRest;
    const auto all = constraints();
    std::weak_ptr<ui::View> weakView = view();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const double step = static_cast<double>(i + 1);
        if (all[i]) {
            all[i]->setConstant(rest[i]);
        }
        ui::View::animateWithDuration(0.5 * step, 0.65 + 0.1 * step, 0.85, 0.95, ui::ViewAnimationOptionCurveEaseOut,
                                      [weakView] {
                                          if (auto v = weakView.lock()) {
                                              v->layoutIfNeeded();
                                          }
                                      });
    }
}

void VLOnboardingUseLocationViewController::primaryCTASelector() {
    trackClick("Allow Location Services");
    std::weak_ptr<VLOnboardingUseLocationViewController> weakSelf = selfAs<VLOnboardingUseLocationViewController>();
    VLLocationPermissionManager::sharedInstance()->hardAskForLocationWithMessage(
        VLString::localized("velbrin_location_show_events_near_you"), selfAs<ui::ViewController>(), [weakSelf](bool) {
            VLLocationManager::sharedInstance()->getUserLocation([weakSelf](const auto& location) {
                if (!location) {
                    return; // the page stays; "not now" still moves on
                }
                VLLocationManager::setChosenLocation(location);
                if (auto self = weakSelf.lock()) {
                    self->goNext();
                }
            });
        });
}

void VLOnboardingUseLocationViewController::secondaryCTASelector() {
    goNext();
    trackClick("Disallow Location Services");
}

void VLOnboardingUseLocationViewController::goNext() {
    ns::NotificationCenter::defaultCenter()->removeObserver(this);
    goNextStage(OnboardingManager::getNextControllerOfCurrent(*this));
    VLTrackingClient::sharedClient()->queueImpressionByKey(
        std::string(), ns::Value::object({{kTrackingProp61, "View Pushed"}, {kTrackingEVar11, "Notifications"}}));
}

void VLOnboardingUseLocationViewController::locationAuthorizationStatusChange(const ns::Notification& notification) {
    const long long status = notification.userInfo()["status"].integerValue();
    if (status == 0) {
        return;
    }
    trackClick(status == 2 ? "click: Disable GPS" : "click: Enable GPS", std::string("System permission"));
}
