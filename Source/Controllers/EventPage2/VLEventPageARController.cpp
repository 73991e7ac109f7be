#include "Source/Controllers/EventPage2/VLEventPageARController.h"

#include "Source/Controllers/EventPage2/VLEventPageDataController.h"
#include "Source/Controllers/VLNavigationRouter.h"
#include "Source/Screens/VLPageScreens.h"

#include "VLCore/Managers/VLI18nConfiguration.h"
#include "VLCore/Managers/VLI18nConfigurationManager.h"
#include "VLCore/Models/VLVenue.h"

VLEventPageARController::VLEventPageARController() {
    auto configuration = VLI18nConfigurationManager::sharedInstance()->deviceConfiguration();
    const auto id = configuration ? configuration->superBowlVenueId().value_or("") : "";
    superBowlVenueId_ = id.empty() ? "placeHolderSuperBowlVenueId" : id;
}

bool VLEventPageARController::shouldShow3DView() const {
    const auto event = dataController_ ? dataController_->event() : nullptr;
    auto configuration = VLI18nConfigurationManager::sharedInstance()->deviceConfiguration();
    return event && event->venue() && event->venue()->venueId().value_or("") == superBowlVenueId_ && event->isNFL() &&
           !(configuration && configuration->kill3DView());
}

void VLEventPageARController::didTap3DView() {
    if (router_) {
        router_->push(std::make_shared<VLRoutedPage>("VLStadiumViewController", "Stadium view"), true);
    }
}
