#include "Source/Controllers/Seats/VLSeatsController.h"

#include "Source/Components/Tabs/Explore/EventPage/VLMessageInterstitialViewController.h"

#include "VLCore/Managers/VLI18nConfiguration.h"
#include "VLCore/Managers/VLI18nConfigurationManager.h"
#include "VLCore/Models/VLEvent.h"

#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"

#include "UIKit/Controllers/Device.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Core/Layout.h"

#include "Foundation/IO/UserDefaults.h"

#include <cstdlib>

VLSeatsController::VLSeatsController(std::shared_ptr<VLEvent> event) : event_(std::move(event)) {}

void VLSeatsController::loadView() {
    auto root = std::make_shared<ui::View>();
    root->setBackgroundColor(ui::Color::whiteColor());
    root->setAccessibilityIdentifier("SeatsView");
    seatMapView_ = std::make_shared<ui::View>();
    seatMapView_->setBackgroundColor(VLColor::velBrinDividerColor());
    seatMapView_->setAccessibilityIdentifier("SeatMapView");
    auto title = std::make_shared<ui::Label>();
    title->setText(event_ ? event_->name().value_or("") : "");
    title->setFont(VLFont::boldVelbrinFontOfSize(18));
    title->setTextColor(VLColor::velbrinSlateColor());
    title->setNumberOfLines(2);
    // The filter bar's container sits between the title and the seat map.
    filterBarContainer_ = std::make_shared<ui::View>();
    filterBarContainer_->setAccessibilityIdentifier("FilterBarContainer");
    ui::Layout()
        .add(root, {title, filterBarContainer_, seatMapView_})
        .pin(title, root->safeAreaLayoutGuide(), ui::LayoutEdgeTop | ui::LayoutEdgesHorizontal,
             {.top = 12, .leading = 20, .trailing = 20})
        .below(filterBarContainer_, title, 8)
        .pin(filterBarContainer_, root, ui::LayoutEdgesHorizontal)
        .height(filterBarContainer_, 50)
        .below(seatMapView_, filterBarContainer_)
        .pin(seatMapView_, root, ui::LayoutEdgesHorizontal | ui::LayoutEdgeBottom)
        .activate();
    setView(root);
}

void VLSeatsController::viewDidAppear(bool animated) {
    VLBaseViewController::viewDidAppear(animated);
    if (noInventoryEventView_ && shouldShowEmptyInventoryPage()) {
        noInventoryEventView_->updateConstraintsForLabel();
    }
    // The seat map is on screen from the first appearance on.
    if (!seatMapShown_) {
        seatMapShown_ = true;
        loadDataFromSocialBFN();
    }
}

void VLSeatsController::selectQuanity(long quantity, std::function<void()> rest) {
    if (!shouldShowMessageInterstitial(quantity)) {
        if (rest) {
            rest();
        }
        return;
    }
    present(std::make_shared<VLMessageInterstitialViewController>(), true, std::move(rest));
}

bool VLSeatsController::shouldShowMessageInterstitial(long quantity) {
    if (quantity <= 1 || ns::UserDefaults::standardUserDefaults()->objectForKey(VLMessageInterstitialShownKey)) {
        return false;
    }
    const long major = std::atol(ui::Device::currentDevice()->systemVersion().c_str());
    if (major <= 10) {
        return false;
    }
    auto configuration = VLI18nConfigurationManager::sharedInstance()->deviceConfiguration();
    return !(configuration && configuration->killIMessageCallout());
}
