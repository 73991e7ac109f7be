#include "NetTestSupport.h"

#include "Foundation/Core/Value.h"
#include "Foundation/IO/NotificationCenter.h"
#include "Foundation/Net/URLError.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace nettest;

namespace {

ns::Value json(const Outcome& outcome) {
    return ns::Value::parseJSON(outcome.text()).value_or(ns::Value());
}

// A loopback port with nothing listening: bound, read, then closed.
int closedPort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    return ntohs(address.sin_port);
}

TEST(URLSession, LoadsTheCatalogueUnderASandboxHostWithTLSVerified) {
    auto session = sandboxSession();
    const Outcome outcome = load(*session, ns::URLRequest(appURL("/search/catalog/events/v3/?categoryId=28&rows=3")));
    ASSERT_FALSE(outcome.error) << outcome.error->description();
    ASSERT_TRUE(outcome.response);
    EXPECT_EQ(outcome.response->statusCode(), 200);
    EXPECT_EQ(outcome.response->MIMEType(), "application/json");
    // Field names are case-insensitive; the sandbox marks every answer.
    EXPECT_EQ(outcome.response->valueForHTTPHeaderField("X-HAWK-BYPASS"), "true");
    EXPECT_EQ(outcome.response->valueForHTTPHeaderField("cache-control"), "no-store");
    const ns::Value body = json(outcome);
    EXPECT_EQ(body["numFound"].integerValue(), 14);
    EXPECT_EQ(body["events"].size(), 3u);
}

TEST(URLSession, SendsMethodBodyAndFields) {
    auto configuration = sandboxConfiguration();
    configuration.HTTPAdditionalHeaders["X-Session"] = "session";
    auto session = sandboxSession(configuration);
    for (const char* method : {"POST", "PUT", "DELETE", "PATCH"}) {
        ns::URLRequest request(appURL("/sandbox/echo?a=1"));
        request.setHTTPMethod(method);
        request.setHTTPBody(ns::Data::fromString(R"({"quantity":3})"));
        request.setValue("application/json", "Content-Type");
        request.setValue("request", "x-session");
        const ns::Value echo = json(load(*session, request));
        EXPECT_EQ(echo["method"].stringValue(), method);
        EXPECT_EQ(echo["body"].stringValue(), R"({"quantity":3})") << method;
        EXPECT_EQ(echo["query"]["a"].stringValue(), "1");
        EXPECT_EQ(echo["headers"]["x-session"].stringValue(), "request") << "the request's field wins";
        EXPECT_EQ(echo["headers"]["content-type"].stringValue(), "application/json");
        EXPECT_EQ(echo["headers"]["host"].stringValue(), "app.velbrin.localhost");
    }
}

TEST(URLSession, DecodesGzipAndDeflateAnswers) {
    auto session = sandboxSession();
    for (const char* kind : {"gzip", "deflate"}) {
        const Outcome outcome = load(*session, ns::URLRequest(appURL(std::string("/sandbox/encoding/") + kind)));
        ASSERT_FALSE(outcome.error) << kind;
        EXPECT_EQ(outcome.response->valueForHTTPHeaderField("Content-Encoding"), kind);
        EXPECT_EQ(json(outcome)["encoding"].stringValue(), kind);
        EXPECT_EQ(json(outcome)["text"].stringValue().size(), 4096u);
    }
}

TEST(URLSession, HTTPErrorStatusComesWithItsBodyAndNoError) {
    auto session = sandboxSession();
    for (int status : {400, 404, 500, 503}) {
        const Outcome outcome =
            load(*session, ns::URLRequest(appURL("/sandbox/fault/status/" + std::to_string(status))));
        EXPECT_FALSE(outcome.error);
        ASSERT_TRUE(outcome.response);
        EXPECT_EQ(outcome.response->statusCode(), status);
        EXPECT_EQ(json(outcome)["errors"][0]["code"].stringValue(), "INVALID_INPUT");
    }
}

TEST(URLSession, TransportFailuresCarryThePlatformCodes) {
    auto session = sandboxSession();
    ns::URLRequest slow(appURL("/sandbox/fault/delay?ms=5000"));
    slow.setTimeoutInterval(0.3);
    EXPECT_EQ(load(*session, slow).errorCode(), ns::NSURLErrorTimedOut);

    const auto refused = url("http://127.0.0.1:" + std::to_string(closedPort()) + "/");
    EXPECT_EQ(load(*session, ns::URLRequest(refused)).errorCode(), ns::NSURLErrorCannotConnectToHost);

    EXPECT_EQ(load(*session, ns::URLRequest(appURL("/sandbox/fault/drop"))).errorCode(),
              ns::NSURLErrorNetworkConnectionLost);
    EXPECT_EQ(load(*session, ns::URLRequest(appURL("/sandbox/fault/truncated-gzip"))).errorCode(),
              ns::NSURLErrorCannotDecodeRawData);
    // Garbage is still an answer at this level: the serializers judge it.
    const Outcome garbage = load(*session, ns::URLRequest(appURL("/sandbox/fault/garbage")));
    EXPECT_FALSE(garbage.error);
    EXPECT_EQ(garbage.data->length(), 75u);
}

TEST(URLSession, LargeAnswersLoadUpToTheConfiguredMaximum) {
    auto configuration = sandboxConfiguration();
    configuration.maximumResponseSize = 1024 * 1024;
    auto limited = sandboxSession(configuration);
    EXPECT_EQ(load(*limited, ns::URLRequest(appURL("/sandbox/fault/large?mb=4"))).errorCode(),
              ns::NSURLErrorDataLengthExceedsMaximum);
    auto session = sandboxSession();
    const Outcome outcome = load(*session, ns::URLRequest(appURL("/sandbox/fault/large?mb=16")));
    ASSERT_FALSE(outcome.error);
    EXPECT_EQ(outcome.data->length(), 16u * 1024 * 1024);
}

TEST(URLSession, TLSRefusesAnAuthorityItDoesNotKnow) {
    auto configuration = sandboxConfiguration();
    configuration.extraTrustedCAFile.clear();
    auto session = sandboxSession(configuration);
    EXPECT_EQ(load(*session, ns::URLRequest(appURL("/sandbox/ping"))).errorCode(),
              ns::NSURLErrorServerCertificateUntrusted);
}

TEST(URLSession, PlainHTTPGoesToLoopbackOnly) {
    auto session = sandboxSession();
    const Outcome local = load(*session, ns::URLRequest(url(server().httpBaseURL() + "/sandbox/ping")));
    EXPECT_FALSE(local.error);
    EXPECT_EQ(local.response->statusCode(), 200);
    for (const char* remote :
         {"http://example.com/", "http://127.attacker.example/", "http://app.velbrin.localhost/"}) {
        EXPECT_EQ(load(*session, ns::URLRequest(url(remote))).errorCode(),
                  ns::NSURLErrorAppTransportSecurityRequiresSecureConnection)
            << remote;
    }
    EXPECT_EQ(load(*session, ns::URLRequest(url("ftp://127.0.0.1/"))).errorCode(), ns::NSURLErrorUnsupportedURL);
}

TEST(URLSession, CancelStopsARunningTaskOnce) {
    auto session = sandboxSession();
    auto outcome = std::make_shared<Outcome>();
    auto task = makeTask(*session, ns::URLRequest(appURL("/sandbox/fault/delay?ms=10000")), outcome);
    EXPECT_EQ(task->state(), ns::URLSessionTaskStateSuspended);
    const auto before = server().requestCount();
    task->resume();
    EXPECT_EQ(task->state(), ns::URLSessionTaskStateRunning);
    ASSERT_TRUE(waitFor([&] { return server().requestCount() > before; })) << "the request reached the server";
    task->cancel();
    task->cancel();
    EXPECT_TRUE(task->state() == ns::URLSessionTaskStateCanceling || task->state() == ns::URLSessionTaskStateCompleted);
    ASSERT_TRUE(waitFor([&] { return outcome->done; }));
    EXPECT_EQ(outcome->errorCode(), ns::NSURLErrorCancelled);
    EXPECT_EQ(task->state(), ns::URLSessionTaskStateCompleted);
    waitFor([] { return false; }, 0.2);
    EXPECT_EQ(outcome->calls, 1);
    task->resume(); // a completed task stays completed
    EXPECT_EQ(task->state(), ns::URLSessionTaskStateCompleted);
}

TEST(URLSession, RedirectionHookChoosesWhatToFollow) {
    auto session = sandboxSession();
    const ns::URLRequest request(appURL("/sandbox/redirect?to=/sandbox/echo"));
    const Outcome followed = load(*session, request);
    EXPECT_EQ(followed.response->statusCode(), 200);
    EXPECT_EQ(json(followed)["path"].stringValue(), "/sandbox/echo");

    std::string seenLocation;
    session->setRedirectionHandler([&](const std::shared_ptr<ns::URLSessionTask>&,
                                       const ns::HTTPURLResponsePtr& response,
                                       const ns::URLRequest& proposed) -> std::optional<ns::URLRequest> {
        seenLocation = response->valueForHTTPHeaderField("Location").value_or("");
        ns::URLRequest next = proposed;
        next.setValue("Bearer sandbox-token", "Authorization");
        return next;
    });
    const Outcome reauthorised = load(*session, request);
    EXPECT_EQ(seenLocation, "/sandbox/echo");
    EXPECT_EQ(json(reauthorised)["headers"]["authorization"].stringValue(), "Bearer sandbox-token");

    session->setRedirectionHandler([](auto&, auto&, auto&) -> std::optional<ns::URLRequest> { return std::nullopt; });
    const Outcome stopped = load(*session, request);
    EXPECT_FALSE(stopped.error);
    EXPECT_EQ(stopped.response->statusCode(), 302);
    EXPECT_EQ(stopped.response->valueForHTTPHeaderField("location"), "/sandbox/echo");
}

TEST(URLSession, CredentialsStayWithTheirOriginAcrossRedirections) {
    auto configuration = sandboxConfiguration();
    configuration.connectTo.push_back({"localhost", 8080, "127.0.0.1", server().httpPort()});
    configuration.HTTPAdditionalHeaders["Cookie"] = "session=from-configuration";
    auto session = sandboxSession(configuration);
    const auto redirect = [](const std::string& to) {
        ns::URLRequest request(appURL("/sandbox/redirect?to=" + to));
        request.setValue("Bearer secret-token", "Authorization");
        request.setValue("Hawk id=\"x\", mac=\"y\"", "Proxy-Authorization");
        request.setValue("X-Kept", "X-Other");
        return request;
    };
    struct Case {
        std::string to;
        bool keepsCredentials;
    };
    const Case cases[] = {
        {"/sandbox/echo", true},
        {"https://APP.velbrin.localhost:443/sandbox/echo", true},
        {"https://api.velbrin.localhost/sandbox/echo", false},
        {"http://localhost:8080/sandbox/echo", false},
    };
    for (const auto& c : cases) {
        const Outcome outcome = load(*session, redirect(c.to));
        ASSERT_EQ(outcome.response ? outcome.response->statusCode() : 0, 200) << c.to;
        const ns::Value headers = json(outcome)["headers"];
        EXPECT_EQ(headers["authorization"].stringValue(), c.keepsCredentials ? "Bearer secret-token" : "") << c.to;
        EXPECT_EQ(headers["proxy-authorization"].stringValue(), c.keepsCredentials ? "Hawk id=\"x\", mac=\"y\"" : "")
            << c.to;
        EXPECT_EQ(headers["cookie"].stringValue(), c.keepsCredentials ? "session=from-configuration" : "") << c.to;
        EXPECT_EQ(headers["x-other"].stringValue(), "X-Kept") << c.to;
    }

    // The hook may sign the follow-up for a host it trusts, but nothing goes down to plain http.
    session->setRedirectionHandler([](const std::shared_ptr<ns::URLSessionTask>&, const ns::HTTPURLResponsePtr&,
                                      const ns::URLRequest& proposed) -> std::optional<ns::URLRequest> {
        ns::URLRequest next = proposed;
        next.setValue("Bearer for-" + proposed.url().host().value_or(""), "Authorization");
        return next;
    });
    const Outcome resigned = load(*session, redirect("https://api.velbrin.localhost/sandbox/echo"));
    EXPECT_EQ(json(resigned)["headers"]["authorization"].stringValue(), "Bearer for-api.velbrin.localhost");
    const Outcome downgraded = load(*session, redirect("http://localhost:8080/sandbox/echo"));
    ASSERT_EQ(downgraded.response ? downgraded.response->statusCode() : 0, 200);
    EXPECT_EQ(json(downgraded)["headers"]["authorization"].stringValue(), "");
}

TEST(URLSession, HigherPriorityStartsFirstWhenTheHostIsBusy) {
    auto configuration = sandboxConfiguration();
    configuration.HTTPMaximumConnectionsPerHost = 1;
    auto session = sandboxSession(configuration);
    std::vector<std::string> finished;
    auto blocker = std::make_shared<Outcome>();
    makeTask(*session, ns::URLRequest(appURL("/sandbox/fault/delay?ms=300")), blocker)->resume();
    auto record = [&](const char* name, float priority) {
        auto task = session->dataTaskWithRequest(ns::URLRequest(appURL("/sandbox/ping")),
                                                 [&finished, name](auto&, auto&, auto&) { finished.push_back(name); });
        task->setPriority(priority);
        task->resume();
    };
    record("low", ns::URLSessionTaskPriorityLow);
    record("default", ns::URLSessionTaskPriorityDefault);
    record("high", ns::URLSessionTaskPriorityHigh);
    ASSERT_TRUE(waitFor([&] { return finished.size() == 3; }));
    EXPECT_EQ(finished, (std::vector<std::string>{"high", "default", "low"}));
}

TEST(URLSession, PostsResumeAndCompleteNotificationsWithTheTask) {
    auto session = sandboxSession();
    std::vector<std::pair<std::string, std::shared_ptr<ns::Object>>> seen;
    auto center = ns::NotificationCenter::defaultCenter();
    auto resumeToken =
        center->addObserverForName(ns::URLSessionTaskDidResumeNotification, nullptr, nullptr,
                                   [&](const ns::Notification& n) { seen.emplace_back(n.name(), n.object()); });
    auto completeToken =
        center->addObserverForName(ns::URLSessionTaskDidCompleteNotification, nullptr, nullptr,
                                   [&](const ns::Notification& n) { seen.emplace_back(n.name(), n.object()); });
    auto outcome = std::make_shared<Outcome>();
    auto task = makeTask(*session, ns::URLRequest(appURL("/sandbox/ping")), outcome);
    task->resume();
    ASSERT_TRUE(waitFor([&] { return seen.size() == 2; }));
    EXPECT_EQ(seen[0].first, ns::URLSessionTaskDidResumeNotification);
    EXPECT_EQ(seen[1].first, ns::URLSessionTaskDidCompleteNotification);
    EXPECT_EQ(seen[0].second.get(), task.get());
    EXPECT_EQ(seen[1].second.get(), task.get());
    EXPECT_TRUE(outcome->done) << "the completion runs before the notification";
}

TEST(URLSession, SynchronousLoadAndInvalidation) {
    auto session = sandboxSession();
    const auto result = session->sendSynchronousRequest(ns::URLRequest(appURL("/catalog/venues/v3/401")));
    ASSERT_FALSE(result.error);
    EXPECT_NE(result.data->toString().find("Harborline Arena"), std::string::npos);

    session->invalidateAndCancel();
    EXPECT_EQ(load(*session, ns::URLRequest(appURL("/sandbox/ping"))).errorCode(), ns::NSURLErrorCancelled);
}

} // namespace

namespace {

TEST(URLSessionConfiguration, ExtraAuthorityFromTheEnvironmentOnlyInTheSandbox) {
    setenv("VELBRIN_EXTRA_CA", caFile().c_str(), 1);
    auto configuration = ns::URLSessionConfiguration::defaultSessionConfiguration();
    EXPECT_EQ(configuration.extraTrustedCAFile, "") << "a normal run ignores the variable";
    configuration.connectTo = sandboxConfiguration().connectTo;
    EXPECT_EQ(load(*sandboxSession(configuration), ns::URLRequest(appURL("/sandbox/ping"))).errorCode(),
              ns::NSURLErrorServerCertificateUntrusted);

    ns::URLSessionConfiguration::setSandboxTrustFromEnvironment(true);
    configuration = ns::URLSessionConfiguration::defaultSessionConfiguration();
    EXPECT_EQ(configuration.extraTrustedCAFile, caFile());
    configuration.connectTo = sandboxConfiguration().connectTo;
    EXPECT_FALSE(load(*sandboxSession(configuration), ns::URLRequest(appURL("/sandbox/ping"))).error);
    ns::URLSessionConfiguration::setSandboxTrustFromEnvironment(false);
    unsetenv("VELBRIN_EXTRA_CA");
}

TEST(ConnectToRule, ParsesAndMatchesHostPatterns) {
    auto any = ns::ConnectToRule::parse("*.velbrin.localhost::127.0.0.1:8443");
    ASSERT_TRUE(any);
    EXPECT_TRUE(any->matches("app.velbrin.localhost", 443));
    EXPECT_TRUE(any->matches("TKN.API.velbrin.localhost", 80));
    EXPECT_FALSE(any->matches("velbrin.localhost", 443)) << "the suffix needs a label before it";
    EXPECT_FALSE(any->matches("evilvelbrin.localhost", 443));
    auto exact = ns::ConnectToRule::parse("localhost:8080:127.0.0.1:");
    ASSERT_TRUE(exact);
    EXPECT_TRUE(exact->matches("localhost", 8080));
    EXPECT_FALSE(exact->matches("localhost", 8081));
    EXPECT_EQ(exact->targetPort, 0);
    for (const char* bad : {"", "a:b", "h:99999:t:1", "h:1::2", "h:x:t:1"}) {
        EXPECT_FALSE(ns::ConnectToRule::parse(bad)) << bad;
    }
}

} // namespace
