#include "Source/Controllers/EventPage2/VLEventPageSeatMapController.h"

#include "Source/Controllers/EventPage2/SeatMap/VLEventPageStaticSeatMapViewController.h"
#include "Source/Controllers/EventPage2/VLEventPageMBSeatMapViewController.h"
#include "Source/Controllers/EventPage2/VLEventPageSeatMapViewController.h"
#include "Source/Controllers/EventPage2/VLSeatMapInteractiveDisplayable.h"

#include "Source/VLAppSettings.h"

#include "VLSeatMap/Managers/VLSeatMapManager.h"
#include "VLSeatMap/Models/VLSeatMapUserConfig.h"
#include "VLSeatMap/VLSeatMapImageUtilities.h"

#include "VLTracking/Models/VLOptimizelyConstants.h"
#include "VLTracking/Models/VLOptimizelyManager.h"

#include "VLCore/Models/VLBlendedListing.h"
#include "VLCore/Models/VLEvent.h"
#include "VLCore/Models/VLMoney.h"
#include "VLCore/Models/VLTicket.h"
#include "VLCore/Models/VLVenue.h"
#include "VLCore/Models/VLVenueConfiguration.h"

#include "VLUtilities/Core/VLLogger.h"
#include "VLUtilities/Core/VLString.h"

#include "UIKit/Controllers/ViewController.h"

namespace {

std::shared_ptr<VLSeatMapInteractiveDisplayable> interactive(const std::shared_ptr<ui::ViewController>& screen) {
    return std::dynamic_pointer_cast<VLSeatMapInteractiveDisplayable>(screen);
}

} // namespace

std::shared_ptr<ui::ViewController> VLEventPageSeatMapController::createViewController() {
    if (isInteractiveMap()) {
        const auto variant =
            VLOptimizelyManager::sharedInstance()->getVariantKey(VLEventPageMapboxSeatMapABTestVariantKey);
        if (variant == VLEventPageMapboxSeatMapABTestSeatmapsMapboxVariant) {
            viewController_ = std::make_shared<VLEventPageMBSeatMapViewController>();
        } else {
            viewController_ = std::make_shared<VLEventPageSeatMapViewController>();
        }
    } else {
        viewController_ = std::make_shared<VLEventPageStaticSeatMapViewController>();
    }
    if (auto serviceable = std::dynamic_pointer_cast<VLServiceable>(viewController_)) {
        serviceable->setServiceDelegate(selfAs<VLEventPageSeatMapController>());
    }
    if (auto map = interactive(viewController_)) {
        const auto config = seatMapUserConfig();
        map->setMode(config ? config->zoneMode() : 0);
    }
    return viewController_;
}

bool VLEventPageSeatMapController::isInteractiveMap() const {
    return event_ && event_->hasInteractiveMap();
}

std::shared_ptr<VLSeatMapUserConfig> VLEventPageSeatMapController::seatMapUserConfig() const {
    auto d = delegate();
    return d ? d->seatMapUserConfig() : nullptr;
}

std::shared_ptr<VLSeatMapModel> VLEventPageSeatMapController::seatMapData() const {
    if (!event_ || !event_->venueConfiguration()) {
        return nullptr;
    }
    const auto& configuration = event_->venueConfiguration();
    return VLSeatMapManager::sharedInstance()->mapDataForVenueId(configuration->venueId(),
                                                                 configuration->venueConfigId());
}

// Downloads what the screen shows: the seat-map data and the venue's background image for an interactive map,
// the static map image otherwise. Failures are only logged; the loader goes once the downloads have ended.
void VLEventPageSeatMapController::viewControllerReadyForService(const std::shared_ptr<ui::ViewController>& vc) {
    auto screen = std::dynamic_pointer_cast<VLSeatMapDisplayable>(vc);
    if (!screen || !event_) {
        return;
    }
    screen->showLoader();
    // The venue images come from the media host of the service domain the app runs against.
    VLSeatMapImageUtilities::setMediaImageHost("media." + VLAppSettings::current().serviceDomain);
    std::weak_ptr<VLEventPageSeatMapController> weak = selfAs<VLEventPageSeatMapController>();
    std::weak_ptr<ui::ViewController> weakScreen = vc;
    const auto imageArrived = [weak, weakScreen](const std::shared_ptr<ui::Image>& image) {
        auto self = weak.lock();
        if (!self) {
            return;
        }
        self->mapImageDidLoad(image);
        if (auto shown = std::dynamic_pointer_cast<VLSeatMapDisplayable>(weakScreen.lock())) {
            shown->hideLoader();
        }
    };
    const auto failed = [weakScreen](const VLNetworkErrorPtr& error) {
        VL_LOG_WARNING("Seat map image failed: %@", error ? error->localizedDescription() : std::string());
        if (auto shown = std::dynamic_pointer_cast<VLSeatMapDisplayable>(weakScreen.lock())) {
            shown->hideLoader();
        }
    };
    auto manager = VLSeatMapManager::sharedInstance();
    if (!isInteractiveMap()) {
        manager->getStaticMapImageForEvent(event_, imageArrived, failed);
        return;
    }
    const auto& configuration = event_->venueConfiguration();
    if (event_->sectionData()) {
        manager->loadSeatMapModel(event_->sectionData(), configuration->venueId(), configuration->venueConfigId());
        manager->getInteractiveMapImageForEvent(event_, imageArrived, failed);
        return;
    }
    auto event = event_;
    manager->getSeatMapDataWithVenueId(
        configuration->venueId(), configuration->venueConfigId(), nullptr,
        [weak, event, imageArrived, failed](const VLSeatMapModelPtr&) {
            if (weak.lock()) {
                VLSeatMapManager::sharedInstance()->getInteractiveMapImageForEvent(event, imageArrived, failed);
            }
        },
        [event, imageArrived, failed](const VLNetworkErrorPtr& error) {
            VL_LOG_WARNING("Seat map data failed: %@", error ? error->localizedDescription() : std::string());
            VLSeatMapManager::sharedInstance()->getInteractiveMapImageForEvent(event, imageArrived, failed);
        });
}

void VLEventPageSeatMapController::mapImageDidLoad(const std::shared_ptr<ui::Image>& image) {
    if (auto screen = std::dynamic_pointer_cast<VLSeatMapDisplayable>(viewController_)) {
        (void)screen->loadWithSeatmapImage(image);
    }
}

void VLEventPageSeatMapController::didLoadSeatmap(const std::shared_ptr<ui::ViewController>&, bool success) {
    if (success) {
        mapLoaded_ = true;
    }
}

void VLEventPageSeatMapController::updateWithAvailableSections(const std::vector<std::string>& sectionIds,
                                                               const VLMultiTicketItem::Rows& rows) {
    availableSections_ = sectionIds;
    availableRows_ = rows;
    if (auto map = interactive(viewController_)) {
        map->updateWithAvailableSections(sectionIds);
    }
}

void VLEventPageSeatMapController::updateWithFilterChanges() {
    auto map = interactive(viewController_);
    if (!map) {
        // Without a map screen that reports its selection, the kept selection is reported again, so that a
        // filter change still reloads the listings.
        didChangeSelectedSections(selectedSections_);
        return;
    }
    const auto config = seatMapUserConfig();
    map->setMode(config ? config->zoneMode() : 0);
    // The section-layer screen reports nothing when its mode is set: report the kept selection for it.
    if (!std::dynamic_pointer_cast<VLEventPageMBSeatMapViewController>(viewController_)) {
        didChangeSelectedSections(selectedSections_);
    }
}

void VLEventPageSeatMapController::updateWithHighlightedListing(const std::shared_ptr<VLBlendedListing>& listing,
                                                                bool isAllInPrice) {
    highlightedListing_ = listing;
    auto map = interactive(viewController_);
    if (!map || !listing) {
        return;
    }
    const auto first = listing->firstTicket();
    std::optional<ns::Decimal> amount;
    if (isAllInPrice) {
        amount = listing->price() ? listing->price()->amount() : std::nullopt;
    } else if (first && first->priceWithoutFee()) {
        amount = first->priceWithoutFee()->amount();
    }
    const auto currency = first ? first->currencyCode() : std::nullopt;
    const std::string price = VLMoney::veryShortFormatCurrency(amount, currency).value_or("");
    const bool generalAdmission =
        event_ && event_->venueConfiguration() && event_->venueConfiguration()->generalAdmissionOnly();
    const std::optional<std::string> rowText =
        generalAdmission ? std::nullopt
                         : std::optional(VLString::localizedFormat("velbrin_order_details_info_drawer_row",
                                                                   listing->row().value_or("")));
    map->updatePriceBubbleWithPrice(price, static_cast<unsigned long>(listing->valueBar()), rowText,
                                    listing->row().value_or(""), listing->sectionId().value_or(""));
    map->highlightSection(listing->sectionId(), first);
}

void VLEventPageSeatMapController::didChangeSelectedSections(const Sections& sectionIds) {
    selectedSections_ = sectionIds;
    if (auto d = delegate()) {
        d->didChangeSelectedSections(sectionIds);
    }
}
