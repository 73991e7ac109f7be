#pragma once
// A coordinator owns a flow: `start` builds and shows its first screen, and every later move goes
// through its router. VLCoordinator is the abstract base.
//
// The design's router property has no storage in the base: each coordinator declares its own router()
// and setRouter() pair with the router type it uses (a VLRouterProtocol such as VLNavigationRouter), so
// the protocol here carries only `start`.

#include "Source/Controllers/VLNavigationRouter.h"

#include "Foundation/Core/Object.h"

class VLCoordinatorProtocol {
public:
    virtual ~VLCoordinatorProtocol() = default;
    virtual void start() = 0;
};

class VLCoordinator : public ns::Object, public VLCoordinatorProtocol {
public:
    [[nodiscard]] std::string className() const override { return "VLCoordinator"; }
    // A subclass that forgets to override it fails here ("subclasses should implement").
    void start() override;
};
