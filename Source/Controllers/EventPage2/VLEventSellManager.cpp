#include "Source/Controllers/EventPage2/VLEventSellManager.h"

#include "Source/Controllers/EventPage2/VLEventPageViewContainer.h"
#include "Source/Screens/VLPageScreens.h"

#include "VLUIKit/Controllers/NavigationController/VLNavigationController.h"

#include "VLCore/Models/VLEvent.h"

#include "VLUtilities/Core/VLShared.h"

std::shared_ptr<VLEventSellManager> VLEventSellManager::sharedInstance() {
    return vl::shared<VLEventSellManager>();
}

void VLEventSellManager::showSellFlowForEvent(
    const std::shared_ptr<VLEvent>& event, const std::shared_ptr<VLEventPageRoutingViewControllerProtocol>& container) {
    auto from = container ? container->routingViewController() : nullptr;
    if (!from) {
        return;
    }
    auto flow = std::make_shared<VLRoutedPage>("VLSellFlowViewController", "Sell tickets",
                                               event ? event->title().value_or("") : "");
    from->present(std::make_shared<VLNavigationController>(flow), true);
}
