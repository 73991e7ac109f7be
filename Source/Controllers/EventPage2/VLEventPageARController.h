#pragma once
// The least of the 3-D stadium entry: whether the event may show it (the one venue the regional configuration
// names, an NFL event, the view not switched off) and opening the 3-D view. The 3-D view itself is not built
// here: there is no entry button, and opening it shows the view's placeholder screen.

#include "Source/Controllers/EventPage2/VLServiceProvider.h"

#include "Foundation/Core/Object.h"

#include <memory>
#include <string>

class VLEvent;
class VLEventPageDataController;
class VLNavigationRouter;

class VLEventPageARController : public ns::Object, public virtual VLServiceProvider {
public:
    VLEventPageARController();
    std::shared_ptr<ui::ViewController> createViewController() override { return nullptr; }
    [[nodiscard]] std::shared_ptr<ui::ViewController> viewController() const override { return nullptr; }

    void setDataController(std::shared_ptr<VLEventPageDataController> v) { dataController_ = std::move(v); }
    void setRouter(std::shared_ptr<VLNavigationRouter> v) { router_ = std::move(v); }
    [[nodiscard]] const std::string& superBowlVenueId() const { return superBowlVenueId_; }
    [[nodiscard]] bool shouldShow3DView() const;
    void didTap3DView();

    [[nodiscard]] std::string className() const override { return "VLEventPageARController"; }

private:
    std::string superBowlVenueId_;
    std::shared_ptr<VLEventPageDataController> dataController_;
    std::shared_ptr<VLNavigationRouter> router_;
};
