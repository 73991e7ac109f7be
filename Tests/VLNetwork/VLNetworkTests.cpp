#include "NetworkTestSupport.h"

#include "VLNetwork/VelbrinNetwork.h"

#include "VLUtilities/Core/VLData.h"
#include "VLUtilities/Core/VLLogger.h"

#include "Diagnostics/LogCapture.h"
#include "Foundation/Core/Date.h"
#include "Foundation/Core/Exception.h"
#include "Foundation/IO/Data.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <mutex>

using namespace vlnettest;

namespace {

class VLNetworkTest : public NetworkTest {};

std::string basic(const std::string& user, const std::string& password) {
    return ns::Data::fromString(user + ":" + password).base64EncodedString();
}

} // namespace

TEST_F(VLNetworkTest, EachAuthorisationKindSendsItsHeader) {
    struct Case {
        VLRequestAuthorization kind;
        std::optional<std::string> user;
        bool guest;
        std::string expected;
    };
    const Case cases[] = {
        {VLRequestAuthorizationNone, "user-T1", false, ""},
        {VLRequestAuthorizationUserToken, "user-T1", false, "Bearer user-T1"},
        {VLRequestAuthorizationUserToken, std::nullopt, false, ""},
        {VLRequestAuthorizationUserToken, "user-T1", true, "Bearer guest-G1"},
        {VLRequestAuthorizationAppToken, "user-T1", false, "Bearer app-token-A1"},
        {VLRequestAuthorizationUserTokenElseAppToken, std::nullopt, false, "Bearer app-token-A1"},
        {VLRequestAuthorizationUserTokenElseAppToken, "user-T1", false, "Bearer user-T1"},
        {VLRequestAuthorizationUserTokenElseAppToken, std::nullopt, true, "Bearer guest-G1"},
        {VLRequestAuthorizationBasic, "user-T1", false, "Basic " + basic("consumer-key-K", "consumer-secret-S")},
    };
    for (const auto& c : cases) {
        VLKeychainManager::manager()->setString(c.user, VLLoginTokenAccessTokenKey);
        VLGuestCredentialManager::sharedInstance()->setGuestSession(
            "g", "guest-G1", ns::Date(ns::Date::now().timeIntervalSince1970() + 3600));
        auto request = echo(c.kind);
        request->setPreferGuestSessionToken(c.guest);
        auto outcome = load(request);
        ASSERT_FALSE(outcome->error) << outcome->error->description();
        EXPECT_EQ(outcome->header("authorization"), c.expected) << "kind " << c.kind;
        EXPECT_TRUE(outcome->onMainThread);
    }

    // The request's own headers stay unless authorisation or identification replaces them.
    auto own = echo(VLRequestAuthorizationNone);
    own->requestHeaders() = {{"Authorization", "Custom x"}, {"User-Agent", "mine"}, {"X-VL-Visitor-ID", "v"}};
    own->setDisableHawk(true);
    auto outcome = load(own);
    EXPECT_EQ(outcome->header("authorization"), "Custom x");
    EXPECT_EQ(outcome->header("user-agent"), VLNetwork::sharedInstance()->userAgentValue());
    EXPECT_EQ(outcome->header("x-vl-visitor-id"), VLNetwork::deviceIdentifier());
    EXPECT_EQ(outcome->header("x-hawk-bypass"), "true");
    EXPECT_EQ(outcome->header("accept"), "application/json");
    EXPECT_FALSE(outcome->header("accept-language").empty());
}

TEST_F(VLNetworkTest, UserAgentAndVisitorIdentifierHaveTheirForms) {
    const std::string agent = VLNetwork::sharedInstance()->userAgentValue();
    EXPECT_NE(agent.find(" (iOS "), std::string::npos) << agent;
    EXPECT_NE(agent.find("; Scale/3.00)"), std::string::npos) << agent;
    const std::string visitor = VLNetwork::deviceIdentifier();
    EXPECT_EQ(visitor.size(), 32u);
    EXPECT_EQ(visitor.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(VLNetwork::deviceIdentifier(), visitor);
}

TEST_F(VLNetworkTest, HawkSignedRequestsAreVerifiedBothWays) {
    auto signedRequest = [](VLRequestAuthorization kind, const std::string& query) {
        auto request = echo(kind, "/sandbox/hawk/echo" + query);
        request->setUsesHawk(true);
        return request;
    };
    auto ok = load(signedRequest(VLRequestAuthorizationAppToken, ""));
    ASSERT_FALSE(ok->error) << ok->error->description();
    EXPECT_EQ(ok->json()["ext"].stringValue(), "app-token-A1");

    auto basicSigned = load(signedRequest(VLRequestAuthorizationBasic, ""));
    ASSERT_FALSE(basicSigned->error);
    EXPECT_EQ(basicSigned->json()["ext"].stringValue(), basic("consumer-key-K", "consumer-secret-S"));

    auto tampered = load(signedRequest(VLRequestAuthorizationAppToken, "?tamper=1"));
    ASSERT_TRUE(tampered->error);
    EXPECT_EQ(tampered->error->domain(), hawk::kErrorDomain);
    EXPECT_EQ(tampered->error->code(), hawk::ErrorBadMac);

    auto withParameters = signedRequest(VLRequestAuthorizationAppToken, "");
    withParameters->setParameters(ns::Value::object({{"q", 1}}));
    EXPECT_THROW(VLNetwork::sharedInstance()->makeRequest(withParameters, nullptr, nullptr), ns::AssertionFailure);

    // With the bypass header the answer passes unsigned checks.
    auto bypassed = load(signedRequest(VLRequestAuthorizationAppToken, "?tamper=1&bypass=1"));
    EXPECT_FALSE(bypassed->error);

    // A cached answer carries the signature of the request that fetched it: its check is skipped, while a
    // fresh answer is still checked.
    auto fetched = load(signedRequest(VLRequestAuthorizationAppToken, "?cache=600"));
    ASSERT_FALSE(fetched->error) << fetched->error->description();
    auto cached = load(signedRequest(VLRequestAuthorizationAppToken, "?cache=600"));
    ASSERT_FALSE(cached->error) << cached->error->description();
    EXPECT_EQ(cached->json()["nonce"].stringValue(), fetched->json()["nonce"].stringValue());
    auto tamperedAndCached = load(signedRequest(VLRequestAuthorizationAppToken, "?cache=600&tamper=1"));
    ASSERT_TRUE(tamperedAndCached->error);
    EXPECT_EQ(tamperedAndCached->error->code(), hawk::ErrorBadMac);
    // The badly signed answer was not stored, so asking again can't get it through unchecked.
    auto askedAgain = load(signedRequest(VLRequestAuthorizationAppToken, "?cache=600&tamper=1"));
    ASSERT_TRUE(askedAgain->error);
    EXPECT_EQ(askedAgain->error->code(), hawk::ErrorBadMac);
}

TEST_F(VLNetworkTest, StaleHawkTimestampIsLearnedAndRetriedByTheHook) {
    // A device clock a year off: the server answers with its own time.
    ns::Clock::setCurrentForTesting(std::make_shared<ns::ManualClock>());
    auto unhooked = echo(VLRequestAuthorizationAppToken, "/sandbox/hawk/echo");
    unhooked->setUsesHawk(true);
    auto failed = load(unhooked);
    ASSERT_TRUE(failed->error);
    EXPECT_EQ(failed->error->code(), 401);
    EXPECT_NE(hawk::Authenticator::clockOffset("app.velbrin.localhost"), 0);

    hawk::Authenticator::removeAllClockOffsetsForTesting();
    VLAccountSession::registerLibraryHooks();
    auto request = echo(VLRequestAuthorizationAppToken, "/sandbox/hawk/echo");
    request->setUsesHawk(true);
    auto outcome = load(request);
    ASSERT_FALSE(outcome->error) << outcome->error->description();
    EXPECT_EQ(request->retryCount(), 1u);
    EXPECT_EQ(outcome->calls, 1);
}

TEST_F(VLNetworkTest, RetryHandlerAloneDecidesAndTheCallerHearsOnce) {
    int asked = 0;
    VLRequest::setRetryHandler([&asked](const VLRequestPtr&, const ns::HTTPURLResponsePtr& response) {
        EXPECT_TRUE(response && response->statusCode() == 500);
        return ++asked <= 2;
    });
    auto request = echo(VLRequestAuthorizationNone, "/sandbox/fault/status/500");
    auto outcome = load(request);
    ASSERT_TRUE(outcome->error);
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(request->retryCount(), 2u);
    EXPECT_EQ(outcome->calls, 1);
    EXPECT_EQ(outcome->error->codeString(), "INVALID_INPUT");
}

TEST_F(VLNetworkTest, BarrierHoldsUserTokenRequestsUntilTheRefreshedTokenIsIn) {
    VLAccountSession::registerLibraryHooks();
    signIn("user-old");
    VLAccountSession::closeBarrier();
    auto held = std::make_shared<Outcome>();
    send(echo(VLRequestAuthorizationUserToken), held);
    auto appRequest = load(echo(VLRequestAuthorizationAppToken));
    EXPECT_FALSE(appRequest->error);
    ASSERT_TRUE(waitFor([] { return VLNetwork::sharedInstance()->barrierCondition().waiterCount() == 1; }));
    EXPECT_FALSE(held->done());

    auto refresh = load(VLRequest::requestWithURL(appURL("/sandbox/auth/token"), VLRequestMethodPOST));
    const std::string token = refresh->json()["access_token"].stringValue();
    ASSERT_FALSE(token.empty());
    signIn(token);
    VLAccountSession::openBarrier();
    ASSERT_TRUE(waitFor([&] { return held->done(); }));
    EXPECT_EQ(held->header("authorization"), "Bearer " + token);
}

TEST_F(VLNetworkTest, WaitingRequestRechecksTheBarrierEveryThirtySeconds) {
    auto clock = std::make_shared<ns::ManualClock>();
    ns::Clock::setCurrentForTesting(clock);
    VLAccountSession::registerLibraryHooks();
    auto network = VLNetwork::sharedInstance();
    VLAccountSession::closeBarrier();
    auto held = std::make_shared<Outcome>();
    send(echo(VLRequestAuthorizationUserTokenElseAppToken), held);
    ASSERT_TRUE(waitFor([&] { return network->barrierCondition().waiterCount() == 1; }));
    // Opened without a broadcast: the waiter notices only at its next wake-up.
    network->setBarrierShouldBlocking(false);
    clock->advance(29);
    EXPECT_EQ(network->barrierCondition().waiterCount(), 1);
    EXPECT_FALSE(held->done());
    clock->advance(1);
    ASSERT_TRUE(waitFor([&] { return held->done(); }));
    EXPECT_FALSE(held->error);
}

TEST_F(VLNetworkTest, AnswerKindsUseTheirSessionsAndChecks) {
    auto image = VLRequest::requestWithURL(appURL("/sandbox/image.png"));
    image->setResponseSerializer(VLResponseSerializerTypeImage);
    image->setExpectedResponseTypes(std::set{VLResponseClass::Image});
    auto imageOutcome = load(image);
    ASSERT_FALSE(imageOutcome->error);
    EXPECT_TRUE(imageOutcome->response.object());

    auto raw = echo(VLRequestAuthorizationNone);
    raw->setResponseSerializer(VLResponseSerializerTypeData);
    raw->setExpectedResponseTypes(std::set{VLResponseClass::Data});
    auto rawOutcome = load(raw);
    ASSERT_TRUE(rawOutcome->response.data());
    const auto echoed = ns::Value::parseJSON(rawOutcome->response.data()->toString());
    ASSERT_TRUE(echoed);
    // No Accept of our own (the loader may add its "*/*").
    const std::string accept = (*echoed)["headers"]["accept"].asString().value_or("");
    EXPECT_TRUE(accept.empty() || accept == "*/*") << accept;

    EXPECT_NE(VLNetwork::sharedInstance()->threadsafeManager(VLResponseSerializerTypeImage),
              VLNetwork::sharedInstance()->threadsafeManager(VLResponseSerializerTypeJSON));
}

TEST_F(VLNetworkTest, ArrayWhereAnObjectIsExpectedFailsWith406) {
    auto strict = VLRequest::requestWithURL(appURL("/sandbox/json/array"));
    strict->setExpectedResponseTypes(std::set{VLResponseClass::Dictionary});
    auto failed = load(strict);
    ASSERT_TRUE(failed->error);
    EXPECT_EQ(failed->error->code(), VLNetworkInvalidResponseErrorCode);

    auto open = load(VLRequest::requestWithURL(appURL("/sandbox/json/array")));
    EXPECT_FALSE(open->error);
    EXPECT_TRUE(open->json().isArray());
}

TEST_F(VLNetworkTest, OverlongURLFailsWithoutARequest) {
    const std::string base = "https://app.velbrin.localhost/sandbox/echo?pad=";
    const auto requestOfLength = [&](std::size_t length) {
        return VLRequest::requestWithURL(url(base + std::string(length - base.size(), 'x')));
    };
    const auto before = server().requestCount();
    auto tooLong = load(requestOfLength(2049));
    ASSERT_TRUE(tooLong->error);
    EXPECT_EQ(tooLong->error->code(), 414);
    EXPECT_EQ(server().requestCount(), before);
    EXPECT_FALSE(load(requestOfLength(2048))->error);
}

TEST_F(VLNetworkTest, CallbackQueueCancellationAndGzipBodies) {
    auto background = echo(VLRequestAuthorizationNone);
    background->setBackgroundCallback(true);
    EXPECT_FALSE(load(background)->onMainThread);

    auto slow = VLRequest::requestWithURL(appURL("/sandbox/fault/delay?ms=10000"));
    auto cancelled = std::make_shared<Outcome>();
    send(slow, cancelled);
    ASSERT_TRUE(waitFor([&] { return slow->task() != nullptr; }));
    VLNetwork::sharedInstance()->cancelRequest(slow);
    VLNetwork::sharedInstance()->cancelRequest(VLRequest::requestWithURL(appURL("/never-sent")));
    ASSERT_TRUE(waitFor([&] { return cancelled->done(); }));
    ASSERT_TRUE(cancelled->error);
    EXPECT_EQ(cancelled->error->code(), ns::NSURLErrorCancelled);

    // Cancelled before its task exists (the request is still queued): it ends as cancelled and never starts.
    for (int i = 0; i < 20; ++i) {
        auto early = VLRequest::requestWithURL(appURL("/sandbox/fault/delay?ms=10000"));
        auto outcome = std::make_shared<Outcome>();
        send(early, outcome);
        VLNetwork::sharedInstance()->cancelRequest(early);
        ASSERT_TRUE(waitFor([&] { return outcome->done(); })) << "attempt " << i;
        ASSERT_TRUE(outcome->error);
        EXPECT_EQ(outcome->error->code(), ns::NSURLErrorCancelled);
    }

    auto post = echo(VLRequestAuthorizationNone);
    post->setMethod(VLRequestMethodPOST);
    post->setCompressBody(true);
    post->setParameters(ns::Value::object({{"seats", 2}}));
    auto compressed = load(post);
    EXPECT_EQ(compressed->header("content-encoding"), "gzip");
    const std::string body = compressed->json()["body"].stringValue();
    const auto inflated = VLData::gunzippedData(ns::Data::fromString(body));
    EXPECT_EQ(inflated ? inflated->toString() : body, R"({"seats":2})");

    auto get = echo(VLRequestAuthorizationNone);
    get->setCompressBody(true);
    EXPECT_EQ(load(get)->header("content-encoding"), "");
}

TEST_F(VLNetworkTest, BotProtectionHeadersOnlyOnProtectedPaths) {
    VLBotProtection::applyRuleWithPaths({"/CHECKOUT/", "(["});
    auto plain = load(echo(VLRequestAuthorizationNone));
    EXPECT_EQ(plain->header("x-acf-sensor-data"), "");
    EXPECT_EQ(plain->header("bundleid"), "");

    VLBotProtection::applyRuleWithPaths({"(unclosed", "SANDBOX/echo"});
    auto protectedOutcome = load(echo(VLRequestAuthorizationNone));
    EXPECT_EQ(protectedOutcome->header("x-acf-sensor-data"), "default-mobile");
    EXPECT_TRUE(VLBotProtection::isProtectedUrl(url("https://other.host/x/sandbox/ECHO?q")));
    EXPECT_FALSE(VLBotProtection::isProtectedUrl(url("https://app.velbrin.localhost/?sandbox/echo")));

    VLNetwork::confgureAkamai();
    EXPECT_NE(load(echo(VLRequestAuthorizationNone))->header("x-acf-sensor-data"), "default-mobile");
}

TEST_F(VLNetworkTest, SignedRequestLeavesNoSecretInTheLogs) {
    // Heap state: a line being written while the sink is removed must not touch this test's stack.
    struct Captured {
        std::mutex mutex;
        std::vector<std::string> lines;
    };
    auto captured = std::make_shared<Captured>();
    const auto sink = VLLogger::sharedInstance()->addSink([captured](unsigned long, const std::string& line) {
        std::lock_guard lock(captured->mutex);
        captured->lines.push_back(line);
    });
    diag::LogCapture capture;
    signIn("user-secret-token-9f2");

    auto visible = echo(VLRequestAuthorizationUserToken);
    visible->setUsesHawk(true);
    auto outcome = load(visible);
    const std::string authorization = outcome->header("authorization");
    const auto attributes = hawk::Authenticator::parseHeader(authorization);
    ASSERT_TRUE(attributes && attributes->count("mac")) << authorization;
    auto failing = echo(VLRequestAuthorizationUserToken, "/sandbox/hawk/echo?tamper=1");
    failing->setUsesHawk(true);
    EXPECT_TRUE(load(failing)->error);
    auto rejected = echo(VLRequestAuthorizationBasic, "/sandbox/fault/status/401");
    EXPECT_TRUE(load(rejected)->error);
    // Activity lines reach the logger on their own queue: wait for the last request's failure line.
    EXPECT_TRUE(waitFor([&] {
        std::lock_guard lock(captured->mutex);
        return std::any_of(captured->lines.begin(), captured->lines.end(), [](const std::string& line) {
            return line.find("/sandbox/fault/status/401' (401)") != std::string::npos;
        });
    }));
    VLLogger::sharedInstance()->removeSink(sink);

    std::vector<std::string> lines;
    {
        std::lock_guard lock(captured->mutex);
        lines = captured->lines;
    }
    ASSERT_FALSE(lines.empty());
    for (const auto& record : capture.records()) {
        lines.push_back(record.message);
    }
    for (const auto& line : lines) {
        for (const std::string secret :
             {std::string("user-secret-token-9f2"), sandbox::hawkKey(), attributes->at("mac"),
              std::string("consumer-secret-S"), basic("consumer-key-K", "consumer-secret-S")}) {
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
        }
    }
}

TEST_F(VLNetworkTest, BridgeDeliversTypedResultsAndCancels) {
    auto network = VLNetwork::sharedInstance();
    std::optional<VLNetworkResult<JSONArray>> mismatch;
    VelbrinNetwork::makeRequest<JSONArray>(*network, echo(VLRequestAuthorizationNone),
                                           [&](const VLNetworkResult<JSONArray>& r) { mismatch = r; });
    ASSERT_TRUE(waitFor([&] { return mismatch.has_value(); }));
    EXPECT_TRUE(mismatch->isSuccess());
    EXPECT_FALSE(mismatch->value());

    std::optional<VLNetworkResult<JSONDictionary>> failed;
    VelbrinNetwork::makeRequest<JSONDictionary>(*network, echo(VLRequestAuthorizationNone, "/sandbox/fault/status/404"),
                                                [&](const VLNetworkResult<JSONDictionary>& r) { failed = r; });
    ASSERT_TRUE(waitFor([&] { return failed.has_value(); }));
    ASSERT_FALSE(failed->isSuccess());
    EXPECT_EQ(failed->error()->code(), 404);

    auto request = VLRequest::requestWithURL(appURL("/sandbox/fault/delay?ms=10000"));
    request->cancel(); // no task yet: nothing happens
    std::optional<VLNetworkResult<ns::Value>> cancelled;
    auto handle = VelbrinNetwork::makeRequest<ns::Value>(*network, request,
                                                         [&](const VLNetworkResult<ns::Value>& r) { cancelled = r; });
    ASSERT_TRUE(waitFor([&] { return request->task() != nullptr; }));
    handle->cancel();
    handle->cancel();
    ASSERT_TRUE(waitFor([&] { return cancelled.has_value(); }));
    EXPECT_EQ(cancelled->error()->code(), ns::NSURLErrorCancelled);

    EXPECT_EQ(network->getUserAgent(), network->userAgentValue());
    EXPECT_EQ(network->getHost(), "app.velbrin.localhost");
    network->setDomain("staging.velbrin-int.com");
    EXPECT_EQ(network->getHost(), "www.staging.velbrin-int.com");
    network->setDomain("unlisted.example");
    EXPECT_EQ(network->getHost(), "www.velbrin.com");
    network->setDomain(std::nullopt);
    EXPECT_EQ(network->getHost(), "www.velbrin.com");
}

TEST_F(VLNetworkTest, UnauthorisedAnswerOfTheApplicationHostSignsTheUserOut) {
    setenv("VELBRIN_PRODUCTION_DOMAIN", "velbrin.localhost", 1);
    VLAccountSession::registerLibraryHooks();
    std::atomic<int> logouts{0};
    VLAccountSession::setLogoutHandler([&logouts] { ++logouts; });
    EXPECT_TRUE(load(echo(VLRequestAuthorizationUserToken, "/sandbox/fault/status/401"))->error);
    ASSERT_TRUE(waitFor([&] { return logouts.load() == 1; }));
    EXPECT_TRUE(load(echo(VLRequestAuthorizationUserToken, "/sandbox/fault/status/401?from=/identity/bfe/native/login"))
                    ->error);
    EXPECT_TRUE(load(echo(VLRequestAuthorizationUserToken, "/sandbox/fault/status/403"))->error);
    ns::RunLoop::main().runPending();
    EXPECT_EQ(logouts.load(), 1);
    VLAccountSession::setLogoutHandler(nullptr);
    unsetenv("VELBRIN_PRODUCTION_DOMAIN");
}

TEST_F(VLNetworkTest, TaskPointsBackToItsRequestUntilTheCallbacksRan) {
    // Many requests at once, signed and not, answered with success and failure: each callback still finds
    // the request's task, the task's request and its HTTP answer.
    struct Seen {
        std::atomic<int> callbacks{0};
        std::atomic<int> intact{0};
        std::atomic<int> failures{0};
    };
    auto seen = std::make_shared<Seen>();
    constexpr int kRequests = 24;
    for (int i = 0; i < kRequests; ++i) {
        const bool signedRequest = i % 2 == 0;
        auto request =
            echo(VLRequestAuthorizationAppToken,
                 signedRequest ? "/sandbox/hawk/echo" : (i % 4 == 1 ? "/sandbox/echo" : "/sandbox/fault/status/404"));
        request->setUsesHawk(signedRequest);
        request->setBackgroundCallback(i % 3 == 0);
        const auto check = [seen, weak = std::weak_ptr<VLRequest>(request)] {
            const auto request = weak.lock();
            const auto task = request ? request->task() : nullptr;
            if (task && VLRequestTask::startingRequest(*task) == request && VLRequestTask::httpResponse(*task)) {
                ++seen->intact;
            }
            ++seen->callbacks;
        };
        VLNetwork::sharedInstance()->makeRequest(
            request, [check](const http::ResponseObject&) { check(); },
            [check, seen](const VLNetworkErrorPtr& error) {
                if (error->code() != 404) {
                    ++seen->failures;
                }
                check();
            });
    }
    ASSERT_TRUE(waitFor([&] { return seen->callbacks.load() == kRequests; }));
    EXPECT_EQ(seen->failures.load(), 0) << "a correctly signed answer failed its check";
    EXPECT_EQ(seen->intact.load(), kRequests);
}
