#include "VLSearch/VLSearchLibrary.h"

#include "VLSearch/Search/Models/VLEventList.h"
#include "VLSearch/Search/Models/VLMultiTicketItem.h"
#include "VLSearch/Search/Models/VLPerformerList.h"
#include "VLSearch/Search/Models/VLSearchSuggestion.h"
#include "VLSearch/Search/Models/VLVenueList.h"

#include "VLCore/Models/VLBlendedListing.h"
#include "VLCore/VLCoreLibrary.h"

#include "VLUIKit/VLUIKitLibrary.h"

#include "Foundation/Core/SharedState.h"
#include "Foundation/IO/KeyedUnarchiver.h"

namespace VLSearch {

void registerLibraryHooks() {
    VLCore::registerLibraryHooks();
    VLUIKit::registerLibraryHooks();
    ns::callOncePerReset<struct VLSearchHooks>("VLSearch::registerLibraryHooks", [] {
        using ns::KeyedUnarchiver;
        KeyedUnarchiver::registerClass<VLEventList>("VLEventList");
        KeyedUnarchiver::registerClass<VLMultiTicketItem>("VLMultiTicketItem");
        KeyedUnarchiver::registerClass<VLPerformerList>("VLPerformerList");
        KeyedUnarchiver::registerClass<VLVenueList>("VLVenueList");
        KeyedUnarchiver::registerClass<VLSearchSuggestion>("VLSearchSuggestion");
    });
}

} // namespace VLSearch
