#include "Foundation/Net/NetTestSupport.h"

#include "Foundation/Core/Value.h"
#include "Sandbox/SandboxProcess.h"
#include "Sandbox/SandboxServer.h"
#include "Support/TestEnvironment.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace nettest;

namespace {

ns::Value getJSON(const std::string& path, long expectedStatus = 200) {
    auto session = sandboxSession();
    const Outcome outcome = load(*session, ns::URLRequest(appURL(path)));
    EXPECT_FALSE(outcome.error) << path;
    if (!outcome.response) {
        return {};
    }
    EXPECT_EQ(outcome.response->statusCode(), expectedStatus) << path;
    EXPECT_EQ(outcome.response->valueForHTTPHeaderField("x-hawk-bypass"), "true") << path;
    EXPECT_EQ(outcome.response->valueForHTTPHeaderField("Cache-Control"), "no-store") << path;
    EXPECT_EQ(outcome.response->MIMEType(), "application/json") << path;
    return ns::Value::parseJSON(outcome.text(), true).value_or(ns::Value());
}

TEST(SandboxRoutes, EventSearchFiltersAndPages) {
    struct Case {
        std::string query;
        long numFound;
    } cases[] = {
        {"", 40},
        {"categoryId=1", 16},
        {"categoryId=28%20%7C174", 24},
        {"groupingId=81", 8},
        {"id=9000001%20%7C9000017", 2},
        {"q=riverton", 4},
        {"venueId=401", 5},
        {"status=Contingent", 3},
    };
    for (const auto& c : cases) {
        const ns::Value answer = getJSON("/search/catalog/events/v3/?" + c.query);
        EXPECT_EQ(answer["numFound"].integerValue(), c.numFound) << c.query;
    }
    const ns::Value paged = getJSON("/search/catalog/events/v3/?start=30&rows=50");
    EXPECT_EQ(paged["events"].size(), 10u);
    EXPECT_EQ(getJSON("/search/catalog/events/v3/?rows=100")["events"].size(), 35u) << "rows are capped at 35";
    // Gateway paths accept any version.
    EXPECT_EQ(getJSON("/bfn/v9.9/ios/browse/events/?categoryId=174")["numFound"].integerValue(), 10);
    const ns::Value event = getJSON("/search/catalog/events/v3/?id=9000001")["events"][0];
    EXPECT_FALSE(event.contains("_index"));
    for (const char* key : {"id", "name", "eventDateUTC", "eventDateLocal", "venue", "ticketInfo", "ancestors",
                            "performersCollection", "images", "categories", "webURI"}) {
        EXPECT_TRUE(event.contains(key)) << key;
    }
}

TEST(SandboxRoutes, CatalogueVenueAndPerformerAnswers) {
    const ns::Value event = getJSON("/catalog/events/v3/9000003?mode=internal&isSeatTraitsRequired=true");
    EXPECT_EQ(event["id"].stringValue(), "9000003");
    EXPECT_EQ(event["currencyCode"], event["ticketInfo"]["currencyCode"]);
    EXPECT_TRUE(event["minPrice"].isNumber());
    EXPECT_EQ(event["seatTraits"].size(), 4u);
    EXPECT_EQ(getJSON("/catalog/events/v3?ids=9000003,9000004")["events"].size(), 2u);
    EXPECT_EQ(getJSON("/catalog/venues/v3/404")["name"].stringValue(), "Copperkettle Hall");
    EXPECT_EQ(getJSON("/catalog/performers/v3/5009")["name"].stringValue(), "Riverton Foxes");
    EXPECT_EQ(getJSON("/catalog/events/v3/1", 404)["errors"][0]["code"].stringValue(), "RESOURCE_NOT_FOUND");
    EXPECT_EQ(getJSON("/no/such/route", 404)["errors"][0]["code"].stringValue(), "RESOURCE_NOT_FOUND");
    const ns::Value blended = getJSON("/bfn/v1.4/ios/events/blended?eventID=9000001");
    EXPECT_EQ(blended["event"]["id"].stringValue(), "9000001");
    EXPECT_FALSE(blended["venueConfiguration"]["sectionZoneMetas"].empty());
}

TEST(SandboxRoutes, ListingsLeadToTheirInventoryListing) {
    const ns::Value listings = getJSON("/search/inventory/v2/listings?eventId=9000001&start=0&rows=20");
    ASSERT_GT(listings["listing"].size(), 0u);
    const ns::Value row = listings["listing"][0];
    const std::string listingId = row["seats"][0]["listingId"].stringValue();
    const ns::Value listing = getJSON("/inventory/listings/v2/" + listingId + "?status=ALL");
    EXPECT_EQ(listing["id"].stringValue(), listingId);
    EXPECT_EQ(listing["listing"]["id"].stringValue(), listingId);
    EXPECT_EQ(listing["products"][0]["productType"].stringValue(), "TICKET");
    EXPECT_EQ(listing["venueConfigSectionId"], row["sectionId"]);
    EXPECT_EQ(getJSON("/search/inventory/v2/listings?eventId=9000040")["listing"].size(), 0u) << "known, not listed";
}

TEST(SandboxRoutes, ErrorBodiesInEveryShape) {
    struct Case {
        std::string shape;
        std::string path; // where the code sits
    } cases[] = {
        {"errors", "errors/0"},
        {"Errors.error", "Errors/error/0"},
        {"Errors.errors", "Errors/errors/0"},
        {"errors.error", "errors/error/0"},
        {"buyerPaysResponse", "buyerPaysResponse/errors/0"},
        {"priceAlert", "priceAlert/errors/error/0"},
        {"list", "0"},
    };
    for (const auto& c : cases) {
        ns::Value node = getJSON("/sandbox/fault/status/409?code=CART_EXPIRED&shape=" + c.shape, 409);
        std::string path = c.path;
        while (!path.empty()) {
            const std::string part = path.substr(0, path.find('/'));
            path = path.find('/') == std::string::npos ? "" : path.substr(path.find('/') + 1);
            node = std::isdigit(static_cast<unsigned char>(part[0])) ? node[std::stoi(part)] : node[part];
        }
        EXPECT_EQ(node["code"].stringValue(), "CART_EXPIRED") << c.shape;
    }
    EXPECT_EQ(getJSON("/sandbox/fault/status/400?shape=error&code=EMAIL_CONFLICT", 400)["error"]["code"].stringValue(),
              "EMAIL_CONFLICT");
    EXPECT_TRUE(getJSON("/sandbox/fault/status/502?shape=fault", 502).contains("fault"));
}

TEST(SandboxRoutes, KeepsStateForTheRun) {
    auto session = sandboxSession();
    ns::URLRequest post(appURL("/tracking/events/v1"));
    post.setHTTPMethod("POST");
    post.setHTTPBody(ns::Data::fromString(R"({"account":"iosapp","events":[{"name":"a"},{"name":"b"}]})"));
    post.setValue("application/json", "Content-Type");
    const long before = getJSON("/sandbox/state/tracking")["events"].integerValue();
    EXPECT_EQ(load(*session, post).response->statusCode(), 200);
    EXPECT_EQ(getJSON("/sandbox/state/tracking")["events"].integerValue(), before + 2);
}

TEST(SandboxProgram, ServesFromAChildProcessAndStopsOnInterrupt) {
    sandbox::SandboxProcess process;
    ASSERT_TRUE(process.start({"--ca-dir", std::getenv("VELBRIN_CA_DIR") ? std::getenv("VELBRIN_CA_DIR") : ""}))
        << process.output();
    auto configuration = sandboxConfiguration();
    configuration.connectTo = {{"*.velbrin.localhost", 443, "127.0.0.1", process.httpsPort()}};
    auto session = sandboxSession(configuration);
    const Outcome outcome = load(*session, ns::URLRequest(appURL("/search/catalog/events/v3/?rows=1")));
    EXPECT_EQ(outcome.response ? outcome.response->statusCode() : 0, 200);
    const Outcome gateway = load(*session, ns::URLRequest(url("http://localhost:" + std::to_string(process.httpPort()) +
                                                              "/bfn/v1.4/ios/browse/venues/")));
    EXPECT_EQ(gateway.response ? gateway.response->statusCode() : 0, 200);
    EXPECT_EQ(process.stop(), 0);
    EXPECT_NE(process.output().find("GET /search/catalog/events/v3/?rows=1 -> 200"), std::string::npos)
        << process.output();
}

// The message a test gets in place of the sandbox when the test authority is not where it should be.
TEST(SandboxAuthority, AMissingAuthorityIsNamedWithTheWayToMakeIt) {
    const std::string empty = vltest::temporaryRoot() + "/no-ca";
    const std::string partial = vltest::temporaryRoot() + "/partial-ca";
    std::filesystem::create_directories(partial);
    std::ofstream(partial + "/ca.pem") << "x";
    struct Case {
        std::string dir;
        std::string missing;
    };
    for (const auto& [dir, missing] :
         {Case{empty, "(no ca.pem, server.pem, server.key)"}, Case{partial, "(no server.pem, server.key)"}}) {
        const std::string message = sandbox::SandboxServer::testAuthorityProblem(dir);
        EXPECT_THAT(message, ::testing::StartsWith("the sandbox's test authority is missing in " + dir + " "));
        EXPECT_THAT(message, ::testing::HasSubstr(missing));
        EXPECT_THAT(message, ::testing::HasSubstr("run scripts/setup"));
    }
    EXPECT_EQ(sandbox::SandboxServer::testAuthorityProblem(sandbox::SandboxServer::defaultCADir()), "");
}

} // namespace
