#include "VLSeatMap/VLSeatMapLibrary.h"

#include "VLUIKit/VLUIKitLibrary.h"

#include "VLCore/VLCoreLibrary.h"

namespace VLSeatMap {

void registerLibraryHooks() {
    VLCore::registerLibraryHooks();
    VLUIKit::registerLibraryHooks();
}

} // namespace VLSeatMap
