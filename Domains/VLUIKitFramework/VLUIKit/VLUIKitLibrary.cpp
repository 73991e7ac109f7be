#include "VLUIKit/VLUIKitLibrary.h"

#include "VLUIKit/Views/VLAlertView.h"
#include "VLUIKit/Views/Form/TableViewCellWrappers/VLFormValidationTextEntryTableViewCell.h"
#include "VLUIKit/Views/VLDatePickerView.h"
#include "VLUIKit/Views/VLDisclosureInfoView.h"
#include "VLUIKit/Views/VLEventWithoutDateView.h"
#include "VLUIKit/Views/VLImageViewCollectionViewCell.h"
#include "VLUIKit/Views/VLNoResultsView.h"
#include "VLUIKit/Views/VLNoResultsWithButtonView.h"
#include "VLUIKit/Views/VLNotificationView.h"
#include "VLUIKit/Views/VLSectionHeaderView.h"
#include "VLUIKit/Views/VLToolBarNavigationView.h"

#include "Foundation/Core/SharedState.h"
#include "UIKit/Core/Image.h"
#include "UIKit/Core/Nib.h"

namespace VLUIKit {

void registerLibraryHooks() {
    ns::callOncePerReset<struct VLUIKitHooks>("VLUIKit::registerLibraryHooks", [] {
        VLAlertView::registerInterfaceFile();
        VLDatePickerView::registerInterfaceFile();
        VLEventWithoutDateView::registerInterfaceFile();
        VLNoResultsView::registerInterfaceFile();
        VLNoResultsWithButtonView::registerInterfaceFile();
        VLDisclosureInfoView::registerInterfaceFile();
        VLImageViewCollectionViewCell::registerInterfaceFile();
        // Made in code by its constructor; the interface file adds nothing.
        ui::Nib::registerClass<VLNotificationView>([](VLNotificationView&) {});
        VLToolBarNavigationView::registerInterfaceFile();
        VLFormValidationTextEntryTableViewCell::registerInterfaceFile();
        VLSectionHeaderView::registerInterfaceFile();
    });
}

std::shared_ptr<ui::Image> imageNamed(std::string_view name) {
    // The library's images ship in the resources' shared Images folder.
    return ui::Image::imageNamed(name);
}

} // namespace VLUIKit
