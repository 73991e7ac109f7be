#include "Foundation/IO/UserDefaults.h"

#include "Foundation/Core/Value.h"
#include "Foundation/IO/FileManager.h"
#include "Foundation/IO/NotificationCenter.h"
#include "Support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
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

namespace {

constexpr const char* kSharedSuite = "group.test.shared-between-processes";
constexpr const char* kWriterVariable = "VELBRIN_DEFAULTS_WRITER";
constexpr const char* kWriterDataVariable = "VELBRIN_DEFAULTS_WRITER_DATA";
constexpr int kKeysPerWriter = 30;

std::string sharedKey(const std::string& writer, int n) {
    return writer + "." + std::to_string(n);
}

} // namespace

// Only does something as a child of UserDefaultsTest.SuiteSharedBetweenProcessesKeepsEveryKey.
TEST(UserDefaultsWriter, WritesItsOwnKeys) {
    const char* writer = std::getenv(kWriterVariable);
    const char* data = std::getenv(kWriterDataVariable);
    if (!writer || !data) {
        GTEST_SKIP() << "runs as a writer process of the shared-suite test";
    }
    setenv("VELBRIN_HOME", data, 1);
    UserDefaults defaults(kSharedSuite);
    defaults.removeObjectForKey("removedByWriters");
    for (int n = 0; n < kKeysPerWriter; ++n) {
        defaults.setInteger(n, sharedKey(writer, n));
    }
}

// The app and its extensions share a suite: each process's sets and removals survive the others' writes,
// and a store sees what the others wrote without being reopened.
TEST_F(UserDefaultsTest, SuiteSharedBetweenProcessesKeepsEveryKey) {
    suite = kSharedSuite;
    auto defaults = open();
    defaults->setBool(true, "removedByWriters");
    defaults->setObject("parent", "kept");
    const std::vector<std::string> writers = {"a", "b", "c"};
    std::vector<pid_t> children;
    for (const auto& writer : writers) {
        children.push_back(vltest::startThisProgram(
            "UserDefaultsWriter.*", {std::string(kWriterVariable) + "=" + writer,
                                     std::string(kWriterDataVariable) + "=" + ns::FileManager::dataDirectory()}));
        ASSERT_GT(children.back(), 0);
    }
    // Write while the writers do: start once the first of their keys shows up here.
    for (int polls = 0; polls < 2000 && !defaults->objectForKey(sharedKey("a", 0)) &&
                        !defaults->objectForKey(sharedKey("b", 0)) && !defaults->objectForKey(sharedKey("c", 0));
         ++polls) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    for (int n = 0; n < kKeysPerWriter; ++n) {
        defaults->setInteger(n, sharedKey("parent", n));
    }
    for (const pid_t child : children) {
        EXPECT_EQ(vltest::waitForProgram(child), 0);
    }

    std::size_t missing = 0;
    for (const std::string writer : {"parent", "a", "b", "c"}) {
        for (int n = 0; n < kKeysPerWriter; ++n) {
            missing += defaults->objectForKey(sharedKey(writer, n)) == PropertyValue(n) ? 0 : 1;
        }
    }
    EXPECT_EQ(missing, 0u);
    EXPECT_FALSE(defaults->objectForKey("removedByWriters"));
    EXPECT_EQ(defaults->stringForKey("kept"), "parent");

    // The file itself holds the merge, as a process opening the suite afresh reads it.
    const auto file = ns::Value::parseJSON(ns::Data::contentsOfFile(defaults->filePath())->toString());
    ASSERT_TRUE(file);
    const auto stored = PropertyValue::fromTaggedValue(*file);
    ASSERT_TRUE(stored && stored->dictionaryPointer());
    EXPECT_EQ(stored->dictionaryPointer()->size(), 4u * kKeysPerWriter + 1);
}

// A write cut short leaves its temporary file; opening the suite removes it once it is old, never a fresh one.
TEST_F(UserDefaultsTest, OpeningRemovesStaleTemporaryFiles) {
    namespace fs = std::filesystem;
    const std::string folder = ns::FileManager::dataSubdirectory("Preferences");
    const std::string stale = folder + "/." + suite + ".json.Ab12Cd";
    const std::string fresh = folder + "/." + suite + ".json.Xy34Zw";
    const std::string unrelated = folder + "/.other.json.Ab12Cd";
    for (const auto& path : {stale, fresh, unrelated}) {
        std::ofstream(path) << "{";
    }
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    fs::last_write_time(stale, old);
    fs::last_write_time(unrelated, old);

    open()->setInteger(1, "n");
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(fresh));
    EXPECT_TRUE(fs::exists(unrelated)) << "another suite's file is left to that suite";
}
