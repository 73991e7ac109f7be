#include "VLCore/VLCoreLibrary.h"

#include "VLCore/Managers/VLCacheManager.h"
#include "VLCore/Models/VLAddress.h"
#include "VLCore/Models/VLAncestors.h"
#include "VLCore/Models/VLBiography.h"
#include "VLCore/Models/VLCategory.h"
#include "VLCore/Models/VLCurrency.h"
#include "VLCore/Models/VLCurrencyAmount.h"
#include "VLCore/Models/VLDeliveryMethod.h"
#include "VLCore/Models/VLEvent.h"
#include "VLCore/Models/VLEventDisplayAttributes.h"
#include "VLCore/Models/VLFees.h"
#include "VLCore/Models/VLFulfillmentMethod.h"
#include "VLCore/Models/VLFulfillmentWindow.h"
#include "VLCore/Models/VLGrouping.h"
#include "VLCore/Models/VLImage.h"
#include "VLCore/Models/VLLMSLocation.h"
#include "VLCore/Models/VLLocationModel.h"
#include "VLCore/Models/VLMobileAttributes.h"
#include "VLCore/Models/VLMoney.h"
#include "VLCore/Models/VLPartnerConfig.h"
#include "VLCore/Models/VLPerformer.h"
#include "VLCore/Models/VLTicket.h"
#include "VLCore/Models/VLTicketInfo.h"
#include "VLCore/Models/VLTicketSeat.h"
#include "VLCore/Models/VLTicketTrait.h"
#include "VLCore/Models/VLVenue.h"
#include "VLCore/Models/VLVenueConfiguration.h"
#include "VLCore/Models/VLVenueMap.h"
#include "VLCore/Models/VLVenueURL.h"
#include "VLCore/User/Credentials.h"

#include "VLNetwork/VLGZIPRequestSerializer.h"

#include "CoreLocation/Location.h"
#include "Foundation/Core/SharedState.h"
#include "Foundation/IO/KeyedUnarchiver.h"


namespace VLCore {

void registerLibraryHooks() {
    ns::callOncePerReset<struct VLCoreHooks>("VLCore::registerLibraryHooks", [] {
        using ns::KeyedUnarchiver;
        KeyedUnarchiver::registerClass<VLCurrency>("VLCurrency");
        KeyedUnarchiver::registerClass<VLCurrencyAmount>("VLCurrencyAmount");
        KeyedUnarchiver::registerClass<VLMoney>("VLMoney");
        KeyedUnarchiver::registerClass<VLFees>("VLFees");
        KeyedUnarchiver::registerClass<VLTicketInfo>("VLTicketInfo");
        KeyedUnarchiver::registerClass<VLLocationModel>("VLLocationModel");
        KeyedUnarchiver::registerClass<cl::Location>("CLLocation");
        KeyedUnarchiver::registerClass<VLDeliveryMethod>("VLDeliveryMethod");
        KeyedUnarchiver::registerClass<VLFulfillmentMethod>("VLFulfillmentMethod");
        KeyedUnarchiver::registerClass<VLFulfillmentWindow>("VLFulfillmentWindow");
        KeyedUnarchiver::registerClass<VLLMSLocation>("VLLMSLocation");
        KeyedUnarchiver::registerClass<VLTicket>("VLTicket");
        KeyedUnarchiver::registerClass<VLTicketSeat>("VLTicketSeat");
        KeyedUnarchiver::registerClass<VLTicketTrait>("VLTicketTrait");
        KeyedUnarchiver::registerClass<VLAddress>("VLAddress");
        KeyedUnarchiver::registerClass<VLAncestors>("VLAncestors");
        KeyedUnarchiver::registerClass<VLBiography>("VLBiography");
        KeyedUnarchiver::registerClass<VLCategory>("VLCategory");
        KeyedUnarchiver::registerClass<VLGrouping>("VLGrouping");
        KeyedUnarchiver::registerClass<VLImage>("VLImage");
        KeyedUnarchiver::registerClass<VLVenue>("VLVenue");
        KeyedUnarchiver::registerClass<VLVenueConfiguration>("VLVenueConfiguration");
        KeyedUnarchiver::registerClass<VLVenueMap>("VLVenueMap");
        KeyedUnarchiver::registerClass<VLVenueURL>("VLVenueURL");
        KeyedUnarchiver::registerClass<VLEvent>("VLEvent");
        KeyedUnarchiver::registerClass<VLEventDisplayAttributes>("VLEventDisplayAttributes");
        KeyedUnarchiver::registerClass<VLMobileAttributes>("VLMobileAttributes");
        KeyedUnarchiver::registerClass<VLPerformer>("VLPerformer");
        KeyedUnarchiver::registerClass<Credentials>("Credentials");
        KeyedUnarchiver::registerClass<VLPartnerConfig>("VLPartnerConfig");
        VLGZIPRequestSerializer::registerArchivedClasses();
        VLCacheManager::load();
    });
}

} // namespace VLCore
