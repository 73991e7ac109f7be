#pragma once
// Shared set-up of the seat views' tests: the static-image, media and storage hosts point at the
// in-process sandbox, the panel's interface files are registered, the tracking record starts empty; and
// helpers that wait for the image callbacks and read what tracking sent.

#include "VLSeatMap/VLSeatMapImageUtilities.h"
#include "VLSeatMap/VLSeatViewResources.h"

#include "VLNetwork/NetworkTestSupport.h"

#include "VLTracking/Models/VLTrackingClient.h"
#include "VLTracking/Tealium/TealiumHelper.h"

#include "VLUtilities/Core/VLFirebaseManager.h"
#include "VLUtilities/Core/VLStaticImageCacheUtilities.h"

#include "Foundation/Core/CurrentLocale.h"
#include "Foundation/Dispatch/RunLoop.h"
#include "GL/Context.h"
#include "Sandbox/SandboxPictures.h"
#include "UIKit/Core/Image.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace seatviewtest {

inline bool waitFor(const std::function<bool()>& predicate, double seconds = 20) {
    return ns::RunLoop::main().runUntil(predicate, seconds);
}

// Lets the main queue run a little, so that a callback that should not come would show.
inline void settle(double seconds = 0.2) {
    ns::RunLoop::main().runUntil([] { return false; }, seconds);
}

// What tracking sent since the test began, oldest first (the variables of each impression).
inline std::vector<ns::Value> impressions() {
    std::vector<ns::Value> out;
    for (const auto& dispatch : TealiumHelper::shared()->tracker().recordedDispatches()) {
        out.push_back(dispatch.dataLayer);
    }
    return out;
}

// A picture as the sandbox serves it, decoded.
inline std::shared_ptr<ui::Image> sandboxPanorama(const std::string& section = "101", int width = 512,
                                                  int height = 256) {
    return ui::Image::imageWithData(sandbox::sectionViewJPEG("7001", section, width, height));
}

// GL is required: without a context the renderer's tests fail with the reason.
inline std::shared_ptr<gl::Context> requireGL() {
    std::string error;
    auto context = gl::Context::create(&error);
    EXPECT_TRUE(context) << "no OpenGL ES context for the seat view: " << error;
    return context;
}

class SeatViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        ns::setCurrentLocaleIdentifierForTesting("en_US");
        vlnettest::configureSandboxRoutes();
        VLStaticImageCacheUtilities::setCacheURLAddress("img.velbrin.localhost");
        VLSeatMapImageUtilities::setMediaImageHost("media.velbrin.localhost");
        VLFirebaseManager::initializeStorageWithURLString("https://storage.velbrin.localhost/storage");
        VLSeatViewResources::registerInterfaceFiles();
        ns::RunLoop::main().runPending();
        VLTrackingClient::resetSharedInstanceForTesting();
        TealiumHelper::shared()->tracker().clearRecorded();
    }
    void TearDown() override {
        // Background downloads still running reach the main queue later; let them land before the reset.
        waitFor([] { return false; }, 0.05);
        TealiumHelper::shared()->tracker().clearRecorded();
        ns::setCurrentLocaleIdentifierForTesting(std::nullopt);
    }
};

} // namespace seatviewtest
