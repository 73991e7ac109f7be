#include "NetworkTestSupport.h"

#include <gtest/gtest.h>

using namespace vlnettest;

namespace {

class VLNetworkEnvironmentTest : public NetworkTest {
protected:
    void TearDown() override {
        auto network = VLNetwork::sharedInstance();
        network->setUseLocalhost(false);
        network->setBfnDomain(VLNetworkHTTPStubServerDefaultPort);
        network->setBfnDomain(std::nullopt);
        network->setOverrideDomain(std::nullopt);
        NetworkTest::TearDown();
    }
};

std::string text(const std::optional<ns::URL>& url) {
    return url ? url->absoluteString() : "(none)";
}

} // namespace

TEST_F(VLNetworkEnvironmentTest, HostsAndURLsFollowTheSelectedDomain) {
    auto network = VLNetwork::sharedInstance();
    network->setDomain("velbrin.test");
    EXPECT_EQ(VLURL::urlForHost(VLHostKindTokenAPI), "tkn.api.velbrin.test");
    EXPECT_EQ(VLURL::urlForHost(VLHostKindTracking), "track.velbrin.test");
    EXPECT_EQ(VLURL::urlForHost(VLHostKindApp), "app.velbrin.test");
    EXPECT_EQ(VLURL::urlForHost(static_cast<VLHostKind>(7)), "app.velbrin.test");
    EXPECT_EQ(text(VLURL::host(VLHostKindTokenAPI, "/oauth/token")), "https://tkn.api.velbrin.test/oauth/token");
    EXPECT_EQ(text(VLURL::bfnUrlWithPath("events")), "https://app.velbrin.test/bfn/v1.4/ios/events");
    EXPECT_EQ(text(VLURL::generalBFNUrlWithPath("ping")), "https://app.velbrin.test/bfn/v1.4/ping");
    VLURL::setBfnVersion("v2.0");
    EXPECT_EQ(text(VLURL::bfnUrlWithPath("events")), "https://app.velbrin.test/bfn/v2.0/ios/events");
    EXPECT_EQ(text(VLURL::bfnUrlWithPath("events", "v9")), "https://app.velbrin.test/bfn/v9/ios/events");
    network->setBfnDomain("gw.velbrin.test");
    EXPECT_EQ(text(VLURL::generalBFNUrlWithPath("ping")), "https://gw.velbrin.test/bfn/v2.0/ping");

    const std::string production = "https://app." + VLNetwork::productionDomain();
    EXPECT_EQ(text(VLURL::apcUrlWithPath("/login")), production + "/identity/bfe/native/login");
    EXPECT_EQ(text(VLURL::eventBFEUrlWithEventId("42")), production + "/exp-buy/event/42/content/v1/");
    EXPECT_EQ(text(VLURL::taxEligibility("42")),
              "https://api." + VLNetwork::productionDomain() + "/pricing/aip/v1/salestax?eventId=42");
    ns::UserDefaults::standardUserDefaults()->setObject(ns::PropertyValue(std::string("https://id.velbrin.test")),
                                                        VLSettingsIdentityHostKey);
    EXPECT_EQ(text(VLURL::appUrlWithPath("help")), "https://id.velbrin.test/help");
    ns::UserDefaults::standardUserDefaults()->removeObjectForKey(VLSettingsIdentityHostKey);

    EXPECT_TRUE(network->isDevEnvironment());
    network->setOverrideDomain(VLNetwork::productionDomain());
    EXPECT_EQ(network->domain(), VLNetwork::productionDomain());
    EXPECT_FALSE(network->isDevEnvironment());
}

TEST_F(VLNetworkEnvironmentTest, SettingsSurviveARestartInTheKeychain) {
    auto network = VLNetwork::sharedInstance();
    network->setOverrideDomain("dev.velbrin-int.com");
    network->setUseLocalhost(true);
    network->setBfnDomain(VLNetworkHTTPStubServerDefaultPort);
    VLURL::setBfnVersion("v3.1");

    // A new process: fresh stores over the same files.
    VLKeychainManager::resetSharedInstanceForTesting();
    ns::Keychain::resetSharedInstanceForTesting();
    VLNetwork::resetSharedInstanceForTesting();
    auto restarted = VLNetwork::sharedInstance();
    EXPECT_EQ(restarted->domain(), "dev.velbrin-int.com");
    EXPECT_TRUE(restarted->useLocalhost());
    EXPECT_EQ(restarted->bfnDomain(), "8080");
    EXPECT_EQ(VLURL::bfnVersion(), "v3.1");
    // The redirection step is installed only by writing the port again.
    EXPECT_FALSE(restarted->hasLocalhostRedirection());
    EXPECT_EQ(VLKeychainManager::manager()->stringForKey(VLNetworkBFNUseLocalHostKey), "true");
}

TEST_F(VLNetworkEnvironmentTest, LocalStubSwitchSendsGatewayRequestsToTheStubServer) {
    auto network = VLNetwork::sharedInstance();
    network->setUseLocalhost(true);
    network->setBfnDomain(VLNetworkHTTPStubServerDefaultPort);
    EXPECT_TRUE(network->hasLocalhostRedirection());
    EXPECT_EQ(text(VLURL::bfnUrlWithPath("browse/events/")), "http://localhost:8080/bfn/v1.4/ios/browse/events/");
    EXPECT_EQ(text(VLURL::host(VLHostKindApp, "/bfn/v1/x")), "http://app.velbrin.localhost:8080/bfn/v1/x");

    auto gateway = VLRequest::requestWithURL(VLURL::bfnUrlWithPath("browse/events/"));
    gateway->setUsesHawk(true);
    gateway->setAuthorization(VLRequestAuthorizationAppToken);
    gateway->setExpectedResponseTypes(std::set{VLResponseClass::Dictionary});
    auto outcome = load(gateway);
    ASSERT_FALSE(outcome->error) << outcome->error->description();
    EXPECT_TRUE(outcome->json().contains("numFound"));

    // A redirection of the stub server to a gateway path is signed again; another gets the bearer token.
    auto toGateway =
        VLRequest::requestWithURL(url("http://localhost:8080/sandbox/redirect?to=/sandbox/echo%3Fvia%3Dbfn"));
    toGateway->setUsesHawk(true);
    toGateway->setAuthorization(VLRequestAuthorizationAppToken);
    auto resigned = load(toGateway);
    ASSERT_FALSE(resigned->error) << resigned->error->description();
    const auto attributes = hawk::Authenticator::parseHeader(resigned->header("authorization"));
    ASSERT_TRUE(attributes);
    EXPECT_EQ(attributes->at("ext"), "app-token-A1");
    EXPECT_NE(toGateway->url().absoluteString().find("via=bfn"), std::string::npos);

    auto toOther = VLRequest::requestWithURL(url("http://localhost:8080/sandbox/redirect?to=/sandbox/echo"));
    toOther->setAuthorization(VLRequestAuthorizationAppToken);
    EXPECT_EQ(load(toOther)->header("authorization"), "Bearer app-token-A1");

    // A redirection to a host outside the service domain is neither signed nor given a token.
    network->setDomain("velbrin.test");
    for (const char* to :
         {"https://app.velbrin.localhost/sandbox/echo%3Fvia%3Dbfn", "https://app.velbrin.localhost/sandbox/echo"}) {
        auto away = VLRequest::requestWithURL(url(std::string("http://localhost:8080/sandbox/redirect?to=") + to));
        away->setUsesHawk(true);
        away->setAuthorization(VLRequestAuthorizationAppToken);
        auto outcome = load(away);
        ASSERT_FALSE(outcome->error) << outcome->error->description();
        EXPECT_EQ(outcome->header("host"), "app.velbrin.localhost") << to;
        EXPECT_EQ(outcome->header("authorization"), "") << to;
        EXPECT_EQ(away->url().host(), "localhost") << to;
    }

    network->setUseLocalhost(false);
    network->setBfnDomain("other");
    EXPECT_TRUE(network->hasLocalhostRedirection());
    network->setBfnDomain(VLNetworkHTTPStubServerDefaultPort);
    EXPECT_FALSE(network->hasLocalhostRedirection());
}

TEST_F(VLNetworkEnvironmentTest, AnswerSignatureIsSkippedOnlyForTheLocalStubServer) {
    auto network = VLNetwork::sharedInstance();
    auto request = VLRequest::requestWithURL(url("https://app.velbrin.localhost/sandbox/hawk/echo"));
    request->setUsesHawk(true);
    const auto& hawkAuth = *request->hawkAuth();
    const auto answer = [](std::optional<std::string> serverAuthorization, bool bypass) {
        ns::HTTPHeaderFields fields{{"Content-Type", "application/json"}};
        if (serverAuthorization) {
            fields["Server-Authorization"] = *serverAuthorization;
        }
        if (bypass) {
            fields[VLNetworkHawkBypassHeader] = "1";
        }
        return std::make_shared<const ns::HTTPURLResponse>(url("https://app.velbrin.localhost/sandbox/hawk/echo"), 200,
                                                           "HTTP/1.1", std::move(fields));
    };
    struct Case {
        bool localhost;
        std::optional<std::string> serverAuthorization;
        bool bypass;
        bool accepted;
    };
    for (const Case& c : std::initializer_list<Case>{{false, std::nullopt, false, false},
                                                     {false, "Hawk mac=\"bm90IHRoZSBtYWM=\"", false, false},
                                                     {false, std::nullopt, true, true},
                                                     {true, std::nullopt, false, true},
                                                     {true, "Hawk mac=\"bm90IHRoZSBtYWM=\"", false, true}}) {
        network->setUseLocalhost(c.localhost);
        ns::ErrorPtr error;
        EXPECT_EQ(VLNetwork::validateHawkServerAuthHeaders(answer(c.serverAuthorization, c.bypass), hawkAuth, &error),
                  c.accepted)
            << c.localhost << " " << c.serverAuthorization.value_or("-") << " " << c.bypass;
        EXPECT_EQ(error != nullptr, !c.accepted);
        if (error) {
            EXPECT_EQ(error->domain(), hawk::kErrorDomain);
        }
    }
}
