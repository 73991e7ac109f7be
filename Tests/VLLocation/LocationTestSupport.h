#pragma once
// Shared set-up of the location tests: library hooks, a pinned locale and time zone, JSON fixtures, a
// scripted device and the sandbox marketplace for the location service.

#include "VLLocation/VLLocationLibrary.h"

#include "VLTracking/Tealium/TealiumHelper.h"

#include "VLCore/VLCoreLibrary.h"

#include "VLNetwork/VLNetwork.h"

#include "CoreLocation/LocationSource.h"
#include "Foundation/Core/CurrentLocale.h"
#include "Foundation/Dispatch/RunLoop.h"
#include "Foundation/Net/SandboxRouting.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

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

// The analytics variable of every impression handed to the tag manager so far (absent ones skipped).
inline std::vector<std::string> trackedValues(const std::string& variable) {
    std::vector<std::string> values;
    for (const auto& dispatch : TealiumHelper::shared()->tracker().recordedDispatches()) {
        if (dispatch.dataLayer.contains(variable)) {
            values.push_back(dispatch.dataLayer[variable].stringValue());
        }
    }
    return values;
}

inline void clearTracked() {
    TealiumHelper::shared()->tracker().clearRecorded();
}

class LocationTest : public ::testing::Test {
protected:
    void SetUp() override {
        VLCore::registerLibraryHooks();
        VLLocation::registerLibraryHooks();
        clearTracked();
        ns::setCurrentLocaleIdentifierForTesting("en_US");
        ns::setCurrentTimeZoneNameForTesting("America/New_York");
    }
};

} // namespace locationtest
