#include "Foundation/IO/FileManager.h"

#include "Foundation/Core/Error.h"
#include "Foundation/IO/Bundle.h"
#include "Foundation/IO/ProcessInfo.h"
#include "Support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

using ns::Data;
using ns::FileManager;

TEST(FileManager, FoldersFollowTheEnvironment) {
    EXPECT_EQ(FileManager::dataDirectory(), vltest::temporaryRoot() + "/data");
    EXPECT_EQ(FileManager::cachesDirectory(), vltest::temporaryRoot() + "/cache/velbrin");
    bool isDirectory = false;
    EXPECT_TRUE(FileManager::defaultManager()->fileExistsAtPath(FileManager::temporaryDirectory(), &isDirectory));
    EXPECT_TRUE(isDirectory);

    const std::string saved = std::getenv("VELBRIN_HOME");
    ::unsetenv("VELBRIN_HOME");
    ::setenv("XDG_DATA_HOME", "/xdg/data", 1);
    EXPECT_EQ(FileManager::dataDirectory(), "/xdg/data/velbrin");
    ::unsetenv("XDG_DATA_HOME");
    ::setenv("VELBRIN_HOME", saved.c_str(), 1);
}

TEST(FileManager, ItemsAndErrors) {
    const auto files = FileManager::defaultManager();
    const std::string root = FileManager::cachesDirectory() + "/fm";
    ns::ErrorPtr error;
    ASSERT_TRUE(files->createDirectoryAtPath(root + "/a/b", true, &error));
    EXPECT_FALSE(files->createDirectoryAtPath(root + "/x/y", false, &error));
    ASSERT_TRUE(files->createFileAtPath(root + "/a/b/one.txt", Data::fromString("12345")));
    ASSERT_TRUE(files->createFileAtPath(root + "/a/two.txt", Data::fromString("2")));

    EXPECT_EQ(files->contentsOfDirectoryAtPath(root + "/a"), (std::vector<std::string>{"b", "two.txt"}));
    EXPECT_EQ(files->subpathsOfDirectoryAtPath(root),
              (std::vector<std::string>{"a", "a/b", "a/b/one.txt", "a/two.txt"}));
    const auto attributes = files->attributesOfItemAtPath(root + "/a/b/one.txt");
    ASSERT_TRUE(attributes);
    EXPECT_EQ(attributes->size, 5u);
    EXPECT_FALSE(attributes->isDirectory);
    EXPECT_LT(std::abs(attributes->modificationDate.timeIntervalSinceDate(ns::Date(ns::systemTimeSince1970()))), 60);

    ASSERT_TRUE(files->copyItemAtPath(root + "/a", root + "/copy"));
    EXPECT_EQ(files->contentsAtPath(root + "/copy/b/one.txt"), Data::fromString("12345"));
    EXPECT_FALSE(files->copyItemAtPath(root + "/a", root + "/copy", &error));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code(), 516);
    EXPECT_FALSE(files->moveItemAtPath(root + "/a/two.txt", root + "/copy/two.txt", &error));
    ASSERT_TRUE(files->moveItemAtPath(root + "/a/two.txt", root + "/moved.txt"));
    EXPECT_FALSE(files->fileExistsAtPath(root + "/a/two.txt"));
    EXPECT_TRUE(files->fileExistsAtPath(root + "/moved.txt"));

    ASSERT_TRUE(files->removeItemAtPath(root + "/copy"));
    EXPECT_FALSE(files->fileExistsAtPath(root + "/copy"));
    EXPECT_FALSE(files->removeItemAtPath(root + "/copy", &error));
    EXPECT_EQ(error->code(), 4);
    EXPECT_FALSE(files->contentsOfDirectoryAtPath(root + "/missing", &error));
    EXPECT_EQ(error->domain(), ns::NSCocoaErrorDomain);
}

// Leftovers of interrupted atomic writes go once they are old; fresh ones may belong to a write in progress,
// and names that are not ours stay.
TEST(FileManager, StaleTemporaryFilesOfAtomicWritesAreRemoved) {
    namespace fs = std::filesystem;
    const fs::path folder = vltest::temporaryRoot() + "/stale-temporaries";
    fs::create_directories(folder / "day");
    const auto old = fs::file_time_type::clock::now() -
                     std::chrono::seconds(static_cast<long>(FileManager::kStaleTemporaryFileAge) + 60);
    struct Case {
        const char* name;
        bool old;
        bool removedFromFolder;
    };
    const Case cases[] = {
        {".store.json.aB3dE9", true, true}, {".store.json.aB3dE9x", true, false}, {".store.json.aB3-E9", true, false},
        {"store.json.aB3dE9", true, false}, {".store.json.Qq1Ww2", false, false}, {".other.archive.000000", true, true},
        {".sealing-key", true, false},      {"store.json", true, false},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Data::fromString("x").writeToFile((folder / c.name).string(), false));
        if (c.old) {
            fs::last_write_time(folder / c.name, old);
        }
    }
    const fs::path nested = folder / "day" / ".ticket.pdf.Ab12Cd";
    ASSERT_TRUE(Data::fromString("x").writeToFile(nested.string(), false));
    fs::last_write_time(nested, old);

    // One target's leftovers only.
    EXPECT_EQ(FileManager::removeStaleTemporaryFilesOfFile((folder / "other.archive").string()), 1u);
    EXPECT_TRUE(fs::exists(folder / ".store.json.aB3dE9"));

    EXPECT_EQ(FileManager::removeStaleTemporaryFilesInDirectory(folder.string()), 1u);
    for (const auto& c : cases) {
        EXPECT_EQ(fs::exists(folder / c.name), !c.removedFromFolder) << c.name;
    }
    EXPECT_TRUE(fs::exists(nested)) << "below the folder only when asked";
    EXPECT_EQ(FileManager::removeStaleTemporaryFilesInDirectory(folder.string(), true), 1u);
    EXPECT_FALSE(fs::exists(nested));
}

TEST(FileManager, PrivateDirectoriesAreMadeWholeAndNarrowed) {
    namespace fs = std::filesystem;
    const fs::path root = vltest::temporaryRoot() + "/private";
    const fs::path leaf = root / "a" / "b";
    ASSERT_TRUE(FileManager::createPrivateDirectoryAtPath(leaf.string()));
    for (const auto& path : {root, root / "a", leaf}) {
        EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms::owner_all) << path;
    }
    fs::permissions(leaf, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    ASSERT_TRUE(FileManager::createPrivateDirectoryAtPath(leaf.string()));
    EXPECT_EQ(fs::status(leaf).permissions() & fs::perms::all, fs::perms::owner_all);
    ASSERT_TRUE(Data::fromString("x").writeToFile((root / "file").string(), false));
    ns::ErrorPtr error;
    EXPECT_FALSE(FileManager::createPrivateDirectoryAtPath((root / "file").string(), &error));
    EXPECT_TRUE(error);
}

TEST(Bundle, MainBundleResourcesAndInfo) {
    const auto bundle = ns::Bundle::mainBundle();
    ASSERT_FALSE(bundle->resourcePath().empty());
    EXPECT_EQ(bundle->objectForInfoDictionaryKey(ns::kCFBundleShortVersionStringKey).stringValue(), "1.0.0");
    EXPECT_EQ(bundle->objectForInfoDictionaryKey(ns::kCFBundleVersionKey).stringValue(), "1");
    EXPECT_EQ(bundle->bundleIdentifier(), "com.velbrin.Velbrin");
    const auto strings = bundle->pathForResource("en", "strings");
    ASSERT_TRUE(strings);
    EXPECT_EQ(*strings, bundle->resourcePath() + "/Strings/en.strings");
    EXPECT_FALSE(bundle->pathForResource("no-such-resource", "json"));
}

TEST(Bundle, LookupOrder) {
    const auto files = FileManager::defaultManager();
    const std::string root = FileManager::cachesDirectory() + "/bundle";
    files->createFileAtPath(root + "/Deep/Deeper/config.json", Data::fromString("deep"));
    files->createFileAtPath(root + "/Deep/config.json", Data::fromString("near"));
    files->createFileAtPath(root + "/Other/config.json", Data::fromString("other"));
    files->createFileAtPath(root + "/icon.png", Data::fromString("png"));
    const auto bundle = ns::Bundle::bundleWithPath(root);
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->pathForResource("config", "json"), root + "/Deep/config.json");
    EXPECT_EQ(bundle->pathForResource("config.json", ""), root + "/Deep/config.json");
    EXPECT_EQ(bundle->pathForResource("config", "json", "Other"), root + "/Other/config.json");
    EXPECT_EQ(bundle->pathForResource("icon", ".png"), root + "/icon.png");
    EXPECT_EQ(bundle->pathsForResourcesOfType("json", "Deep").size(), 2u);
    EXPECT_EQ(bundle->URLForResource("icon", "png")->absoluteString(), "file://" + root + "/icon.png");
    EXPECT_TRUE(bundle->infoDictionary().isObject());
    EXPECT_FALSE(ns::Bundle::bundleWithPath(root + "/missing"));
}

TEST(ProcessInfo, ArgumentsEnvironmentAndMachine) {
    const auto info = ns::ProcessInfo::processInfo();
    EXPECT_FALSE(info->arguments().empty()) << "read from the process until the entry sets them";
    info->setArguments({"/opt/velbrin/Velbrin", "force_loyaltyExp"});
    EXPECT_EQ(info->arguments()[1], "force_loyaltyExp");
    EXPECT_EQ(info->processName(), "Velbrin");

    info->setEnvironmentValue("enableRelatedEventsOnThankYouPage", "1");
    EXPECT_EQ(info->environmentValue("enableRelatedEventsOnThankYouPage"), "1");
    EXPECT_EQ(info->environment().at("enableRelatedEventsOnThankYouPage"), "1");
    info->setEnvironmentValue("enableRelatedEventsOnThankYouPage", std::nullopt);
    EXPECT_FALSE(info->environmentValue("enableRelatedEventsOnThankYouPage"));

    EXPECT_GE(info->processorCount(), 1u);
    EXPECT_FALSE(info->hostName().empty());
    EXPECT_TRUE(info->operatingSystemVersionString().starts_with("Version "));
    EXPECT_GT(info->operatingSystemVersion().majorVersion, 0);
    EXPECT_FALSE(info->isLowPowerModeEnabled());
}
