#pragma once
// Shared set-up of the tracking tests: a fresh tracking client, batcher and tag-manager record per test,
// pinned locale and region, and a delegate standing in for the signed-in user.

#include "VLTracking/Models/VLTrackingClient.h"
#include "VLTracking/Models/VLTrackingManager.h"
#include "VLTracking/Tealium/TealiumHelper.h"

#include "VLUtilities/Core/VLLocale.h"

#include "Foundation/Core/CurrentLocale.h"
#include "Foundation/Dispatch/RunLoop.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tracktest {

struct SignedInUser : VLTrackingDelegate {
    std::optional<std::string> guid;
    explicit SignedInUser(std::optional<std::string> g) : guid(std::move(g)) {}
    std::optional<std::string> trackingGUID() override { return guid; }
};

inline std::vector<tagmanager::Dispatch> dispatches() {
    return TealiumHelper::shared()->tracker().recordedDispatches();
}

inline tagmanager::Dispatch lastDispatch() {
    const auto all = dispatches();
    EXPECT_FALSE(all.empty());
    return all.empty() ? tagmanager::Dispatch{} : all.back();
}

// Runs what the main queue has waiting (queued tracking events).
inline void drainMainQueue() {
    ns::RunLoop::main().runPending();
}

inline void resetTracking() {
    drainMainQueue();
    VLTrackingClient::resetSharedInstanceForTesting();
    VLTrackingManager::resetSharedInstanceForTesting();
    TealiumHelper::shared()->tracker().clearRecorded();
}

class TrackingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ns::setCurrentLocaleIdentifierForTesting("en_US");
        VLLocale::testWithDeviceRegion("US");
        resetTracking();
    }
    void TearDown() override {
        resetTracking();
        VLLocale::testWithDeviceRegion(std::nullopt);
        ns::setCurrentLocaleIdentifierForTesting(std::nullopt);
    }
};

} // namespace tracktest
