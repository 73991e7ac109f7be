#include "Foundation/IO/UUID.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

TEST(UUID, FormsAndVersion) {
    const ns::UUID id;
    const std::string upper = id.UUIDString();
    EXPECT_TRUE(
        std::regex_match(upper, std::regex("[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}")))
        << upper;
    const std::string compact = id.hexString();
    EXPECT_TRUE(std::regex_match(compact, std::regex("[0-9a-f]{32}"))) << compact;
    std::string stripped;
    for (char c : upper) {
        if (c != '-') {
            stripped += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    EXPECT_EQ(stripped, compact);

    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        seen.insert(ns::UUID().UUIDString());
    }
    EXPECT_EQ(seen.size(), 100u);
}

TEST(UUID, Parsing) {
    const auto parsed = ns::UUID::fromString("e621e1f8-c36c-495a-93fc-0c247a3e6e5f");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->UUIDString(), "E621E1F8-C36C-495A-93FC-0C247A3E6E5F");
    EXPECT_EQ(ns::UUID::fromString(parsed->UUIDString()), parsed);
    for (const char* bad : {"", "e621e1f8c36c495a93fc0c247a3e6e5f", "e621e1f8-c36c-495a-93fc-0c247a3e6e5",
                            "g621e1f8-c36c-495a-93fc-0c247a3e6e5f", "e621e1f8-c36c-495a-93fc+0c247a3e6e5f"}) {
        EXPECT_FALSE(ns::UUID::fromString(bad)) << bad;
    }
}
