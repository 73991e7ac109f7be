#pragma once
// Base of the coordinators: `start` must be replaced.

#include "Foundation/Core/Assert.h"
#include "Foundation/Core/Object.h"

class VLCoordinator : public ns::Object {
public:
    virtual void start() { VL_ASSERT(false, "subclasses should implement"); }
    [[nodiscard]] std::string className() const override { return "VLCoordinator"; }
};
