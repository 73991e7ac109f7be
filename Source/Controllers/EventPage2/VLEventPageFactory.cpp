#include "Source/Controllers/EventPage2/VLEventPageFactory.h"

#include "Source/Controllers/EventPage2/VLEventPageCoordinator.h"
#include "Source/Controllers/EventPage2/VLEventPageiPhoneViewController.h"
#include "Source/Controllers/VLNavigationRouter.h"

#include "VLUIKit/Controllers/NavigationController/VLNavigationController.h"

#include "VLCore/Models/VLEvent.h"

std::shared_ptr<VLEventPageiPhoneViewController> VLEventPageFactory::eventPageViewControllerForEvent(
    const std::shared_ptr<VLEvent>& event, const std::shared_ptr<ui::NavigationController>& navigationController,
    const std::shared_ptr<VLEventPageConfiguration>& configuration) {
    if (!event) {
        return nullptr;
    }
    auto router = std::make_shared<VLNavigationRouter>();
    router->setNavigationController(navigationController);
    auto coordinator = VLEventPageCoordinator::initWithEvent(event, router, configuration);
    auto container = std::make_shared<VLEventPageiPhoneViewController>(coordinator);
    container->initWithCoordinator();
    router->setMainViewController(container);
    return container;
}

std::shared_ptr<ui::NavigationController> VLEventPageFactory::eventPageViewControllerEmbeddedInNavControllerForEvent(
    const std::shared_ptr<VLEvent>& event, const std::shared_ptr<VLEventPageConfiguration>& configuration) {
    auto navigation = std::make_shared<VLNavigationController>();
    auto page = eventPageViewControllerForEvent(event, navigation, configuration);
    if (!page) {
        return nullptr;
    }
    navigation->setViewControllers({page}, false);
    return navigation;
}
