#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/Core/VLStringsManager.h"

#include "UtilitiesTestSupport.h"

#include "Foundation/Core/Regex.h"
#include "Foundation/Core/Value.h"
#include "Foundation/IO/Data.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

namespace {

class VLStringsTest : public vlutiltest::PinnedTest {};

std::filesystem::path writeTable(const std::string& folder, const std::string& file, const std::string& text) {
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/" + file) << text;
    return folder;
}

} // namespace

TEST_F(VLStringsTest, LooksUpKeysAndShowsMissingOnesAsThemselves) {
    auto bundle = VLStringsManager::sharedManager()->stringsBundle();
    EXPECT_EQ(bundle->language(), "en");
    EXPECT_EQ(bundle->localizedStringForKey("velbrin_ok", "", ""), "OK");
    EXPECT_EQ(bundle->localizedStringForKey("velbrin_no_such_key"), "velbrin_no_such_key");
    EXPECT_EQ(bundle->localizedStringForKey("velbrin_no_such_key", "Fallback"), "Fallback");
    EXPECT_EQ(VLStringsBundle::strings()->localizedStringForKey("velbrin_cancel"), "Cancel");
    EXPECT_EQ(VLString::okButtonString(), "OK");
    EXPECT_EQ(VLString::allLocationsString(), "All Locations");
    EXPECT_EQ(VLString::allLocalized("velbrin_tickets"), std::vector<std::string>{"Tickets"});
    // A language without a table falls back to English.
    EXPECT_EQ(VLStringsManager::sharedManager()->bundleForLocale("xx_YY")->language(), "en");
}

TEST_F(VLStringsTest, PluralVariantsFollowTheLanguageRules) {
    auto bundle = VLStringsManager::sharedManager()->stringsBundle();
    EXPECT_EQ(bundle->pluralLocalized("velbrin_ticket_count", 1), "1 ticket");
    EXPECT_EQ(bundle->pluralLocalized("velbrin_ticket_count", 0), "0 tickets");
    EXPECT_EQ(bundle->pluralLocalized("velbrin_ticket_count", 1200), "1,200 tickets");
    EXPECT_EQ(VLString::pluralLocalized("event_item_view_ticket_left", std::size_t{1}), "1 ticket left");
    EXPECT_EQ(VLString::pluralLocalized("event_item_view_ticket_left", 2.0), "2 tickets left");
    EXPECT_EQ(VLStringsBundle::pluralCategory(2, "pl"), "few");
    EXPECT_EQ(VLStringsBundle::pluralCategory(5, "pl"), "many");
}

TEST_F(VLStringsTest, TablesPerLanguageAndNamedTables) {
    const std::string folder = std::string(std::getenv("VELBRIN_HOME")) + "/strings-fixture";
    writeTable(folder, "en.strings", R"("greeting" = "Hello";)");
    writeTable(folder, "de.strings",
               "/* German */\n\"greeting\" = \"Hallo\";\n\"n##one\" = \"%lld Karte\";\n"
               "\"n##other\" = \"%lld Karten\";");
    writeTable(folder, "VLSB19Localizable.en.strings", R"("SORT_SCREEN_TITLE" = "Sort";)");
    VLStringsManager manager(folder);
    EXPECT_EQ(manager.availableLanguages(), (std::vector<std::string>{"de", "en"}));
    EXPECT_EQ(manager.bundleForLocale("de_DE")->localizedStringForKey("greeting"), "Hallo");
    EXPECT_EQ(manager.bundleForLocale("de_DE")->pluralLocalized("n", 3), "3 Karten");
    EXPECT_EQ(manager.bundleForLocale("en_GB")->localizedStringForKey("SORT_SCREEN_TITLE", "", "VLSB19Localizable"),
              "Sort");
    EXPECT_EQ(manager.bundleForLocale("en_GB")->localizedStringForKey("SORT_SCREEN_TITLE"), "SORT_SCREEN_TITLE");
}

TEST(VLStringsFileTest, ParsesEscapesCommentsAndRefusesMalformedText) {
    const auto parsed = VLStringsBundle::parseStringsFile(
        "// line comment\n\"a\" = \"x \\\"quoted\\\"\\n\\u00E9\"; /* block */ \"b\"=\"%@ %d\";");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->at("a"), "x \"quoted\"\n\xC3\xA9");
    EXPECT_EQ(parsed->at("b"), "%@ %d");
    EXPECT_FALSE(VLStringsBundle::parseStringsFile("\"a\" = \"unterminated;"));
    EXPECT_FALSE(VLStringsBundle::parseStringsFile("\"a\" \"b\";"));
    EXPECT_FALSE(VLStringsBundle::parseStringsFile("\"a\" = \"b\""));
}

// \u escapes are UTF-16 units: a surrogate pair is one character, a lone half is malformed.
TEST(VLStringsFileTest, JoinsSurrogatePairEscapes) {
    const auto parsed = VLStringsBundle::parseStringsFile("\"smile\" = \"\\uD83D\\uDE00!\";");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->at("smile"), "\xF0\x9F\x98\x80!");
    EXPECT_FALSE(VLStringsBundle::parseStringsFile("\"a\" = \"\\uD83D\";"));
    EXPECT_FALSE(VLStringsBundle::parseStringsFile("\"a\" = \"\\uD83Dx\";"));
    EXPECT_FALSE(VLStringsBundle::parseStringsFile("\"a\" = \"\\uDE00\";"));
    EXPECT_FALSE(VLStringsBundle::parseStringsFile("\"a\" = \"\\uD83D\\u0041\";"));
}

// Every key the source tree hands to the strings table must be in the English table.
TEST_F(VLStringsTest, TableHasEveryKeyUsedInCode) {
    namespace fs = std::filesystem;
    const fs::path root = std::getenv("VELBRIN_SOURCE_ROOT");
    const auto bundle = VLStringsManager::sharedManager()->stringsBundle();
    const ns::text::Regex lookup(
        R"re((?:localizedStringForKey|VLString::localized|[^:\w]localized|getLocStringByKey)\(\s*"([^"]+)")re");
    const ns::text::Regex plural(R"re((?:pluralLocalized|pluralFormatForKey)\(\s*"([^"]+)")re");
    const ns::text::Regex constant(R"re(VLLocalizedStringKey\w+\s*=\s*"([^"]+)")re");
    const ns::text::Regex placeholder(R"re("(velbrin_address_[a-z0-9_]+)")re");
    // Keys kept in constants: snake-case literals with a key prefix.
    const ns::text::Regex keyLiteral(R"re("((?:velbrin|loyalty|flash_deals|price_alert)_[a-z0-9_]+)")re");
    std::set<std::string> missing;
    // Literals of that shape that are wire keys, not texts (the campaign service's user attribute).
    const std::set<std::string> wireKeys = {"velbrin_id"};
    const std::set<std::string> skipped = {"build", "Tests", "Benchmarks", ".git", "StubServer", "Platform"};
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        if (it->is_directory() && it.depth() == 0 && skipped.count(it->path().filename().string())) {
            it.disable_recursion_pending();
            continue;
        }
        const auto extension = it->path().extension();
        if (!it->is_regular_file() || (extension != ".cpp" && extension != ".h" && extension != ".json")) {
            continue;
        }
        const auto text = ns::Data::contentsOfFile(it->path().string())->toString();
        auto check = [&](const ns::text::Regex& pattern, bool isPlural) {
            for (const auto& match : pattern.matches(text)) {
                const std::string key = match.groups[1];
                const std::string lookedUp = isPlural ? key + "##other" : key;
                if (!bundle->textForKey(lookedUp) && !(isPlural && bundle->textForKey(key)) && !wireKeys.count(key)) {
                    missing.insert(key + " (" + fs::relative(it->path(), root).string() + ")");
                }
            }
        };
        check(lookup, false);
        check(plural, true);
        check(constant, false);
        if (extension == ".json") {
            check(placeholder, false);
        } else {
            check(keyLiteral, false);
        }
    }
    EXPECT_TRUE(missing.empty()) << "keys missing from Resources/Strings/en.strings:\n"
                                 << [&] {
                                        std::string list;
                                        for (const auto& key : missing) {
                                            list += "  " + key + "\n";
                                        }
                                        return list;
                                    }();
}

TEST_F(VLStringsTest, WireTextsReadBackAsBooleans) {
    EXPECT_TRUE(VLString::boolValue(VLString::trueValue()));
    EXPECT_FALSE(VLString::boolValue(VLString::falseValue()));
    EXPECT_EQ(VLString::stringRepresentationForBool(true), VLString::trueValue());
}
