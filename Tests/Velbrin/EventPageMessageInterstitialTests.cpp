// The messaging invitation: its texts, the clip from cloud storage played to its last picture (paused while
// the application is inactive, restarted on return), downloads that fail or are too big or not a video, the
// shown key written on release, the two buttons, and when the seats screen presents it on a quantity choice.

#include "EventPageSocialSupport.h"

#include "Source/Components/Tabs/Explore/EventPage/VLMessageInterstitialViewController.h"
#include "Source/Controllers/Seats/VLSeatsController.h"
#include "Source/VLAppSettings.h"

#include "VLCore/Managers/VLI18nConfigurationManager.h"

#include "VLUtilities/Core/VLFirebaseManager.h"
#include "VLUtilities/Core/VLLogger.h"

#include "UIKit/Controllers/Application.h"
#include "UIKit/Controllers/Device.h"

#include "Foundation/Dispatch/Clock.h"
#include "Foundation/IO/NotificationCenter.h"
#include "Foundation/IO/UserDefaults.h"

#include <filesystem>
#include <fstream>
#include <mutex>

namespace {

using socialtest::SocialTest;
namespace uit = ui::testing;
namespace fs = std::filesystem;

class InterstitialTest : public SocialTest {
public:
    void SetUp() override {
        SocialTest::SetUp();
        sink_ = VLLogger::sharedInstance()->addSink([this](unsigned long, const std::string& line) {
            std::lock_guard lock(mutex_);
            lines_.push_back(line);
        });
    }
    void TearDown() override {
        VLLogger::sharedInstance()->removeSink(sink_);
        SocialTest::TearDown();
    }

    static void useSandboxStorage() {
        VLFirebaseManager::initializeStorageWithURLString("https://storage.velbrin.localhost/storage");
    }
    // A storage folder of the test's own holding the clip path with these bytes (none: no object).
    static void useLocalStorage(const std::optional<std::string>& bytes) {
        const fs::path root = fs::path(std::getenv("VELBRIN_HOME")) / "storage";
        const fs::path file = root / VLMessageInterstitialViewController::videoPath;
        fs::create_directories(file.parent_path());
        if (bytes) {
            std::ofstream(file, std::ios::binary) << *bytes;
        }
        VLFirebaseManager::initializeStorageWithURLString("file://" + root.string());
    }
    bool logged(const std::string& part) {
        std::lock_guard lock(mutex_);
        return std::any_of(lines_.begin(), lines_.end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }

private:
    std::mutex mutex_;
    std::vector<std::string> lines_;
    std::uint64_t sink_ = 0;
};

bool placeholderHidden(const std::shared_ptr<VLMessageInterstitialViewController>& screen) {
    return screen->videoPlaceholderView()->isHidden();
}

} // namespace

TEST_F(InterstitialTest, PlaysTheClipToItsLastPictureAndRestartsOnReturn) {
    useSandboxStorage();
    auto screen = std::make_shared<VLMessageInterstitialViewController>();
    uit::runScreen(ui::DeviceProfile::phone(), screen, [&](const std::shared_ptr<ui::Window>& window) {
        EXPECT_TRUE(uit::isTextVisible(window->rootViewController()->view(),
                                       "Buying for a group? Pick your seats together with friends in a chat."));
        EXPECT_EQ(screen->okButton()->titleForState(ui::ControlStateNormal), "Check it out");
        EXPECT_EQ(screen->okButton()->layer()->cornerRadius(), 2);
        EXPECT_EQ(screen->noThanksButton()->titleForState(ui::ControlStateNormal), "No thanks");
        EXPECT_FALSE(placeholderHidden(screen));
        ASSERT_TRUE(uit::runUntil([&] { return screen->videoLayer() && screen->videoLayer()->isReadyForDisplay(); }, 30))
            << "the clip did not decode";
        ASSERT_TRUE(uit::runUntil([&] { return placeholderHidden(screen); }));
        auto player = screen->avPlayer();
        EXPECT_TRUE(screen->kvoAdded());
        EXPECT_GT(player->frameCount(), 10U);
        EXPECT_EQ(player->actionAtItemEnd(), av::PlayerActionAtItemEndNone);
        EXPECT_EQ(screen->videoLayer()->videoGravity(), av::AVLayerVideoGravityResizeAspect);
        EXPECT_EQ(screen->videoLayer()->frame(), screen->videoView()->bounds());
        EXPECT_EQ(player->rate(), 1);

        // Time runs on a manual clock from here: the picture moves on and stops on the last one.
        auto clock = std::make_shared<ns::ManualClock>();
        ns::Clock::setCurrentForTesting(clock);
        player->seekToTime(0);
        const auto first = screen->videoLayer()->contents();
        clock->advance(1.0);
        EXPECT_NE(screen->videoLayer()->contents(), first);
        clock->advance(player->duration() + 1);
        EXPECT_EQ(player->currentTime(), player->duration());
        const auto last = screen->videoLayer()->contents();
        clock->advance(1.0);
        EXPECT_EQ(screen->videoLayer()->contents(), last);

        // Inactive: paused; active again: from the first picture.
        ns::NotificationCenter::defaultCenter()->postNotification(
            ns::Notification(ui::UIApplicationWillResignActiveNotification));
        EXPECT_EQ(player->rate(), 0);
        ns::NotificationCenter::defaultCenter()->postNotification(
            ns::Notification(ui::UIApplicationDidBecomeActiveNotification));
        EXPECT_EQ(player->rate(), 1);
        EXPECT_EQ(player->currentTime(), 0);
        EXPECT_EQ(screen->videoLayer()->contents(), first);
        ns::Clock::setCurrentForTesting(nullptr);
    });
}

TEST_F(InterstitialTest, VideoThatCannotPlayLeavesThePlaceholder) {
    struct Case {
        const char* name;
        std::optional<std::string> bytes;
        const char* logLine; // nullptr: nothing logged
    };
    const Case cases[] = {
        {"missing", std::nullopt, "Failed to download imsg video with error"},
        {"over 1 MiB", std::string(VLMessageInterstitialViewController::maximumDownloadSize + 1, 'x'),
         "Failed to download imsg video with error"},
        {"not a video", std::string("plain text, no pictures"), nullptr},
    };
    for (const auto& c : cases) {
        useLocalStorage(c.bytes);
        auto screen = std::make_shared<VLMessageInterstitialViewController>();
        uit::runScreen(ui::DeviceProfile::phone(), screen, [&](const std::shared_ptr<ui::Window>&) {
            if (c.logLine) {
                ASSERT_TRUE(uit::runUntil([&] { return logged(c.logLine); }, 10)) << c.name;
                EXPECT_FALSE(screen->avPlayer()) << c.name;
                EXPECT_FALSE(screen->kvoAdded()) << c.name;
            } else {
                ASSERT_TRUE(uit::runUntil(
                    [&] { return screen->avPlayer() && screen->avPlayer()->status() == av::PlayerStatusFailed; }, 30))
                    << c.name;
            }
            uit::runUntil([] { return false; }, 0.2);
            EXPECT_FALSE(placeholderHidden(screen)) << c.name;
            EXPECT_TRUE(screen->noThanksButton()->isEnabled());
        });
        fs::remove_all(fs::path(std::getenv("VELBRIN_HOME")) / "storage");
    }
}

TEST_F(InterstitialTest, ReleaseWritesTheShownKey) {
    useLocalStorage(std::nullopt);
    auto defaults = ns::UserDefaults::standardUserDefaults();
    ASSERT_FALSE(defaults->objectForKey(VLMessageInterstitialShownKey));
    {
        auto screen = std::make_shared<VLMessageInterstitialViewController>();
        (void)screen->view();
        EXPECT_FALSE(screen->kvoAdded());
    }
    EXPECT_TRUE(defaults->boolForKey("VLMessageInterstitialShown"));
}

TEST_F(InterstitialTest, ButtonsOpenTheShortLinkOrClose) {
    useLocalStorage(std::nullopt);
    auto application = ui::Application::sharedApplication();
    struct Case {
        bool canOpen;
        const char* button;
        bool dismissed;
        bool opened;
    };
    const Case cases[] = {
        {true, "MessageInterstitialOkButton", true, true},
        {false, "MessageInterstitialOkButton", false, false},
        {false, "MessageInterstitialNoThanksButton", true, false},
    };
    for (const auto& c : cases) {
        application->setCanOpenURLHandler([&c](const ns::URL&) { return c.canOpen; });
        std::vector<std::string> opened;
        application->setOpenURLHandler([&opened](const ns::URL& url) {
            opened.push_back(url.absoluteString());
            return true;
        });
        auto host = std::make_shared<ui::ViewController>();
        uit::runScreen(ui::DeviceProfile::phone(), host, [&](const std::shared_ptr<ui::Window>&) {
            auto screen = std::make_shared<VLMessageInterstitialViewController>();
            host->present(screen, false);
            (void)uit::waitForAnimations();
            ASSERT_TRUE(uit::tap(c.button)) << c.button;
            (void)uit::waitForAnimations();
            ns::RunLoop::main().runPending();
            EXPECT_EQ(host->presentedViewController() == nullptr, c.dismissed) << c.button << c.canOpen;
            EXPECT_EQ(!opened.empty(), c.opened);
            if (c.opened) {
                EXPECT_EQ(opened.front(), VLAppSettings::current().messagingShortLink);
            }
        });
        application->setCanOpenURLHandler(nullptr);
        application->setOpenURLHandler(nullptr);
    }
}

TEST_F(InterstitialTest, SeatsScreenPresentsItOnceForSeveralTickets) {
    useLocalStorage(std::nullopt);
    struct Case {
        const char* name;
        long quantity;
        const char* systemVersion;
        bool shownBefore;
        bool killed;
        bool presents;
    };
    const Case cases[] = {
        {"two tickets", 2, "17.1", false, false, true},
        {"one ticket", 1, "17.1", false, false, false},
        {"shown before", 4, "17.1", true, false, false},
        {"old system", 2, "10.3", false, false, false},
        {"kill switch", 2, "17.1", false, true, false},
    };
    for (const auto& c : cases) {
        ui::Device::currentDevice()->setSystemVersion(c.systemVersion);
        auto defaults = ns::UserDefaults::standardUserDefaults();
        defaults->removeObjectForKey(VLMessageInterstitialShownKey);
        if (c.shownBefore) {
            defaults->setBool(true, VLMessageInterstitialShownKey);
        }
        VLI18nConfigurationManager::sharedInstance()->setConfigurations(
            ns::Value::parseJSON(std::string(R"({"base": {"default": {"VLKillSwitch": {"ios": {"killIMessageCallout": )") +
                                 (c.killed ? "true" : "false") + "}}}}}")
                .value(),
            "1.0");
        signOut();
        auto seats = std::make_shared<VLSeatsController>(event("9000001"));
        uit::runScreen(ui::DeviceProfile::phone(), seats, [&](const std::shared_ptr<ui::Window>&) {
            int rest = 0;
            bool presentedWhenRestRan = false;
            seats->selectQuanity(c.quantity, [&] {
                ++rest;
                presentedWhenRestRan = seats->presentedViewController() != nullptr;
            });
            (void)uit::waitForAnimations();
            ns::RunLoop::main().runPending();
            EXPECT_EQ(rest, 1) << c.name;
            const auto presented =
                std::dynamic_pointer_cast<VLMessageInterstitialViewController>(seats->presentedViewController());
            EXPECT_EQ(presented != nullptr, c.presents) << c.name;
            // The rest of the choice is the presentation's completion.
            EXPECT_EQ(presentedWhenRestRan, c.presents) << c.name;
            if (presented) {
                seats->dismiss(false);
            }
        });
    }
    ui::Device::resetSharedInstanceForTesting();
}
