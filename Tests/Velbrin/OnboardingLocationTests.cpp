// The onboarding page that asks for the device's location: where its pictures come to rest, what it tracks of
// the system prompt's answer, and how its two buttons move the onboarding on.

#include "Source/Controllers/Onboarding/OnboardingManager.h"
#include "Source/Controllers/Onboarding/VLOnboardingLaunchViewController.h"
#include "Source/Controllers/Onboarding/VLOnboardingUseLocationViewController.h"
#include "Source/Controllers/UIStoryboard+Static.h"

#include "VLLocation/Managers/VLLocationManager.h"
#include "VLLocation/Managers/VLLocationPermissionManager.h"

#include "VLTracking/Tealium/TealiumHelper.h"

#include "VLCore/VLCoreLibrary.h"
#include "VLNetwork/VLNetwork.h"

#include "CoreLocation/LocationSource.h"
#include "UIKit/Controllers/Window.h"
#include "UIKit/Controls/Button.h"
#include "UIKit/Testing/UITesting.h"

#include "Foundation/Core/CurrentLocale.h"
#include "Foundation/Dispatch/Clock.h"
#include "Foundation/Dispatch/RunLoop.h"
#include "Foundation/IO/NotificationCenter.h"
#include "Foundation/Net/SandboxRouting.h"

#include <gtest/gtest.h>

namespace {

class OnboardingLocationTest : public ::testing::Test {
protected:
    void SetUp() override {
        ns::setCurrentLocaleIdentifierForTesting("en_US");
        VLCore::registerLibraryHooks();
        TealiumHelper::shared()->tracker().clearRecorded();
    }
    void TearDown() override { ns::setCurrentLocaleIdentifierForTesting(std::nullopt); }

    // The page in its onboarding screen on a device of the profile.
    void
    run(const ui::DeviceProfile& profile,
        const std::function<void(VLOnboardingUseLocationViewController&, VLOnboardingLaunchViewController&)>& body) {
        auto page = std::make_shared<VLOnboardingUseLocationViewController>();
        auto host = std::make_shared<VLOnboardingLaunchViewController>(page);
        ui::testing::runScreen(profile, host, [&](const std::shared_ptr<ui::Window>&) { body(*page, *host); });
    }

    static std::vector<double> offsets(const VLOnboardingUseLocationViewController& page) {
        return {page.sportsCenterYConstraint()->constant(), page.venuesCenterYConstraint()->constant(),
                page.concertsCenterYConstraint()->constant(), page.theaterCenterYConstraint()->constant()};
    }

    // prop61 and prop62 of every report so far.
    static std::vector<std::pair<std::string, std::string>> reports() {
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& dispatch : TealiumHelper::shared()->tracker().recordedDispatches()) {
            const auto& d = dispatch.dataLayer;
            out.emplace_back(d.contains("prop61") ? d["prop61"].stringValue() : "",
                             d.contains("prop62") ? d["prop62"].stringValue() : "");
        }
        return out;
    }
    static bool reported(const std::string& prop61Part) {
        const auto all = reports();
        return std::any_of(all.begin(), all.end(),
                           [&](const auto& r) { return r.first.find(prop61Part) != std::string::npos; });
    }
};

} // namespace

TEST_F(OnboardingLocationTest, PicturesStartBelowAndRestByTheScreensHeight) {
    auto shortPhone = ui::DeviceProfile::smallPhone();
    shortPhone.name = "short";
    shortPhone.screenSize = {320, 480};
    struct Case {
        ui::DeviceProfile profile;
        std::vector<double> rest;
    };
    for (const auto& c :
         {Case{shortPhone, {-62, 36, 78, -105}}, Case{ui::DeviceProfile::smallPhone(), {-97, 71, 123, -140}},
          Case{ui::DeviceProfile::phone(), {-97, 71, 123, -140}}}) {
        SCOPED_TRACE(c.profile.name);
        run(c.profile, [&](VLOnboardingUseLocationViewController& page, VLOnboardingLaunchViewController&) {
            (void)ui::testing::waitForAnimations();
            EXPECT_EQ(offsets(page), c.rest);
            page.setupViews();
            const double h = page.view()->frame().size.height;
            EXPECT_EQ(offsets(page), (std::vector<double>{h + 97, h - 71, h - 123, h + 140}));
        });
    }
}

TEST_F(OnboardingLocationTest, TracksTheAnswerToTheSystemPrompt) {
    struct Case {
        std::optional<long> status;
        const char* click; // nullptr: nothing recorded
    };
    run(ui::DeviceProfile::phone(),
        [&](VLOnboardingUseLocationViewController& page, VLOnboardingLaunchViewController&) {
            EXPECT_EQ(page.pageName(), "Onboarding Location");
            EXPECT_EQ(page.trackingParentName(), "Onboarding");
            for (const auto& c : {Case{std::nullopt, nullptr}, Case{0, nullptr}, Case{2, "Disable GPS"},
                                  Case{1, "Enable GPS"}, Case{3, "Enable GPS"}, Case{4, "Enable GPS"}}) {
                TealiumHelper::shared()->tracker().clearRecorded();
                ns::Value info = ns::Value::object();
                if (c.status) {
                    info.set("status", *c.status);
                }
                ns::NotificationCenter::defaultCenter()->postNotificationName(
                    VLLocationAuthorizationStatusChangeNotification, nullptr, info);
                const auto all = reports();
                if (!c.click) {
                    EXPECT_TRUE(all.empty()) << c.status.value_or(-1);
                    continue;
                }
                ASSERT_EQ(all.size(), 1u) << *c.status;
                EXPECT_NE(all[0].first.find(std::string("click: ") + c.click), std::string::npos) << all[0].first;
                EXPECT_EQ(all[0].second, "System permission");
            }
        });
}

TEST_F(OnboardingLocationTest, NotNowMovesOnFirstThenRecordsAndStopsListening) {
    EXPECT_EQ(OnboardingManager::getNextControllerOfCurrent(VLOnboardingUseLocationViewController()), nullptr)
        << "the word-cloud page that follows is not part of this program";
    EXPECT_EQ(OnboardingManager::pageWithClassName("VLOnboardingUseLocationViewController")->className(),
              "VLOnboardingUseLocationViewController")
        << "a scene of the onboarding storyboard under its class name";
    EXPECT_EQ(UIStoryboardStatic::onboardingStoryboard().name(), "VLOnboardingStoryboard");
    EXPECT_EQ(UIStoryboardStatic::wordCloudStoryboard().name(), "VLWordCloudStoryboard");
    run(ui::DeviceProfile::phone(),
        [&](VLOnboardingUseLocationViewController& page, VLOnboardingLaunchViewController& host) {
            EXPECT_TRUE(ui::testing::findView(host.view(), "PrimaryCalltoActionButton"));
            TealiumHelper::shared()->tracker().clearRecorded();
            page.secondaryCTASelector();
            EXPECT_EQ(host.onboardingCompleted(), true) << "no next page: the onboarding ends as completed";
            const auto all = reports();
            ASSERT_EQ(all.size(), 2u);
            EXPECT_EQ(all[0].first, "View Pushed");
            EXPECT_NE(all[1].first.find("Disallow Location Services"), std::string::npos);
            const auto dispatches = TealiumHelper::shared()->tracker().recordedDispatches();
            EXPECT_EQ(dispatches[0].dataLayer["eVar11"].stringValue(), "Notifications");

            TealiumHelper::shared()->tracker().clearRecorded();
            ns::NotificationCenter::defaultCenter()->postNotificationName(
                VLLocationAuthorizationStatusChangeNotification, nullptr, ns::Value::object({{"status", 2}}));
            EXPECT_TRUE(reports().empty()) << "no longer listening once moved on";
        });
}

TEST_F(OnboardingLocationTest, SharingLocationChoosesTheDevicePositionAndMovesOn) {
    (void)vltest::routeClientsToSandbox(); // the nearest city comes from the marketplace
    VLNetwork::sharedInstance()->setDomain("velbrin.localhost");
    VLNetwork::sharedInstance()->setApplicationToken("app-token-A1");
    auto source = cl::LocationSource::shared();
    source->setAuthorizationStatus(cl::kCLAuthorizationStatusAuthorizedWhenInUse);
    run(ui::DeviceProfile::phone(),
        [&](VLOnboardingUseLocationViewController& page, VLOnboardingLaunchViewController& host) {
            source->setPosition(std::nullopt);
            page.primaryCTASelector();
            EXPECT_TRUE(reported("Allow Location Services"));
            (void)ui::testing::runUntil([] { return VLLocationManager::pendingRequestCount() == 0; }, 2);
            EXPECT_FALSE(host.onboardingCompleted()) << "no position: the page stays";

            source->setPosition(cl::LocationCoordinate2D{40.7, -74.0});
            page.primaryCTASelector();
            EXPECT_TRUE(ui::testing::runUntil([&] { return host.onboardingCompleted().has_value(); }, 20));
            ASSERT_TRUE(VLLocationManager::chosenLocation());
            EXPECT_TRUE(VLLocationManager::chosenLocation()->isGPSLocation());
        });
}

// The onboarding screen around any page: its texts and colour come from the page, a tapped button rests for
// half a second, and only the page on screen may move the onboarding on.
TEST_F(OnboardingLocationTest, HostDrawsThePageAndRestsATappedButton) {
    class CountingPage : public VLOnboardingChildViewController {
    public:
        [[nodiscard]] std::string pageTitle() const override { return "Title"; }
        [[nodiscard]] std::string primaryCTATitle() const override { return "Go"; }
        [[nodiscard]] bool showSecondaryCallToActionButton() const override { return true; }
        void primaryCTASelector() override { ++taps; }
        int taps = 0;
    };
    auto clock = std::make_shared<ns::ManualClock>();
    ns::Clock::setCurrentForTesting(clock);
    auto page = std::make_shared<CountingPage>();
    auto host = std::make_shared<VLOnboardingLaunchViewController>(page);
    ui::testing::runScreen(ui::DeviceProfile::phone(), host, [&](const std::shared_ptr<ui::Window>&) {
        auto primary =
            std::dynamic_pointer_cast<ui::Button>(ui::testing::findView(host->view(), "PrimaryCalltoActionButton"));
        ASSERT_TRUE(primary);
        EXPECT_EQ(primary->titleForState(ui::ControlStateNormal), "Go");
        EXPECT_TRUE(ui::testing::findView(host->view(), "MaybeLaterButton"));
        EXPECT_TRUE(ui::testing::tap(primary));
        EXPECT_EQ(page->taps, 1);
        EXPECT_FALSE(primary->isEnabled());
        clock->advance(0.4);
        ns::RunLoop::main().runPending();
        EXPECT_FALSE(primary->isEnabled());
        clock->advance(0.1);
        ns::RunLoop::main().runPending();
        EXPECT_TRUE(primary->isEnabled());

        auto other = std::make_shared<CountingPage>();
        other->setHost(std::static_pointer_cast<VLOnboardingHost>(host));
        other->goNextStage(std::make_shared<CountingPage>());
        EXPECT_EQ(host->currentPage(), page) << "a page not on screen moves nothing";
        page->goNextStage(other);
        EXPECT_EQ(host->currentPage(), other);
    });
    ns::Clock::setCurrentForTesting(nullptr);
}
