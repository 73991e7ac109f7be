#include "VLUIKit/Controllers/Base/VLBaseViewController.h"

#include "UIKit/Controllers/NavigationController.h"

void VLBaseViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    if (auto navigation = navigationController(); navigation && navigation->topViewController().get() == this) {
        navigation->setNavigationBarHidden(shouldUseCustomHeader(), animated);
    }
}
