#pragma once
// Shared set-up of the social presence, info cell and messaging invitation tests: every sandbox host reaches
// the in-process sandbox with its Hawk credentials, en_US in New York, tracking recorded, and helpers to sign
// a user in (linked to the social network or not), make events and read the social presence impressions.

#include "AppTestSupport.h"

#include "VLNetwork/NetworkTestSupport.h"

#include "VLCore/Models/VLEvent.h"
#include "VLCore/User/VLUser.h"
#include "VLCore/VLCoreLibrary.h"
#include "VLUIKit/VLUIKitLibrary.h"

#include "VLTracking/VLTrackingConstants.h"

#include "VLNetwork/VLNetwork.h"
#include "VLNetwork/VLRequest.h"

#include "UIKit/Testing/UITesting.h"

#include "Foundation/Core/CurrentLocale.h"
#include "Foundation/Dispatch/RunLoop.h"
#include "Sandbox/SandboxAuthRoutes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace socialtest {

class SocialTest : public ::testing::Test {
public:
    void SetUp() override {
        VLCore::registerLibraryHooks();
        VLUIKit::registerLibraryHooks();
        ns::setCurrentLocaleIdentifierForTesting("en_US");
        ns::setCurrentTimeZoneNameForTesting("America/New_York");
        vlnettest::configureSandboxRoutes();
        VLRequest::setHawkId(sandbox::hawkId());
        VLRequest::setHawkKey(sandbox::hawkKey());
        auto network = VLNetwork::sharedInstance();
        network->setDomain("velbrin.localhost");
        network->setApplicationToken("app-token-A1");
        TealiumHelper::shared()->tracker().clearRecorded();
    }
    void TearDown() override {
        ns::RunLoop::main().runPending();
        (void)ui::testing::waitForAnimations();
        VLAlertView::resetForTesting();
        TealiumHelper::shared()->tracker().clearRecorded();
    }

    static void signIn(bool socialNetworkUser) {
        auto user = VLUser::currentUser();
        user->setGuid("guid-1");
        user->setAccessToken("token-1");
        user->setIsFacebookUser(socialNetworkUser);
    }

    static void signOut() {
        auto user = VLUser::currentUser();
        user->setAccessToken(std::nullopt);
        user->setGuid(std::nullopt);
    }

    [[nodiscard]] static std::shared_ptr<VLEvent> event(const std::optional<std::string>& id,
                                                        const std::string& name = "The Lantern Fold - Live") {
        auto e = std::make_shared<VLEvent>();
        e->setEventId(id);
        e->setName(name);
        return e;
    }

    // The social presence reports so far, as (prop61, prop62), in order; forgets them.
    [[nodiscard]] static std::vector<std::pair<std::string, std::string>> reports() {
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& layer : apptest::impressions("")) {
            const auto prop61 = layer[kTrackingProp61];
            if (prop61.isString()) {
                out.emplace_back(prop61.stringValue(), layer[kTrackingProp62].isString()
                                                           ? layer[kTrackingProp62].stringValue()
                                                           : std::string());
            }
        }
        TealiumHelper::shared()->tracker().clearRecorded();
        return out;
    }

    static bool settle(const std::function<bool()>& until, double seconds = 10) {
        return ui::testing::runUntil(until, seconds);
    }
};

} // namespace socialtest
