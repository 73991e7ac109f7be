#include "VLUIKit/VLUIKitLibrary.h"

#include "VLUIKit/Views/VLAlertView.h"

#include "Foundation/Core/SharedState.h"
#include "UIKit/Core/Image.h"


namespace VLUIKit {

void registerLibraryHooks() {
    ns::callOncePerReset<struct VLUIKitHooks>("VLUIKit::registerLibraryHooks",
                                              [] { VLAlertView::registerInterfaceFile(); });
}

std::shared_ptr<ui::Image> imageNamed(std::string_view name) {
    // The library's images ship in the resources' shared Images folder.
    return ui::Image::imageNamed(name);
}

} // namespace VLUIKit
