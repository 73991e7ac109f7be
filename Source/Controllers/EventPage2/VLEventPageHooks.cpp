#include "Source/Controllers/EventPage2/VLEventPageHooks.h"

#include "Source/Controllers/EventPage2/VLEventPageSeatCell.h"

#include <mutex>

void VLEventPage::registerLibraryHooks() {
    static std::once_flag once;
    std::call_once(once, [] { VLEventPageSeatCell::registerInterfaceFile(); });
}
