#include "Source/Controllers/VLCoordinator.h"

#include "Foundation/Core/Assert.h"

void VLCoordinator::start() {
    VL_ASSERTION_FAILURE("subclasses should implement");
}

std::shared_ptr<VLRouterProtocol> VLCoordinator::router() const {
    VL_ASSERTION_FAILURE("subclasses should implement");
    return nullptr;
}

void VLCoordinator::setRouter(std::shared_ptr<VLRouterProtocol>) {
    VL_ASSERTION_FAILURE("subclasses should implement");
}
