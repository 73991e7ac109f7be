#pragma once
// Shared set-up of the request layer's tests: every sandbox host name reaches the in-process sandbox with
// its test authority trusted (process-wide connect-to rules, as the environment settings give them in
// the app), pinned locale and zone, and a way to send and wait. The test main gives each test fresh
// shared state.

#include "VLNetwork/Account/VLAccountSession.h"
#include "VLNetwork/UseCase/BotProtectionManager.h"
#include "VLNetwork/VLNetwork.h"
#include "VLNetwork/VLRequest.h"
#include "VLNetwork/VLURL.h"

#include "VLUtilities/Core/VLGuestCredentialManager.h"
#include "VLUtilities/Core/VLKeychainManager.h"
#include "VLUtilities/Core/VLURLAdditions.h"

#include "Foundation/Core/CurrentLocale.h"
#include "Foundation/Dispatch/Clock.h"
#include "Foundation/Dispatch/DispatchQueue.h"
#include "Foundation/Dispatch/RunLoop.h"
#include "Foundation/IO/Keychain.h"
#include "Foundation/IO/UserDefaults.h"
#include "Foundation/Net/URLSessionConfiguration.h"
#include "HTTP/HawkAuthenticator.h"
#include "Sandbox/SandboxAuthRoutes.h"
#include "Sandbox/SandboxServer.h"

#include "Foundation/Net/SandboxRouting.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <cstdlib>
#include <memory>
#include <string>

namespace vlnettest {

inline sandbox::SandboxServer& server() {
    return sandbox::SandboxServer::sharedForTesting();
}

inline void configureSandboxRoutes() {
    (void)vltest::routeClientsToSandbox();
}

// The query items a request carries: those of its URL and, for a GET, its parameters.
inline std::map<std::string, std::string> itemsOf(const VLRequest& request) {
    auto items = VLURLAdditions::vl_queryParameters(request.url());
    if (const auto& parameters = request.parameters()) {
        for (const auto& [name, value] : parameters->members()) {
            items[name] = value.isString() ? value.stringValue() : value.descriptionOfScalar();
        }
    }
    return items;
}

inline ns::URL url(const std::string& text) {
    auto parsed = ns::URL::URLWithString(text);
    EXPECT_TRUE(parsed) << text;
    return *parsed;
}

inline ns::URL appURL(const std::string& path) {
    return url("https://app.velbrin.localhost" + path);
}

struct Outcome {
    std::atomic<int> calls{0};
    http::ResponseObject response;
    VLNetworkErrorPtr error;
    bool onMainThread = false;

    [[nodiscard]] bool done() const { return calls.load() > 0; }
    [[nodiscard]] ns::Value json() const { return response.json() ? *response.json() : ns::Value(); }
    [[nodiscard]] std::string header(const std::string& name) const {
        return json()["headers"][name].asString().value_or("");
    }
};

inline void send(const VLRequestPtr& request, const std::shared_ptr<Outcome>& outcome,
                 const std::shared_ptr<VLNetwork>& network = VLNetwork::sharedInstance()) {
    network->makeRequest(
        request,
        [outcome](const http::ResponseObject& response) {
            outcome->response = response;
            outcome->onMainThread = ns::DispatchQueue::isMainThread();
            ++outcome->calls;
        },
        [outcome](const VLNetworkErrorPtr& error) {
            outcome->error = error;
            outcome->onMainThread = ns::DispatchQueue::isMainThread();
            ++outcome->calls;
        });
}

inline bool waitFor(const std::function<bool()>& predicate, double seconds = 20) {
    return ns::RunLoop::main().runUntil(predicate, seconds);
}

// Sends and waits for the one callback (and a little more, so a second one would show).
inline std::shared_ptr<Outcome> load(const VLRequestPtr& request) {
    auto outcome = std::make_shared<Outcome>();
    send(request, outcome);
    EXPECT_TRUE(waitFor([&] { return outcome->done(); })) << request->url().absoluteString();
    ns::RunLoop::main().runPending();
    return outcome;
}

inline VLRequestPtr echo(VLRequestAuthorization authorization, const std::string& path = "/sandbox/echo") {
    auto request = VLRequest::requestWithURL(appURL(path));
    request->setAuthorization(authorization);
    return request;
}

class NetworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        ns::setCurrentLocaleIdentifierForTesting("en_US");
        ns::setCurrentTimeZoneNameForTesting("America/New_York");
        configureSandboxRoutes();
        VLRequest::setHawkId(sandbox::hawkId());
        VLRequest::setHawkKey(sandbox::hawkKey());
        auto network = VLNetwork::sharedInstance();
        network->setDomain("velbrin.localhost");
        network->setApplicationToken("app-token-A1");
        network->setConsumerKey("consumer-key-K");
        network->setConsumerSecret("consumer-secret-S");
    }

    static void signIn(const std::string& token) {
        VLKeychainManager::manager()->setString(token, VLLoginTokenAccessTokenKey);
    }
};

} // namespace vlnettest
