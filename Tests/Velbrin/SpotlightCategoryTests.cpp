// The explore vocabulary the shell uses, the Spotlight entries of sports, music and theatre sub-categories,
// and the order and listing models behind the signed-in user's entries.

#include "Source/Controllers/VLHandleLaunchURL.h"
#include "Source/Models/VLListing.h"
#include "Source/Models/VLOrder.h"
#include "Source/Services/VLExploreManager.h"
#include "Source/VLSpotlightSearchManager.h"

#include "VLLocation/Managers/VLLocationManager.h"

#include "VLCore/Managers/VLI18nConfiguration.h"
#include "VLCore/Managers/VLI18nConfigurationManager.h"
#include "VLCore/VLCoreLibrary.h"

#include "VLUtilities/Core/VLString.h"

#include "CoreSpotlight/SearchableIndex.h"

#include "Foundation/Core/CurrentLocale.h"
#include "Foundation/Dispatch/DispatchQueue.h"
#include "Foundation/Dispatch/RunLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

const std::string kCategoryURL = "https://www.velbrin.com/category/";
const std::string kGroupingURL = "https://www.velbrin.com/grouping/";

class SpotlightCategoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ns::setCurrentLocaleIdentifierForTesting("en_US");
        VLCore::registerLibraryHooks();
    }
    void TearDown() override {
        drain();
        ns::setCurrentLocaleIdentifierForTesting(std::nullopt);
    }
    static std::shared_ptr<VLSpotlightSearchManager> manager() { return VLSpotlightSearchManager::sharedManager(); }
    static void drain() {
        for (int i = 0; i < 3; ++i) {
            manager()->searchableIndexQueue()->sync([] {});
            ns::RunLoop::main().runUntil([] { return false; }, 0.02);
        }
    }
};

} // namespace

TEST_F(SpotlightCategoryTest, VocabularyAnswersIdsIdentifiersAndTitles) {
    EXPECT_EQ(VLExploreManager::identifierForSportsCategoryType(4), "nba");
    EXPECT_EQ(VLExploreManager::identifierForSportsCategoryType(23), "boxing");
    EXPECT_EQ(VLExploreManager::identifierForSportsCategoryType(99), "allsports");
    EXPECT_EQ(VLExploreManager::identifierForMusicCategoryType(2), "blues");
    EXPECT_EQ(VLExploreManager::identifierForMusicCategoryType(0), "allconcerts");
    EXPECT_EQ(VLExploreManager::identifierForTheaterCategoryType(17), "opera");
    EXPECT_EQ(VLExploreManager::identifierForTheaterCategoryType(-3), "alltheater");
    EXPECT_EQ(VLExploreManager::activityTypeWithDomain("a.b", "nba"), "a.b.nba");
    EXPECT_EQ(VLExploreManager::titleForSportsSubcategoryType(99, true),
              VLString::localized(VLLocalizedStringKeyAllSportsEvents));
    EXPECT_EQ(VLExploreManager::titleForSportsSubcategoryType(1, false),
              VLString::localized(VLLocalizedStringKeyAllSportsPerformers));
    EXPECT_EQ(VLExploreManager::categoryIdsForMusicSubcategory(10),
              (std::vector<long>{209736, 195736, 739180, 739214, 441193}));
    EXPECT_TRUE(VLExploreManager::groupingIdsForMusicSubcategory(10).empty());
    EXPECT_EQ(VLExploreManager::groupingIdsForTheaterSubcategory(13).size(), 6u);

    struct Case {
        long subcategory;
        long rowType;
        bool getAll;
        std::optional<ns::Value> expected;
    };
    const auto dictionary = [](long type, ns::Value value) {
        return ns::Value::object({{VLEventWithFilterKeyIDType, type}, {VLEventWithFilterKeyIDValue, value}});
    };
    for (const auto& c : {
             Case{10, 1, false, dictionary(0, 209736)},                           // category ids first
             Case{2, 1, true, dictionary(0, ns::Value::array({209986, 441194}))}, // the whole set
             Case{4, 0, false, dictionary(1, 115)},                               // else a grouping id
             Case{99, 2, false, dictionary(0, 174)},                              // else the all ids
             Case{4, 7, false, std::nullopt},                                     // no such row type
         }) {
        EXPECT_EQ(VLExploreManager::categoryOrGroupingIDForSubcategory(c.subcategory, c.rowType, c.getAll), c.expected)
            << c.subcategory << " " << c.rowType;
    }
    EXPECT_EQ(VLExploreManager::webpageURLForCategoryID(28), kCategoryURL + "28");
    EXPECT_EQ(VLExploreManager::webpageURLForGroupingID(81), kGroupingURL + "81");
}

TEST_F(SpotlightCategoryTest, CategoryAndGroupingTitlesOfIds) {
    EXPECT_EQ(NSStringTypes::categoryTitleForCategoryID(0),
              VLString::localized(VLLocalizedStringKeyAllForEventCategories));
    EXPECT_EQ(NSStringTypes::categoryTitleForCategoryID(174740), std::nullopt) << "the ballet page's id has no title";
    EXPECT_EQ(NSStringTypes::groupingTitleForGroupingID(8148),
              VLString::localized("velbrin_category_sports_ncaa_baseball"));
    EXPECT_EQ(NSStringTypes::groupingTitleForGroupingID(333),
              VLString::localized("velbrin_event_grouping_sports_ncaa_basketball"));
    EXPECT_EQ(NSStringTypes::groupingTitleForGroupingID(28), std::nullopt);
}

TEST_F(SpotlightCategoryTest, SubcategoryEntriesOneForEachIdCategoriesFirst) {
    const auto rock = manager()->subcategorySearchableItemsForCategory(
        "Music", 10, "VLMusicViewController", VLSpotlightDomainMusic, kPushNotificationMusicCategoryPageKey);
    ASSERT_EQ(rock.size(), 5u);
    EXPECT_EQ(rock[0]->uniqueIdentifier(), kCategoryURL + "209736");
    for (const auto& item : rock) {
        EXPECT_EQ(item->domainIdentifier(), VLSpotlightDomainMusic + ".rock");
        EXPECT_EQ(item->attributeSet()->keywords(),
                  (std::vector<std::string>{VLExploreManager::titleForMusicSubcategoryType(10, true)}));
        ASSERT_TRUE(item->expirationDate());
    }
    EXPECT_EQ(rock[0]->attributeSet()->displayName(), NSStringTypes::categoryTitleForCategoryID(209736));
    EXPECT_EQ(rock[0]->attributeSet()->contentDescription(),
              VLString::localizedFormat("velbrin_explore_event_name_near_you",
                                        *NSStringTypes::categoryTitleForCategoryID(209736)));

    const auto vegas = manager()->subcategorySearchableItemsForCategory(
        "Theater", 13, "VLTheaterViewController", VLSpotlightDomainTheater, kPushNotificationTheaterCategoryPageKey);
    ASSERT_EQ(vegas.size(), 6u) << "grouping ids only";
    EXPECT_EQ(vegas[0]->uniqueIdentifier(), kGroupingURL + "127120");
    EXPECT_EQ(vegas[0]->attributeSet()->displayName(), NSStringTypes::groupingTitleForGroupingID(127120));

    EXPECT_TRUE(manager()
                    ->subcategorySearchableItemsForCategory("x", 10, "VLHomeViewController", VLSpotlightDomainMusic,
                                                            kPushNotificationMusicCategoryPageKey)
                    .empty())
        << "another page class has no vocabulary";

    const auto nba = manager()->sportsSearchableItemForSubcategory(4);
    ASSERT_TRUE(nba);
    EXPECT_EQ(nba->domainIdentifier(), VLSpotlightDomainSports + ".nba");
    EXPECT_EQ(nba->uniqueIdentifier(), kGroupingURL + "115");
    const auto unknown = manager()->theaterSearchableItemForSubcategory(99);
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->domainIdentifier(), VLSpotlightDomainTheater + ".alltheater");
    EXPECT_EQ(unknown->uniqueIdentifier(), kCategoryURL + "174");
    EXPECT_EQ(manager()->musicSearchableItemForSubcategory(2)->uniqueIdentifier(), kCategoryURL + "209986");
}

TEST_F(SpotlightCategoryTest, TheCategorySetIndexesTheConfiguredSubcategories) {
    auto index = cs::SearchableIndex::defaultSearchableIndex();
    manager()->addCategorySearchableItems();
    drain();
    std::map<std::string, std::size_t> perDomain;
    for (const auto& item : index->items()) {
        ++perDomain[item.domainIdentifier];
    }
    // Every sub-category the configuration offers has one entry per catalogue or grouping id.
    const auto explore = VLExploreManager::sharedInstance();
    ASSERT_FALSE(explore->sportsFilterTypes().empty());
    for (const long type : explore->sportsFilterTypes()) {
        EXPECT_EQ(perDomain[VLSpotlightDomainSports + "." + VLExploreManager::identifierForSportsCategoryType(type)],
                  VLExploreManager::categoryIdsForSportsSubcategory(type).size() +
                      VLExploreManager::groupingIdsForSportsSubcategory(type).size())
            << type;
    }
    EXPECT_EQ(perDomain[VLSpotlightDomainMusic + ".rock"], 5u);
    EXPECT_EQ(perDomain[VLSpotlightDomainTheater + ".musicals"], 1u);
    EXPECT_EQ(perDomain[VLSpotlightDomainTopEvents], 1u);
    EXPECT_EQ(perDomain[VLSpotlightDomainRecentlyViewed], 1u);
}

TEST(OrderModelTest, PrincipalItemAndDisplayName) {
    const auto item = [](const char* eventId, std::optional<std::string> description) {
        auto entry = ns::Value::object(
            {{"eventId", eventId}, {"eventDateLocal", "2027-03-01T19:30:00"}, {"venueDescription", "Hall"}});
        if (description) {
            entry.set("eventDescription", *description);
        }
        return entry;
    };
    const auto event = ns::Value::object({{"id", 77}, {"name", "The Show"}});
    struct Case {
        ns::Value order;
        std::optional<std::string> displayName;
    };
    for (const auto& c : {
             Case{ns::Value::object({{"id", "1"},
                                     {"principalItemIndex", 1},
                                     {"items", ns::Value::array({item("5", "First"), item("6", "Second")})}}),
                  "Second"},
             Case{ns::Value::object(
                      {{"id", "2"}, {"principalItemIndex", 2}, {"items", ns::Value::array({item("5", "A")})}}),
                  std::nullopt}, // the index lies outside the items
             Case{ns::Value::object({{"id", "3"}, {"items", ns::Value::array({item("5", std::nullopt)})}}),
                  std::nullopt},
             Case{ns::Value::object({{"id", "4"},
                                     {"items", ns::Value::array({item("77", "Description")})},
                                     {"events", ns::Value::array({event})}}),
                  "The Show"}, // the event's name wins over the description
         }) {
        const auto order = VLOrder::initWithDictionary(c.order, false);
        EXPECT_EQ(order->displayName(), c.displayName) << order->orderId();
    }
    const auto order = VLOrder::initWithDictionary(
        ns::Value::object({{"id", "9"}, {"items", ns::Value::array({item("5", "A"), item("5", "A"), item("5", "A")})}}),
        false);
    ASSERT_TRUE(order->principalItem());
    EXPECT_TRUE(order->principalItem()->eventDateLocal());
    const auto entry = VLSpotlightSearchManager::orderSearchableItem(*order);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->attributeSet()->displayName(), VLString::localizedFormat("Your ticket(s): %@", 3L, "A"));
    EXPECT_EQ(entry->expirationDate(), order->principalItem()->eventDateLocal());

    const auto listing = VLListing::initWithDictionary(ns::Value::object({{"id", "55"},
                                                                          {"eventDescription", "Gig"},
                                                                          {"eventDate", "2027-01-02T03:04:05"},
                                                                          {"venueDescription", "Club"}}));
    EXPECT_EQ(listing->listingId(), "55");
    const auto listed = VLSpotlightSearchManager::listingSearchableItem(*listing);
    EXPECT_EQ(listed->uniqueIdentifier(), VLSpotlightDomainActiveListing + "/listingid/55");
    EXPECT_EQ(listed->attributeSet()->keywords().back(), "Gig");
    EXPECT_EQ(listed->expirationDate(), listing->eventDate());
}
