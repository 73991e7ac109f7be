#include "VLUIKit/VLUIKitLibrary.h"

#include "VLUIKit/Views/VLAlertView.h"

#include "UIKit/Core/Image.h"

#include <mutex>

namespace VLUIKit {

void registerLibraryHooks() {
    static std::once_flag once;
    std::call_once(once, [] { VLAlertView::registerInterfaceFile(); });
}

std::shared_ptr<ui::Image> imageNamed(std::string_view name) {
    // The library's images ship in the resources' shared Images folder.
    return ui::Image::imageNamed(name);
}

} // namespace VLUIKit
