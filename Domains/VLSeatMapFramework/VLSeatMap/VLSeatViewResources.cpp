#include "VLSeatMap/VLSeatViewResources.h"

#include "VLSeatMap/Views/VLPerspectiveTableViewCell.h"
#include "VLSeatMap/Views/VLPerspectiveView.h"

#include "VLUtilities/Core/VLStringsManager.h"

#include "UIKit/Core/Image.h"

namespace VLSeatViewResources {

void registerInterfaceFiles() {
    VLPerspectiveView::registerInterfaceFile();
    VLPerspectiveTableViewCell::registerInterfaceFile();
}

std::shared_ptr<ui::Image> imageNamed(std::string_view name) {
    return ui::Image::imageNamed(name);
}

std::string localizedString(std::string_view key) {
    return VLStringsManager::sharedManager()->stringsBundle()->localizedStringForKey(key, "");
}

} // namespace VLSeatViewResources
