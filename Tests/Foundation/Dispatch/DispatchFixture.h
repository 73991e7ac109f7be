#pragma once
// Starts and ends every dispatch test with an empty main run loop and the system clock.

#include "Foundation/Dispatch/Clock.h"
#include "Foundation/Dispatch/RunLoop.h"

#include <gtest/gtest.h>

#include <memory>

class DispatchFixture : public ::testing::Test {
protected:
    void SetUp() override { ns::RunLoop::main().removeAllForTesting(); }
    void TearDown() override {
        ns::Clock::setCurrentForTesting(nullptr);
        ns::RunLoop::main().removeAllForTesting();
    }

    std::shared_ptr<ns::ManualClock> installManualClock() {
        auto clock = std::make_shared<ns::ManualClock>();
        ns::Clock::setCurrentForTesting(clock);
        return clock;
    }

    static ns::RunLoop& loop() { return ns::RunLoop::main(); }
};
