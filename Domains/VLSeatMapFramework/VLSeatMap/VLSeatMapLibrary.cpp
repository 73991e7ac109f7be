#include "VLSeatMap/VLSeatMapLibrary.h"
#include "VLSeatMap/VLSeatViewResources.h"

#include "VLUIKit/VLUIKitLibrary.h"

#include "VLCore/VLCoreLibrary.h"

namespace VLSeatMap {

void registerLibraryHooks() {
    VLCore::registerLibraryHooks();
    VLUIKit::registerLibraryHooks();
    VLSeatViewResources::registerInterfaceFiles();
}

} // namespace VLSeatMap
