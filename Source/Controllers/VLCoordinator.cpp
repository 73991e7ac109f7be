#include "Source/Controllers/VLCoordinator.h"

#include "Foundation/Core/Assert.h"

void VLCoordinator::start() {
    VL_ASSERTION_FAILURE("subclasses should implement");
}
