#include "Source/Views/VLSeatFilterPage.h"

#include "UIKit/Controllers/Device.h"
#include "UIKit/Controllers/Screen.h"

namespace VLSeatFilterPage {

double checkBoxButtonWidth() {
    if (ui::Device::currentDevice()->userInterfaceIdiom() != ui::UserInterfaceIdiomPhone) {
        return VLSeatFilterPageWidthForPad - 40;
    }
    return ui::Screen::mainScreen()->bounds().size.width - 40;
}

} // namespace VLSeatFilterPage
