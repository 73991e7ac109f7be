#include "VLSearch/VLSearchLibrary.h"

#include "VLSearch/Search/Models/VLEventList.h"
#include "VLSearch/Search/Models/VLMultiTicketItem.h"

#include "VLCore/Models/VLBlendedListing.h"
#include "VLCore/VLCoreLibrary.h"

#include "Foundation/Core/SharedState.h"
#include "Foundation/IO/KeyedUnarchiver.h"


namespace VLSearch {

void registerLibraryHooks() {
    VLCore::registerLibraryHooks();
    ns::callOncePerReset<struct VLSearchHooks>("VLSearch::registerLibraryHooks", [] {
        using ns::KeyedUnarchiver;
        KeyedUnarchiver::registerClass<VLEventList>("VLEventList");
        KeyedUnarchiver::registerClass<VLMultiTicketItem>("VLMultiTicketItem");
    });
}

} // namespace VLSearch
