#pragma once
// A coordinator owns a flow: `start` builds and shows its first screen, and every later move goes
// through its router. VLCoordinator is the abstract base; each subclass keeps its own router.

#include "Source/Controllers/VLNavigationRouter.h"

#include "Foundation/Core/Object.h"

#include <memory>

class VLCoordinatorProtocol {
public:
    virtual ~VLCoordinatorProtocol() = default;
    virtual void start() = 0;
    [[nodiscard]] virtual std::shared_ptr<VLRouterProtocol> router() const = 0;
    virtual void setRouter(std::shared_ptr<VLRouterProtocol> router) = 0;
};

class VLCoordinator : public ns::Object, public VLCoordinatorProtocol {
public:
    [[nodiscard]] std::string className() const override { return "VLCoordinator"; }
    // A subclass that forgets to override it fails here ("subclasses should implement").
    void start() override;
    // The base keeps no router: a subclass that uses one provides both (the base fails as start does).
    [[nodiscard]] std::shared_ptr<VLRouterProtocol> router() const override;
    void setRouter(std::shared_ptr<VLRouterProtocol> router) override;
};
