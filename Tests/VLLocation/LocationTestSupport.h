#pragma once
// Shared set-up of the location tests: library hooks, a pinned locale and time zone, JSON fixtures, a
// scripted device and the sandbox marketplace for the location service.

#include "VLCore/VLCoreLibrary.h"

#include "VLNetwork/VLNetwork.h"

#include "CoreLocation/LocationSource.h"
#include "Foundation/Core/CurrentLocale.h"
#include "Foundation/Dispatch/RunLoop.h"
#include "Foundation/Net/SandboxRouting.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace locationtest {

inline void configureSandbox() {
    (void)vltest::routeClientsToSandbox();
}

inline bool waitFor(const std::function<bool()>& predicate, double seconds = 20) {
    return ns::RunLoop::main().runUntil(predicate, seconds);
}

// Lets queued main-queue work run (callbacks of the location service, posted notifications).
inline void drainMainQueue() {
    (void)ns::RunLoop::main().runUntil([] { return false; }, 0.05);
}

class LocationTest : public ::testing::Test {
protected:
    void SetUp() override {
        VLCore::registerLibraryHooks();
        ns::setCurrentLocaleIdentifierForTesting("en_US");
        ns::setCurrentTimeZoneNameForTesting("America/New_York");
    }
};

} // namespace locationtest
