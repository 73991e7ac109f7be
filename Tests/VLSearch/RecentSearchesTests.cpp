// The recent search terms: trimmed, newest first, no repeats, at most 25, kept in the disk store so that
// they survive a restart, moved once from where older versions kept them, and announced on every change.

#include "VLSearch/Search/Managers/VLSearchManager.h"
#include "VLSearch/VLSearchLibrary.h"

#include "VLUtilities/Core/VLDiskUtilities.h"
#include "VLUtilities/Core/VLShared.h"

#include "Foundation/IO/NotificationCenter.h"
#include "Foundation/IO/UserDefaults.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Terms = std::vector<std::string>;

class RecentSearchesTest : public ::testing::Test {
protected:
    void SetUp() override {
        VLSearch::registerLibraryHooks();
        token_ = ns::NotificationCenter::defaultCenter()->addObserverForName(
            VLNotificationRecentSearchesDidChange, nullptr, nullptr, [this](const ns::Notification&) { ++posts_; });
    }

    // A new process: fresh shared instances over the same files.
    static void restart() {
        vl::resetShared<VLSearchManager>();
        VLDiskUtilities::resetSharedInstanceForTesting();
        ns::UserDefaults::resetStandardUserDefaults();
    }
    static Terms recent() { return VLSearchManager::sharedManager()->recentSearches().value_or(Terms{"<none>"}); }
    static void add(std::string_view term) { VLSearchManager::sharedManager()->addToRecentSearches(term); }

    int posts_ = 0;
    ns::ObserverToken token_;
};

TEST_F(RecentSearchesTest, TermsAreTrimmedMovedToTheFrontAndSurviveARestart) {
    EXPECT_FALSE(VLSearchManager::sharedManager()->recentSearches()) << "nothing stored yet";
    add("  Lantern Fold \n");
    add("Foxes");
    add("Lantern Fold");
    add("lantern fold");
    EXPECT_EQ(recent(), (Terms{"lantern fold", "Lantern Fold", "Foxes"}));
    EXPECT_EQ(posts_, 4);

    restart();
    EXPECT_EQ(recent(), (Terms{"lantern fold", "Lantern Fold", "Foxes"}));
}

TEST_F(RecentSearchesTest, BlankTermsChangeNothing) {
    add("Foxes");
    for (const char* blank : {"", "   ", "\n\t "}) {
        add(blank);
    }
    EXPECT_EQ(recent(), (Terms{"Foxes"}));
    EXPECT_EQ(posts_, 1);
}

TEST_F(RecentSearchesTest, TheListKeepsTheNewestTwentyFive) {
    for (int i = 1; i <= 25; ++i) {
        add("term " + std::to_string(i));
    }
    ASSERT_EQ(recent().size(), 25u);
    add("term 3"); // already there: nothing dropped
    EXPECT_EQ(recent().size(), 25u);
    EXPECT_EQ(recent().front(), "term 3");
    EXPECT_EQ(recent().back(), "term 1");
    add("new");
    EXPECT_EQ(recent().size(), 25u);
    EXPECT_EQ(recent().front(), "new");
    EXPECT_EQ(recent().back(), "term 2") << "the oldest went";
}

TEST_F(RecentSearchesTest, AnOlderListMovesOnceFromTheUserDefaults) {
    ns::PropertyValue::Array old;
    for (int i = 1; i <= 30; ++i) {
        old.emplace_back("old " + std::to_string(i));
    }
    add("stale"); // stored before the move: replaced by it
    ns::UserDefaults::standardUserDefaults()->setObject(ns::PropertyValue(old), VLSearchOldRecentSearchesKey);
    restart();

    ASSERT_EQ(recent().size(), 30u);
    EXPECT_EQ(recent().front(), "old 1");
    EXPECT_FALSE(ns::UserDefaults::standardUserDefaults()->objectForKey(VLSearchOldRecentSearchesKey));
    // Longer than the limit: one entry goes per addition.
    add("new");
    EXPECT_EQ(recent().size(), 30u);
    add("newer");
    EXPECT_EQ(recent().size(), 30u);
    EXPECT_EQ(recent()[1], "new");

    // Only while the old key exists.
    restart();
    EXPECT_EQ(recent().front(), "newer");
}

TEST_F(RecentSearchesTest, ADamagedStoreReadsAsNothing) {
    VLDiskUtilities::sharedInstance()->setValue(ns::Value::object({{"not", ns::Value("a list")}}),
                                                VLSearchRecentSearchesKey);
    EXPECT_FALSE(VLSearchManager::sharedManager()->recentSearches());
    add("Foxes");
    EXPECT_EQ(recent(), (Terms{"Foxes"}));
}

} // namespace
