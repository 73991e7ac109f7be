#include "Source/Controllers/EventPage2/VLEventPageCellConfiguration.h"

#include "VLCore/Managers/VLI18nConfiguration.h"
#include "VLCore/Models/VLEvent.h"
#include "VLCore/Models/VLSeatFilterParameter.h"
#include "VLCore/Models/VLVenue.h"
#include "VLCore/Models/VLVenueConfiguration.h"

std::shared_ptr<VLEventPageCellConfiguration>
VLEventPageCellConfiguration::configurationWith(const std::shared_ptr<VLSeatFilterParameter>& filter,
                                                const std::shared_ptr<VLEvent>& event) {
    auto configuration = std::make_shared<VLEventPageCellConfiguration>();
    configuration->isAllInPrice = filter && filter->isAllInPrice();
    const auto venueConfiguration = event ? event->venueConfiguration() : nullptr;
    configuration->shouldHideBestValue = !(venueConfiguration && venueConfiguration->showTicketRecommendation());
    configuration->isGeneralAdmission = venueConfiguration && venueConfiguration->generalAdmissionOnly();
    if (event && event->venue()) {
        if (auto regional = event->venue()->configuration()) {
            configuration->shouldShowSellerIconTrait = regional->showSellerInfo();
        }
    }
    return configuration;
}
