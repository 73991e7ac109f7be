#include "Foundation/IO/UserDefaults.h"

#include "Foundation/IO/FileManager.h"
#include "Foundation/IO/NotificationCenter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

using ns::PropertyValue;
using ns::UserDefaults;

namespace {

// A fresh suite per test; dropping every instance of a suite and making a new one reads the file again,
// as a restarted process would.
class UserDefaultsTest : public ::testing::Test {
protected:
    std::string suite = std::string("test.") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::shared_ptr<UserDefaults> open() const { return std::make_shared<UserDefaults>(suite); }
};

} // namespace

TEST_F(UserDefaultsTest, TypedValuesSurviveRestart) {
    const ns::Data blob = ns::Data::fromString("archived\x01\x02");
    const ns::Date when(1700000000.25);
    {
        auto defaults = open();
        defaults->setBool(true, "flag");
        defaults->setInteger(42, "count");
        defaults->setDouble(2.0, "ratio");
        defaults->setObject("text", "name");
        defaults->setObject(blob, "blob");
        defaults->setObject(when, "when");
        defaults->setObject(PropertyValue::Array{"a", 1, when}, "list");
        defaults->setObject(PropertyValue::Dictionary{{"start", when}, {"$date", "not a tag"}, {"n", 1.5}},
                            "VLSearchDates");
        EXPECT_EQ(defaults->filePath(), ns::FileManager::dataDirectory() + "/Preferences/" + suite + ".json");
    }
    auto defaults = open();
    EXPECT_TRUE(defaults->boolForKey("flag"));
    EXPECT_EQ(defaults->integerForKey("count"), 42);
    EXPECT_EQ(defaults->objectForKey("count")->type(), PropertyValue::Type::Integer);
    EXPECT_EQ(defaults->objectForKey("ratio")->type(), PropertyValue::Type::Double);
    EXPECT_EQ(defaults->stringForKey("name"), "text");
    EXPECT_EQ(defaults->dataForKey("blob"), blob);
    EXPECT_EQ(defaults->dateForKey("when"), when);
    EXPECT_EQ(defaults->arrayForKey("list"), (PropertyValue::Array{"a", 1, when}));
    const auto dates = defaults->dictionaryForKey("VLSearchDates");
    ASSERT_TRUE(dates);
    EXPECT_EQ(dates->at("start").type(), PropertyValue::Type::Date);
    EXPECT_EQ(dates->at("$date"), PropertyValue("not a tag"));
    EXPECT_EQ(dates->at("n"), PropertyValue(1.5));
}

TEST_F(UserDefaultsTest, TypedReadsAndRegisteredDefaults) {
    auto defaults = open();
    EXPECT_FALSE(defaults->boolForKey("missing"));
    EXPECT_EQ(defaults->integerForKey("missing"), 0);
    EXPECT_FALSE(defaults->objectForKey("missing"));

    defaults->setObject("12", "numeric");
    EXPECT_EQ(defaults->integerForKey("numeric"), 12);
    EXPECT_TRUE(defaults->boolForKey("numeric"));
    defaults->setInteger(7, "seven");
    EXPECT_EQ(defaults->stringForKey("seven"), "7");
    EXPECT_FALSE(defaults->dataForKey("seven"));

    defaults->setObject(PropertyValue::Array{"a", "b"}, "strings");
    defaults->setObject(PropertyValue::Array{"a", 2}, "mixed");
    EXPECT_EQ(defaults->stringArrayForKey("strings"), (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(defaults->stringArrayForKey("mixed"));

    defaults->registerDefaults({{"fallback", true}, {"seven", 8}});
    EXPECT_TRUE(defaults->boolForKey("fallback"));
    EXPECT_EQ(defaults->integerForKey("seven"), 7) << "a stored value wins over a registered one";
    defaults->removeObjectForKey("seven");
    EXPECT_EQ(defaults->integerForKey("seven"), 8);
    defaults->setObject(std::optional<PropertyValue>(), "strings");
    EXPECT_FALSE(defaults->objectForKey("strings"));

    // Registered values are not saved.
    defaults.reset();
    EXPECT_FALSE(open()->objectForKey("fallback"));
}

TEST_F(UserDefaultsTest, CorruptFileIsSetAsideAndReadAsEmpty) {
    namespace fs = std::filesystem;
    const std::string path = open()->filePath();
    for (const char* damage : {"{\"half\": ", "[1, 2]", "{\"x\": {\"$data\": \"!!not base64\"}}"}) {
        { std::ofstream(path) << damage; }
        auto defaults = open();
        EXPECT_TRUE(defaults->dictionaryRepresentation().empty()) << damage;
        int setAside = 0;
        for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path())) {
            setAside += entry.path().filename().string().starts_with(suite + ".json.corrupt-");
        }
        EXPECT_GE(setAside, 1) << damage;
        defaults->setBool(true, "works");
        defaults.reset();
        EXPECT_TRUE(open()->boolForKey("works"));
    }
}

TEST_F(UserDefaultsTest, ChangeSignalsReachEveryInstance) {
    auto reader = open();
    auto writer = open();
    std::vector<std::optional<PropertyValue>> seen;
    auto token = reader->observeKey("VLRecentlyViewedUserDefaults",
                                    [&](const std::optional<PropertyValue>& value) { seen.push_back(value); });
    int notices = 0;
    auto notice = ns::NotificationCenter::defaultCenter()->addObserverForName(
        ns::NSUserDefaultsDidChangeNotification, writer, nullptr, [&](const ns::Notification&) { ++notices; });

    writer->setObject(PropertyValue::Array{"1"}, "VLRecentlyViewedUserDefaults");
    writer->setObject(PropertyValue::Array{"1"}, "VLRecentlyViewedUserDefaults");
    writer->setInteger(1, "other");
    writer->removeObjectForKey("VLRecentlyViewedUserDefaults");
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], PropertyValue(PropertyValue::Array{"1"}));
    EXPECT_FALSE(seen[2]);
    EXPECT_EQ(notices, 4);
    EXPECT_EQ(reader->stringArrayForKey("other"), std::nullopt);

    token.remove();
    writer->setBool(true, "VLRecentlyViewedUserDefaults");
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(UserDefaultsTest, ConcurrentWritersLoseNothing) {
    auto defaults = open();
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            auto own = open();
            for (int i = 0; i < 25; ++i) {
                own->setInteger(i, "k" + std::to_string(t) + "_" + std::to_string(i));
                (void)defaults->integerForKey("k0_0");
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    defaults.reset();
    EXPECT_EQ(open()->dictionaryRepresentation().size(), 100u);
}

TEST(UserDefaults, StandardStoreAndRemovingADomain) {
    auto standard = UserDefaults::standardUserDefaults();
    EXPECT_EQ(standard, UserDefaults::standardUserDefaults());
    EXPECT_EQ(standard->suiteName(), "com.velbrin.Velbrin");
    standard->setObject("kept", "VLAppVersionReviewed");
    standard.reset();
    UserDefaults::resetStandardUserDefaults();
    EXPECT_EQ(UserDefaults::standardUserDefaults()->stringForKey("VLAppVersionReviewed"), "kept");

    UserDefaults::removePersistentDomainForName(UserDefaults::standardSuiteName());
    EXPECT_FALSE(UserDefaults::standardUserDefaults()->objectForKey("VLAppVersionReviewed"));
}
