#include "VLLocation/VLLocationLibrary.h"

#include "VLLocation/Controllers/LocationPicker/VLLocationPickerResultCell.h"

#include "VLUIKit/VLUIKitLibrary.h"

#include "Foundation/Core/SharedState.h"
#include "UIKit/Core/Image.h"

namespace VLLocation {

void registerLibraryHooks() {
    VLUIKit::registerLibraryHooks();
    ns::callOncePerReset<struct VLLocationHooks>("VLLocation::registerLibraryHooks",
                                                 [] { VLLocationPickerResultCell::registerInterfaceFile(); });
}

std::shared_ptr<ns::Bundle> bundle() {
    return ns::Bundle::mainBundle();
}

std::shared_ptr<ui::Image> imageNamed(std::string_view name) {
    return ui::Image::imageNamed(name);
}

} // namespace VLLocation
