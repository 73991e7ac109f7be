#include "VLSeatMap/Views/VLPerspectiveView.h"

#include "VLSeatMap/Controllers/VLSeatViewContainerViewController.h"
#include "VLSeatMap/VLSeatMapImageUtilities.h"
#include "VLSeatMap/VLSeatViewResources.h"

#include "VLTracking/Models/VLTrackingClient.h"
#include "VLTracking/VLTrackingConstants.h"

#include "VLCore/Models/VLEvent.h"
#include "VLCore/Models/VLTicket.h"
#include "VLCore/Models/VLVenue.h"
#include "VLCore/Models/VLVenueConfiguration.h"

#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"

#include "Foundation/Core/Format.h"
#include "Foundation/IO/NotificationCenter.h"
#include "UIKit/Controllers/Screen.h"
#include "UIKit/Controllers/TapGestureRecognizer.h"
#include "UIKit/Controllers/Touch.h"
#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Controls/ActivityIndicatorView.h"
#include "UIKit/Controls/Bindings.h"
#include "UIKit/Controls/Button.h"
#include "UIKit/Controls/ImageView.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Core/Layer.h"

#include <numbers>

namespace {

constexpr double kDefaultGrownHeight = 180;
constexpr double kBorderWidth = 2;
constexpr double kAnimationDuration = 0.2;

std::shared_ptr<ns::Object> asObject(const std::shared_ptr<ui::View>& view) {
    return view;
}

} // namespace

VLPerspectiveView::VLPerspectiveView() : ui::View(ui::Rect{0, 0, 500, 271}) {}

VLPerspectiveView::~VLPerspectiveView() {
    if (generatingOrientation_) {
        ui::Device::currentDevice()->endGeneratingDeviceOrientationNotifications();
    }
    ns::NotificationCenter::defaultCenter()->removeObserver(this);
}

double VLPerspectiveView::heightForWidth(double width, bool withBorder) {
    const double k = withBorder ? kBorderWidth : 0;
    const auto medium = mediumViewFromSectionImageSize();
    return (width - k) * (medium.height / medium.width) + k;
}

// MARK: Interface file

void VLPerspectiveView::registerInterfaceFile() {
    ui::Nib::registerClass<VLPerspectiveView>([](VLPerspectiveView& view) {
        const ui::Rect bounds = view.bounds();
        const unsigned long fill = ui::ViewAutoresizingFlexibleWidth | ui::ViewAutoresizingFlexibleHeight;
        view.setBackgroundColor(ui::Color::clearColor());

        auto outline = std::make_shared<ui::View>(bounds);
        outline->setAutoresizingMask(fill);
        outline->setBackgroundColor(VLColor::velbrinSlateColor());
        outline->setAccessibilityIdentifier("VFSOutlineContainer");

        auto sight = std::make_shared<ui::ImageView>(bounds);
        sight->setAutoresizingMask(fill);
        sight->setContentMode(ui::ViewContentModeScaleAspectFill);
        sight->setClipsToBounds(true);
        sight->setAccessibilityIdentifier("VFSImageView");

        auto shade = std::make_shared<ui::View>(ui::Rect{0, bounds.size.height - 34, bounds.size.width, 34});
        shade->setAutoresizingMask(ui::ViewAutoresizingFlexibleWidth | ui::ViewAutoresizingFlexibleTopMargin);
        shade->setBackgroundColor(ui::Color::blackColor().colorWithAlphaComponent(0.45));
        shade->setUserInteractionEnabled(false);

        auto name = std::make_shared<ui::Label>(ui::Rect{10, bounds.size.height - 30, bounds.size.width - 70, 26});
        name->setAutoresizingMask(ui::ViewAutoresizingFlexibleWidth | ui::ViewAutoresizingFlexibleTopMargin);
        name->setFont(VLFont::mediumVelbrinFontOfSize(15));
        name->setTextColor(ui::Color::whiteColor());
        name->setAccessibilityIdentifier("VFSSectionLabel");

        auto disclaimer = std::make_shared<ui::View>(ui::Rect{0, 0, bounds.size.width, 30});
        disclaimer->setAutoresizingMask(ui::ViewAutoresizingFlexibleWidth | ui::ViewAutoresizingFlexibleBottomMargin);
        disclaimer->setUserInteractionEnabled(false);
        disclaimer->setAccessibilityIdentifier("VFSDisclaimer");
        auto disclaimerBackground = std::make_shared<ui::ImageView>(disclaimer->bounds());
        disclaimerBackground->setAutoresizingMask(fill);
        disclaimerBackground->setContentMode(ui::ViewContentModeScaleToFill);
        auto disclaimerLabel = std::make_shared<ui::Label>(ui::Rect{10, 4, bounds.size.width - 60, 22});
        disclaimerLabel->setAutoresizingMask(ui::ViewAutoresizingFlexibleWidth);
        disclaimerLabel->setFont(VLFont::velBrinFontOfSize(11));
        disclaimerLabel->setTextColor(ui::Color::whiteColor());
        disclaimerLabel->setAccessibilityIdentifier("VFSDisclaimerLabel");
        disclaimer->addSubview(disclaimerBackground);
        disclaimer->addSubview(disclaimerLabel);

        auto spinner = std::make_shared<ui::ActivityIndicatorView>(ui::ActivityIndicatorViewStyleMedium);
        spinner->setColor(ui::Color::whiteColor());
        spinner->setHidesWhenStopped(true);
        spinner->setCenter({bounds.size.width / 2, bounds.size.height / 2});
        spinner->setAutoresizingMask(ui::ViewAutoresizingFlexibleLeftMargin | ui::ViewAutoresizingFlexibleRightMargin |
                                     ui::ViewAutoresizingFlexibleTopMargin | ui::ViewAutoresizingFlexibleBottomMargin);
        spinner->setAccessibilityIdentifier("VFSSpinner");

        auto clear = ui::Button::buttonWithType(ui::ButtonTypeCustom);
        clear->setFrame({bounds.size.width - 36, 2, 34, 34});
        clear->setAutoresizingMask(ui::ViewAutoresizingFlexibleLeftMargin | ui::ViewAutoresizingFlexibleBottomMargin);
        clear->setImage(VLSeatViewResources::imageNamed("button_clear"), ui::ControlStateNormal);
        clear->setAccessibilityIdentifier("VFSClearButton");
        ui::onTap(*clear, &view,
                  [](VLPerspectiveView& self) { self.didClickClearButton(asObject(self.clearButton.lock())); });

        auto sphere = ui::Button::buttonWithType(ui::ButtonTypeCustom);
        sphere->setFrame({bounds.size.width - 46, bounds.size.height - 46, 40, 40});
        sphere->setAutoresizingMask(ui::ViewAutoresizingFlexibleLeftMargin | ui::ViewAutoresizingFlexibleTopMargin);
        sphere->setImage(VLSeatViewResources::imageNamed("360"), ui::ControlStateNormal);
        sphere->setAccessibilityIdentifier("VFSSphereButton");
        ui::onTap(*sphere, &view,
                  [](VLPerspectiveView& self) { self.sphereButtonPressed(asObject(self.sphereViewButton.lock())); });

        auto cardbox = std::make_shared<ui::ImageView>(VLSeatViewResources::imageNamed("Cardboard"));
        cardbox->setFrame({bounds.size.width - 34, bounds.size.height - 30, 26, 26});
        cardbox->setContentMode(ui::ViewContentModeScaleAspectFit);
        cardbox->setAutoresizingMask(ui::ViewAutoresizingFlexibleLeftMargin | ui::ViewAutoresizingFlexibleTopMargin);
        cardbox->setAccessibilityIdentifier("VFSHeadsetIcon");

        outline->addSubview(sight);
        outline->addSubview(shade);
        outline->addSubview(name);
        outline->addSubview(disclaimer);
        outline->addSubview(spinner);
        outline->addSubview(cardbox);
        outline->addSubview(sphere);
        outline->addSubview(clear);
        view.addSubview(outline);

        view.outlineContainer = outline;
        view.sight = sight;
        view.labelGradient = shade;
        view.label = name;
        view.disclaimerView = disclaimer;
        view.disclaimerBackground = disclaimerBackground;
        view.disclaimerLabel = disclaimerLabel;
        view.spinner = spinner;
        view.clearButton = clear;
        view.sphereViewButton = sphere;
        view.cardboxImage = cardbox;
    });
}

void VLPerspectiveView::awakeFromNib() {
    lastOrientation_ = ui::DeviceOrientationPortrait;
    ui::Device::currentDevice()->beginGeneratingDeviceOrientationNotifications();
    generatingOrientation_ = true;
    std::weak_ptr<VLPerspectiveView> weak = std::static_pointer_cast<VLPerspectiveView>(ui::self<ui::View>(this));
    ns::NotificationCenter::defaultCenter()->addObserver(
        ui::self<ui::View>(this),
        [weak](const ns::Notification&) {
            if (auto strong = weak.lock()) {
                strong->orientationChanged();
            }
        },
        ui::UIDeviceOrientationDidChangeNotification);

    showInnovationButtons(false);
    setViewState(VLPerspectiveViewStateCompact);

    if (auto background = disclaimerBackground.lock()) {
        background->setImage(VLSeatViewResources::imageNamed("event-page-vfs-gradient"));
    }
    if (auto text = disclaimerLabel.lock()) {
        text->setText(VLSeatViewResources::localizedString("velbrin_event_vfs_disclaimer"));
    }
    showDisclaimer(false);

    if (auto outline = outlineContainer.lock()) {
        outline->setClipsToBounds(true);
        outline->layer()->setMasksToBounds(true);
        outline->layer()->setBorderColor(ui::Color::whiteColor());
    }
    if (auto name = label.lock()) {
        name->layer()->setShadowColor(ui::Color::blackColor());
        name->layer()->setShadowOffset({0, 0});
        name->layer()->setShadowOpacity(0.5);
        name->layer()->setShadowRadius(4);
    }
    setNoBorder(false);
}

// MARK: Showing a section

void VLPerspectiveView::showEvent(const std::shared_ptr<VLEvent>& event, const std::shared_ptr<VLTicket>& ticket,
                                  bool shouldShowVROptions, Block success, Block failure) {
    const auto venue = event ? event->venue() : nullptr;
    const auto configuration = event ? event->venueConfiguration() : nullptr;
    const std::string eventId = VLString::stringWithNilCheckForString(event ? event->eventId() : std::nullopt);
    const std::string venueId = VLString::stringWithNilCheckForString(venue ? venue->venueId() : std::nullopt);
    const std::string venueConfigId =
        VLString::stringWithNilCheckForString(configuration ? configuration->venueConfigId() : std::nullopt);
    showViewWithEventId(eventId, event ? event->name() : std::nullopt, venueId, venueConfigId, ticket,
                        shouldShowVROptions, std::move(success), std::move(failure));
}

void VLPerspectiveView::showViewWithEventId(const std::optional<std::string>& eventId,
                                            const std::optional<std::string>& name,
                                            const std::optional<std::string>& venueId,
                                            const std::optional<std::string>& venueConfigId,
                                            const std::shared_ptr<VLTicket>& ticket, bool shouldShowVROptions,
                                            Block success, Block failure) {
    setHidden(false);
    if (auto indicator = spinner.lock()) {
        indicator->startAnimating();
    }
    if (auto text = label.lock()) {
        text->setText(ticket ? ticket->sectionName().value_or("") : "");
    }
    sectionId_ = ticket ? ticket->sectionId() : std::nullopt;

    std::weak_ptr<VLPerspectiveView> weak = std::static_pointer_cast<VLPerspectiveView>(ui::self<ui::View>(this));
    VLSeatMapImageUtilities::getSeatImageWithVenueId(
        venueId, venueConfigId, sectionId_, mediumViewFromSectionImageSize(),
        [weak, success](const std::shared_ptr<ui::Image>& image) {
            auto self = weak.lock();
            if (!self) {
                return;
            }
            if (auto view = self->sight.lock()) {
                view->setImage(image);
            }
            if (auto text = self->label.lock()) {
                text->setHidden(false);
            }
            if (auto indicator = self->spinner.lock()) {
                indicator->stopAnimating();
            }
            if (success) {
                success();
            }
        },
        [weak, failure](const ns::ErrorPtr&) {
            auto self = weak.lock();
            if (!self) {
                return;
            }
            ns::NotificationCenter::defaultCenter()->postNotificationName(VLSeatViewFailed,
                                                                          ui::self<ui::View>(self.get()));
            if (auto indicator = self->spinner.lock()) {
                indicator->stopAnimating();
            }
            if (failure) {
                failure();
            }
        });

    eventId_ = eventId;
    venueConfigId_ = venueConfigId;
    venueId_ = venueId;
    eventName_ = name;
    shouldShowVROptions_ = shouldShowVROptions;
    if (!shouldShowVROptions) {
        showInnovationButtons(false);
        if (auto icon = cardboxImage.lock()) {
            icon->setHidden(true);
        }
    }
}

void VLPerspectiveView::VRViewDismissed() {
    if (viewState_ == VLPerspectiveViewStateVROpened) {
        viewState_ = VLPerspectiveViewStateGrown;
    }
}

// MARK: Look

void VLPerspectiveView::useMinimalDesign() {
    setNoBorder(true);
    useRoundedCorner(true);
    showInnovationButtons(true);
}

void VLPerspectiveView::setNoBorder(bool noBorder) {
    noBorder_ = noBorder;
    borderWidth_ = noBorder ? 0 : kBorderWidth;
    if (auto outline = outlineContainer.lock()) {
        outline->layer()->setBorderWidth(borderWidth_);
        outline->layer()->setBorderColor(ui::Color::whiteColor());
    }
}

void VLPerspectiveView::useRoundedCorner(bool rounded) {
    layer()->setCornerRadius(rounded ? 4 : 0);
    if (auto outline = outlineContainer.lock()) {
        outline->layer()->setCornerRadius(layer()->cornerRadius());
    }
}

void VLPerspectiveView::showShadow(bool show) {
    if (show) {
        layer()->setShadowColor(ui::Color::blackColor());
        layer()->setShadowOffset({2, 2});
        layer()->setShadowOpacity(0.5);
        layer()->setShadowRadius(4);
    } else {
        layer()->setShadowOpacity(0);
    }
}

void VLPerspectiveView::showInnovationButtons(bool show) {
    if (auto button = sphereViewButton.lock()) {
        button->setHidden(!show);
    }
    if (auto icon = cardboxImage.lock()) {
        icon->setHidden(show);
    }
}

void VLPerspectiveView::showDisclaimer(bool show) {
    if (auto strip = disclaimerView.lock()) {
        strip->setAlpha(show ? 1 : 0);
    }
}

void VLPerspectiveView::removeCloseButton() {
    if (auto button = clearButton.lock()) {
        button->removeFromSuperview();
    }
}

void VLPerspectiveView::setViewState(long state) {
    viewState_ = state;
    const bool compact = state == VLPerspectiveViewStateCompact;
    if (state == VLPerspectiveViewStateCompact || state == VLPerspectiveViewStateGrown ||
        state == VLPerspectiveViewStateVROpened) {
        showShadow(compact);
        useRoundedCorner(compact);
        if (auto shade = labelGradient.lock()) {
            shade->setHidden(!compact);
        }
    }
}

// MARK: Behaviour

void VLPerspectiveView::growShrink() {
    if (origFrame_.size.width == 0) {
        origFrame_ = frame();
    }
    setNoBorder(!noBorder_);
    ui::Rect target;
    if (frame().size.width != origFrame_.size.width) {
        if (shouldShowVROptions_) {
            showInnovationButtons(false);
        }
        rotateViewToOrientation(ui::DeviceOrientationPortrait);
        target = origFrame_;
        setViewState(VLPerspectiveViewStateCompact);
        if (shouldShowVROptions_) {
            if (auto icon = cardboxImage.lock()) {
                icon->setHidden(false);
            }
        }
    } else {
        const auto parent = superview();
        const double width = (parent ? parent->bounds().size.width : 0) - 2 * borderWidth_;
        target = {0, 0, width, viewHeight_ == 0 ? kDefaultGrownHeight : viewHeight_};
        if (shouldShowVROptions_) {
            showInnovationButtons(true);
        }
        setViewState(VLPerspectiveViewStateGrown);
        originalPortraitFrame_ = target;
        if (auto icon = cardboxImage.lock()) {
            icon->setHidden(true);
        }
        if (auto listener = delegate()) {
            listener->perspectiveViewDidGrow();
        }
    }
    layoutIfNeeded();
    std::weak_ptr<VLPerspectiveView> weak = std::static_pointer_cast<VLPerspectiveView>(ui::self<ui::View>(this));
    ui::View::animateWithDuration(kAnimationDuration, [weak, target] {
        if (auto self = weak.lock()) {
            self->setFrame(target);
            self->showDisclaimer(self->viewState_ == VLPerspectiveViewStateGrown);
            self->layoutIfNeeded();
        }
    });
    trackGrowShrink();
}

void VLPerspectiveView::didClickClearButton(const std::shared_ptr<ns::Object>&) {
    if (origFrame_.size.width == 0) {
        origFrame_ = frame();
    }
    if (frame().size.width != origFrame_.size.width) {
        growShrink();
    } else {
        setHidden(true);
    }
    if (auto listener = delegate()) {
        listener->perspectiveViewWillClose();
    }
    trackClose();
}

void VLPerspectiveView::orientationChanged() {
    if (!window()) {
        return;
    }
    const auto orientation = ui::Device::currentDevice()->orientation();
    switch (orientation) {
    case ui::DeviceOrientationLandscapeLeft:
    case ui::DeviceOrientationLandscapeRight:
        if (viewState_ == VLPerspectiveViewStateGrown) {
            if (shouldShowVROptions_) {
                sphereButtonPressed(nullptr);
            } else {
                rotateViewToOrientation(orientation);
            }
        }
        break;
    case ui::DeviceOrientationPortrait:
        if (!shouldShowVROptions_) {
            rotateViewToOrientation(ui::DeviceOrientationPortrait);
        }
        break;
    default:
        break;
    }
}

void VLPerspectiveView::rotateViewToOrientation(ui::DeviceOrientation orientation) {
    if (orientation == lastOrientation_) {
        return;
    }
    setTransform(ui::AffineTransform::identity());
    setFrame(originalPortraitFrame_);
    if (orientation == ui::DeviceOrientationPortrait) {
        if (tapRecognizer_) {
            tapRecognizer_->setEnabled(false);
        }
    } else if (orientation == ui::DeviceOrientationLandscapeLeft ||
               orientation == ui::DeviceOrientationLandscapeRight) {
        const auto container = containerView();
        const ui::Rect containerFrame = container ? container->frame() : ui::Rect{};
        const double reducedHeight = containerFrame.size.height - tabBarHeight_;
        ui::Point moved = center();
        moved.y += ui::Screen::mainScreen()->nativeScale() == 3 ? 23 : 6;
        setFrame({0, 0, reducedHeight, containerFrame.size.width});
        setCenter(moved);
        const double angle =
            orientation == ui::DeviceOrientationLandscapeRight ? -std::numbers::pi / 2 : std::numbers::pi / 2;
        setTransform(ui::AffineTransform::makeRotation(angle));
        setupTapRecognizer();
        tapRecognizer_->setEnabled(true);
    }
    lastOrientation_ = orientation;
}

void VLPerspectiveView::setupTapRecognizer() {
    if (tapRecognizer_) {
        return;
    }
    std::weak_ptr<VLPerspectiveView> weak = std::static_pointer_cast<VLPerspectiveView>(ui::self<ui::View>(this));
    tapRecognizer_ = std::make_shared<ui::TapGestureRecognizer>();
    tapRecognizer_->addTarget([weak](ui::GestureRecognizer&) {
        if (auto self = weak.lock()) {
            self->growShrink();
        }
    });
    tapRecognizer_->setDelegate(std::shared_ptr<ui::GestureRecognizerDelegate>(ui::self<ui::View>(this), this));
    tapRecognizer_->setCancelsTouchesInView(false);
    addGestureRecognizer(tapRecognizer_);
}

std::optional<bool> VLPerspectiveView::gestureRecognizerShouldReceiveTouch(ui::GestureRecognizer&,
                                                                           const ui::Touch& touch) {
    const auto self = ui::self<ui::View>(this);
    // A touch on a button (or on a part of one) stays the button's.
    for (auto hit = hitTest(touch.locationInView(self), nullptr); hit && hit.get() != this; hit = hit->superview()) {
        if (std::dynamic_pointer_cast<ui::Button>(hit)) {
            return false;
        }
    }
    return true;
}

void VLPerspectiveView::sphereButtonPressed(const std::shared_ptr<ns::Object>& sender) {
    if (auto listener = delegate()) {
        if (listener->respondsToSphereButtonPressed()) {
            setViewState(VLPerspectiveViewStateVROpened);
            listener->sphereButtonPressed(sender, sectionId_.value_or(""));
        }
        return;
    }
    const auto presenter = parentViewController();
    if (!presenter) {
        return; // nothing to present from: the button stays usable
    }
    const auto button = sphereViewButton.lock();
    if (button) {
        button->setEnabled(false);
    }
    auto screen =
        VLSeatViewContainerViewController::initWithVenueId(venueId_, venueConfigId_, sectionId_, false, eventId_);
    screen->setModalPresentationStyle(ui::ModalPresentationFullScreen);
    std::weak_ptr<VLPerspectiveView> weak = std::static_pointer_cast<VLPerspectiveView>(ui::self<ui::View>(this));
    presenter->present(screen, true, [weak] {
        if (auto self = weak.lock()) {
            if (auto sphere = self->sphereViewButton.lock()) {
                sphere->setEnabled(true);
            }
        }
    });
    trackSphereFromPanel();
}

// MARK: Tracking

void VLPerspectiveView::trackGrowShrink() {
    const std::string sectionName = label.lock() ? label.lock()->text() : "";
    VLTrackingClient::sharedClient()->queueImpressionByKey(
        "", ns::Value::object({
                {kTrackingProp11, "Event"},
                {kTrackingProp61, ns::format("click: View From Section:%@", sectionName)},
                {kTrackingProp62, "Event Map"},
                {kTrackingProp63, "Event"},
                {kTrackingPageName, ns::format("Event: %@", eventName_)},
                {kTrackingEVar8, venueId_.value_or("")},
                {kTrackingProducts, eventId_.value_or("")},
            }));
}

void VLPerspectiveView::trackClose() {
    VLTrackingClient::sharedClient()->queueImpressionByKey("",
                                                           ns::Value::object({
                                                               {kTrackingProp11, "Event"},
                                                               {kTrackingProp61, "click: Close View From Section"},
                                                               {kTrackingProp62, "Event Map"},
                                                               {kTrackingProp63, "Event"},
                                                               {kTrackingPageName, ns::format("Event: %@", eventName_)},
                                                           }));
}

void VLPerspectiveView::trackSphereFromPanel() {
    VLTrackingClient::sharedClient()->queueImpressionByKey(
        "", ns::Value::object({
                {kTrackingProp1, "Ticket Details"},
                {kTrackingProp11, "Ticket Details"},
                {kTrackingProp61, "click: 360 Seat View"},
                {kTrackingProp62, "Ticket Details"},
                {kTrackingProp63, "Ticket Details"},
                {kTrackingPageName, ns::format("Ticket Details: %@", eventName_)},
            }));
}
