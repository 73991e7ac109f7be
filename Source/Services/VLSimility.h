#pragma once
// The wrapper of the device-profiling SDK: a new transaction id at each launch-finished and each sign-out.

#include "Foundation/Core/Object.h"

#include <memory>
#include <string>

class VLSimility : public ns::Object {
public:
    [[nodiscard]] static std::shared_ptr<VLSimility> sharedInstance();
    [[nodiscard]] std::string className() const override { return "VLSimility"; }

    // From now on a launch-finished or sign-out notification sets up a new transaction id.
    void setupObserver();
    void setupNewTransaction();
    [[nodiscard]] const std::string& transactionId() const { return transactionId_; }

private:
    std::string transactionId_;
};
