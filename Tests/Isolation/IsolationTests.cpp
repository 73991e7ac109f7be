// The test main's isolation: every test starts from reset shared state, its own folders and the
// program's environment, whatever the tests before it left behind.

#include "Support/TestEnvironment.h"

#include "Foundation/Core/CurrentLocale.h"
#include "Foundation/Core/SharedState.h"
#include "Foundation/Dispatch/Clock.h"
#include "Foundation/Dispatch/RunLoop.h"
#include "Foundation/IO/FileManager.h"
#include "Foundation/IO/Keychain.h"
#include "Foundation/IO/NotificationCenter.h"
#include "Foundation/IO/UserDefaults.h"
#include "UIKit/Core/Nib.h"
#include "UIKit/Core/View.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string kProbe = "IsolationProbe";

// Left-over observers and run-loop work of earlier tests report here.
int leftoverCalls = 0;
std::vector<ns::ObserverToken> leftTokens;
std::string previousRoot;

// Identical tests: each checks that it sees none of what another test left, then leaves all of it behind.
// Whatever order the shuffle picks, every test after the first would see the traces without the reset.
class IsolationTest : public ::testing::TestWithParam<int> {};

TEST_P(IsolationTest, SeesNothingAnEarlierTestLeftBehind) {
    // Folders: new for each test, the previous one gone.
    const std::string root = vltest::temporaryRoot();
    EXPECT_EQ(ns::FileManager::dataDirectory(), root + "/data");
    EXPECT_EQ(ns::FileManager::cachesDirectory(), root + "/cache/velbrin");
    if (!previousRoot.empty()) {
        EXPECT_NE(root, previousRoot);
        EXPECT_FALSE(fs::exists(previousRoot)) << previousRoot;
    }
    previousRoot = root;
    EXPECT_TRUE(fs::is_empty(ns::FileManager::dataDirectory()));

    // Stores, registrations and process settings.
    EXPECT_FALSE(ns::UserDefaults::standardUserDefaults()->objectForKey(kProbe));
    EXPECT_FALSE(ns::UserDefaults("isolation.suite").objectForKey("registered"));
    EXPECT_FALSE(ns::Keychain::sharedInstance()->stringForAccount("isolation", kProbe));
    EXPECT_FALSE(ui::Nib::hasBuilder(kProbe));
    EXPECT_FALSE(ns::Clock::current()->isManual());
    EXPECT_NE(ns::currentLocaleIdentifier(), "fr_FR");
    EXPECT_NE(ns::currentTimeZoneName(), "Pacific/Chatham");
    EXPECT_TRUE(ui::View::areAnimationsEnabled());
    EXPECT_EQ(std::getenv("VELBRIN_ISOLATION_PROBE"), nullptr);
    EXPECT_EQ(ns::RunLoop::main().pendingTaskCount(), 0u);
    EXPECT_EQ(ns::RunLoop::main().pendingTimerCount(), 0u);
    leftoverCalls = 0;
    ns::NotificationCenter::defaultCenter()->postNotificationName(kProbe);
    ns::RunLoop::main().runPending();
    EXPECT_EQ(leftoverCalls, 0);

    // Now leave all of it behind.
    ns::UserDefaults::standardUserDefaults()->setObject(ns::PropertyValue("left"), kProbe);
    ns::UserDefaults("isolation.suite").registerDefaults({{"registered", ns::PropertyValue(true)}});
    ns::Keychain::sharedInstance()->setString("left", "isolation", kProbe);
    leftTokens.push_back(ns::NotificationCenter::defaultCenter()->addObserverForName(
        kProbe, nullptr, nullptr, [](const ns::Notification&) { ++leftoverCalls; }));
    ui::Nib::registerViewBuilder(kProbe, [](const auto&) { return std::make_shared<ui::View>(); });
    ns::Clock::setCurrentForTesting(std::make_shared<ns::ManualClock>());
    ns::setCurrentLocaleIdentifierForTesting("fr_FR");
    ns::setCurrentTimeZoneNameForTesting("Pacific/Chatham");
    ui::View::setAnimationsEnabled(false);
    setenv("VELBRIN_ISOLATION_PROBE", "left", 1);
    ns::RunLoop::main().perform([] { ++leftoverCalls; });
    ns::RunLoop::main().scheduleAfter(3600, [] { ++leftoverCalls; });
    std::ofstream(ns::FileManager::dataSubdirectory("Probe") + "/left.txt") << "left";
}

INSTANTIATE_TEST_SUITE_P(AnyOrder, IsolationTest, ::testing::Range(0, 3));

std::vector<char> resetOrder;
void resetFirst() {
    resetOrder.push_back('1');
}
void resetSecond() {
    resetOrder.push_back('2');
}

TEST(SharedStateTest, EnlistsOnceFromAnyThreadAndResetsTheNewestFirst) {
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) {
        threads.emplace_back([] {
            for (int n = 0; n < 1000; ++n) {
                ns::enlistSharedState<&resetFirst>("isolation.first");
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    ns::enlistSharedState<&resetSecond>("isolation.second");
    ns::enlistSharedState<&resetFirst>("isolation.first");

    (void)ns::Keychain::sharedInstance();
    const auto names = ns::SharedState::names();
    EXPECT_EQ(std::count(names.begin(), names.end(), "isolation.first"), 1);
    EXPECT_THAT(names, ::testing::Contains("ns::Keychain")); // enlisted by the other tests or now
    const auto second = std::find(names.begin(), names.end(), "isolation.second");
    ASSERT_NE(second, names.end());
    EXPECT_LT(second, std::find(names.begin(), names.end(), "isolation.first"));

    resetOrder.clear();
    EXPECT_EQ(ns::SharedState::resetAll(), names.size());
    EXPECT_EQ(resetOrder, (std::vector<char>{'2', '1'}));
}

} // namespace
