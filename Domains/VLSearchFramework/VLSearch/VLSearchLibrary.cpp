#include "VLSearch/VLSearchLibrary.h"

#include "VLSearch/Search/Models/VLEventList.h"
#include "VLSearch/Search/Models/VLMultiTicketItem.h"

#include "VLCore/Models/VLBlendedListing.h"
#include "VLCore/VLCoreLibrary.h"

#include "Foundation/Core/SharedState.h"
#include "Foundation/IO/KeyedUnarchiver.h"

#include <mutex>
#include <optional>

namespace VLSearch {

namespace {

std::optional<std::once_flag>& once() {
    static std::optional<std::once_flag> flag{std::in_place};
    return flag;
}

void rearm() {
    once().emplace();
}

} // namespace

void registerLibraryHooks() {
    VLCore::registerLibraryHooks();
    ns::enlistSharedState<&rearm>("VLSearch::registerLibraryHooks");
    std::call_once(*once(), [] {
        using ns::KeyedUnarchiver;
        KeyedUnarchiver::registerClass<VLEventList>("VLEventList");
        KeyedUnarchiver::registerClass<VLMultiTicketItem>("VLMultiTicketItem");
    });
}

} // namespace VLSearch
