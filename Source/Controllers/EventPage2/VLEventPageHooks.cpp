#include "Source/Controllers/EventPage2/VLEventPageHooks.h"

#include "Source/Controllers/EventPage2/VLEventPageSeatCell.h"

// Registering again replaces the builder; tests may have reset the registry in between.
void VLEventPage::registerLibraryHooks() {
    VLEventPageSeatCell::registerInterfaceFile();
}
