#pragma once
// The one way into the newer event page: builds the router, the coordinator and the container for an event.

#include <memory>

class VLEvent;
class VLEventPageConfiguration;
class VLEventPageiPhoneViewController;

namespace ui {
class NavigationController;
}

class VLEventPageFactory {
public:
    // The container to push; the navigation controller may be null (the container adopts its own later).
    [[nodiscard]] static std::shared_ptr<VLEventPageiPhoneViewController>
    eventPageViewControllerForEvent(const std::shared_ptr<VLEvent>& event,
                                    const std::shared_ptr<ui::NavigationController>& navigationController,
                                    const std::shared_ptr<VLEventPageConfiguration>& configuration);
    // The page alone in a new navigation controller, to present; null without an event.
    [[nodiscard]] static std::shared_ptr<ui::NavigationController>
    eventPageViewControllerEmbeddedInNavControllerForEvent(
        const std::shared_ptr<VLEvent>& event, const std::shared_ptr<VLEventPageConfiguration>& configuration);
};
