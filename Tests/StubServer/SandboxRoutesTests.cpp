#include "Foundation/Net/NetTestSupport.h"

#include "Foundation/Core/Value.h"
#include "Sandbox/SandboxProcess.h"
#include "Sandbox/SandboxServer.h"
#include "Support/TestEnvironment.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <atomic>
#include <mutex>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>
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

// The sandbox must not be the weak link of a test run: hostile bodies and queries get a clear 400.
TEST(SandboxRoutes, RejectsBodiesNestedTooDeeplyAndOversizedByteCounts) {
    auto session = sandboxSession();
    const auto put = [&](const std::string& body) {
        ns::URLRequest request(appURL("/sandbox/state/nesting"));
        request.setHTTPMethod("PUT");
        request.setHTTPBody(ns::Data::fromString(body));
        request.setValue("application/json", "Content-Type");
        return load(*session, request);
    };
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    const Outcome deep = put(nested(100000));
    ASSERT_TRUE(deep.response);
    EXPECT_EQ(deep.response->statusCode(), 400);
    EXPECT_NE(deep.text().find("Body is nested too deeply"), std::string::npos) << deep.text();
    // Brackets inside strings are text, and nesting to the limit is fine.
    EXPECT_EQ(put(R"({"s":")" + std::string(1000, '[') + R"("})").response->statusCode(), 200);
    EXPECT_EQ(put(nested(sandbox::kMaxJSONBodyDepth)).response->statusCode(), 200);
    EXPECT_EQ(put(nested(sandbox::kMaxJSONBodyDepth + 1)).response->statusCode(), 400);

    for (const std::string size : {std::to_string(sandbox::kMaxSandboxBytes + 1), std::string("99999999999999999999"),
                                   std::string("-1"), std::string("many")}) {
        getJSON("/sandbox/bytes?size=" + size, 400);
    }
    const Outcome largest =
        load(*session, ns::URLRequest(appURL("/sandbox/bytes?size=" + std::to_string(sandbox::kMaxSandboxBytes))));
    ASSERT_TRUE(largest.response);
    EXPECT_EQ(largest.response->statusCode(), 200);
    EXPECT_EQ(largest.data ? largest.data->length() : 0, sandbox::kMaxSandboxBytes);
}

// More clients sending their headers a byte at a time than the server has threads: each is dropped at the
// header deadline, so a normal request is still answered.
TEST(SandboxServer, SlowHeadersCannotStarveTheServer) {
    sandbox::SandboxOptions options;
    options.https = false;
    options.httpPort = 0;
    options.logRequests = false;
    options.headerDeadlineSeconds = 0.5;
    options.threads = 4;
    sandbox::SandboxServer server(options);
    ASSERT_TRUE(server.start()) << server.lastError();

    const auto connect = [&] {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(server.httpPort()));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        return fd;
    };
    // Each slow client starts a request and then adds a byte to its headers every 100 ms: never idle long
    // enough for a read timeout.
    std::mutex mutex;
    std::vector<int> slow;
    std::atomic<bool> stop{false};
    std::thread trickle([&] {
        while (!stop) {
            {
                std::lock_guard lock(mutex);
                for (const int fd : slow) {
                    ::send(fd, "X", 1, MSG_NOSIGNAL);
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    for (int n = 0; n < 3 * options.threads; ++n) {
        const int fd = connect();
        ::send(fd, "GET /sandbox/ping HTTP/1.1\r\n", 28, MSG_NOSIGNAL);
        std::lock_guard lock(mutex);
        slow.push_back(fd);
    }

    const int fd = connect();
    const std::string request = "GET /sandbox/ping HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n";
    ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
    timeval timeout{4, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    char answer[64] = {};
    const ssize_t received = ::recv(fd, answer, sizeof answer - 1, MSG_WAITALL);
    ::close(fd);
    stop = true;
    trickle.join();
    for (const int slowFd : slow) {
        ::close(slowFd);
    }
    ASSERT_GT(received, 12);
    EXPECT_EQ(std::string(answer, 12), "HTTP/1.1 200");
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
