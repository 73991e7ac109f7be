#include "Sandbox/SandboxServer.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <fstream>
#include <set>

namespace {

using nlohmann::json;

json readData(const std::string& name) {
    std::ifstream in(sandbox::SandboxServer::defaultDataDir() + "/" + name);
    EXPECT_TRUE(in) << name;
    return json::parse(in);
}

// Ids must agree across every answer the client combines.
TEST(SampleData, IdsAreConsistentAcrossFiles) {
    const json catalog = readData("catalog.json");
    const json listings = readData("listings.json");
    const json configurations = readData("venueconfigurations.json")["venueConfigurations"];

    std::set<std::string> events, venues, performers, currencies, categories;
    for (const auto& v : catalog["venues"]) {
        venues.insert(v["id"].get<std::string>());
        EXPECT_TRUE(configurations.contains(v["venueConfigId"].get<std::string>())) << v["id"];
    }
    for (const auto& p : catalog["performers"]) {
        performers.insert(p["id"].get<std::string>());
    }
    for (const auto& e : catalog["events"]) {
        events.insert(e["id"].get<std::string>());
        EXPECT_TRUE(venues.count(e["venue"]["id"].get<std::string>()));
        for (const auto& p : e["performersCollection"]) {
            EXPECT_TRUE(performers.count(p["id"].get<std::string>())) << e["id"];
        }
        currencies.insert(e["ticketInfo"]["currencyCode"].get<std::string>());
        categories.insert(e["categories"][0]["id"].get<std::string>());
        EXPECT_EQ(e["eventDateLocal"].get<std::string>().size(), 24u);
    }
    EXPECT_EQ(events.size(), 40u);
    EXPECT_EQ(currencies, (std::set<std::string>{"EUR", "GBP", "USD"}));
    EXPECT_EQ(categories, (std::set<std::string>{"1", "28", "174"}));

    EXPECT_GE(listings["events"].size(), 5u);
    for (const auto& [eventId, doc] : listings["events"].items()) {
        EXPECT_TRUE(events.count(eventId));
        const json& search = doc["search"];
        EXPECT_EQ(search["eventId"], eventId);
        std::set<std::string> sections;
        for (const auto& s : search["sectionStats"]) {
            sections.insert(s["sectionId"].get<std::string>());
        }
        for (const auto& row : search["listing"]) {
            EXPECT_TRUE(sections.count(row["sectionId"].get<std::string>()));
            for (const auto& seat : row["seats"]) {
                const std::string listingId = seat["listingId"];
                ASSERT_TRUE(doc["inventory"].contains(listingId)) << listingId;
                EXPECT_EQ(doc["inventory"][listingId]["eventId"], eventId);
                EXPECT_EQ(doc["inventory"][listingId]["venueConfigSectionId"], row["sectionId"]);
            }
        }
    }
}

} // namespace
