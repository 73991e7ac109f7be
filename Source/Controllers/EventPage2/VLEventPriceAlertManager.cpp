#include "Source/Controllers/EventPage2/VLEventPriceAlertManager.h"

#include "Source/Controllers/EventPage2/VLEventPageViewContainer.h"
#include "Source/Controllers/EventPage2/VLPriceAlert.h"
#include "Source/Screens/VLLoginViewController.h"
#include "Source/Screens/VLPageScreens.h"

#include "VLUIKit/Controllers/NavigationController/VLNavigationController.h"

#include "VLCore/Models/VLEvent.h"
#include "VLCore/User/VLUser.h"

#include "UIKit/Controllers/NavigationController.h"

#include "Foundation/Core/Format.h"

void VLEventPriceAlertManager::showPriceAlertPageWithAlert(
    const std::shared_ptr<VLPriceAlert>& alert, const std::shared_ptr<VLEvent>& event,
    unsigned long long selectedQuantity, const std::shared_ptr<VLEventPageRoutingViewControllerProtocol>& container) {
    container_ = container;
    auto from = container ? container->routingViewController() : nullptr;
    if (!from) {
        return;
    }
    auto user = VLUser::currentUser();
    if (!user || !user->isLoggedIn()) {
        from->present(std::make_shared<VLNavigationController>(std::make_shared<VLLoginViewController>()), true);
        return;
    }
    const std::string subject = event ? event->title().value_or("") : "";
    const std::string detail = alert
                                   ? ns::format("Alert for %@ tickets up to %@.", alert->quantity(), alert->maxPrice())
                                   : ns::format("New alert for %@ tickets.", selectedQuantity);
    auto editor = std::make_shared<VLRoutedPage>("VLPriceAlertViewController", subject, detail);
    editor->setHidesBottomBarWhenPushed(true);
    if (auto nav = from->navigationController()) {
        nav->pushViewController(editor, true);
    } else {
        from->present(std::make_shared<VLNavigationController>(editor), true);
    }
}
