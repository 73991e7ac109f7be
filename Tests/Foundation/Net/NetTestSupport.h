#pragma once
// Shared set-up of the URL loading tests: the in-process sandbox, sessions that reach it under the
// sandbox's host names with its test authority trusted, and a wait on the main run loop.

#include "Foundation/Dispatch/DispatchQueue.h"
#include "Foundation/Dispatch/RunLoop.h"
#include "Foundation/Net/URLSession.h"
#include "Sandbox/SandboxServer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace nettest {

inline sandbox::SandboxServer& server() {
    return sandbox::SandboxServer::sharedForTesting();
}

inline std::string caFile() {
    const char* dir = std::getenv("VELBRIN_CA_DIR");
    return std::string(dir ? dir : "build/test-ca") + "/ca.pem";
}

// Every *.velbrin.localhost name on port 443 goes to the sandbox's https port.
inline ns::URLSessionConfiguration sandboxConfiguration() {
    auto configuration = ns::URLSessionConfiguration::ephemeralSessionConfiguration();
    configuration.connectTo = {{"*.velbrin.localhost", 443, "127.0.0.1", server().httpsPort()}};
    configuration.extraTrustedCAFile = caFile();
    return configuration;
}

inline ns::URL url(const std::string& text) {
    auto parsed = ns::URL::URLWithString(text);
    EXPECT_TRUE(parsed) << text;
    return *parsed;
}

// https://app.velbrin.localhost<path>
inline ns::URL appURL(const std::string& path) {
    return url("https://app.velbrin.localhost" + path);
}

struct Outcome {
    bool done = false;
    int calls = 0;
    std::optional<ns::Data> data;
    ns::HTTPURLResponsePtr response;
    ns::ErrorPtr error;

    [[nodiscard]] long errorCode() const { return error ? error->code() : 0; }
    [[nodiscard]] std::string text() const { return data ? data->toString() : std::string(); }
};

// A task whose completion fills `outcome` on the main queue.
inline std::shared_ptr<ns::URLSessionTask> makeTask(ns::URLSession& session, const ns::URLRequest& request,
                                                    std::shared_ptr<Outcome> outcome) {
    return session.dataTaskWithRequest(request,
                                       [outcome](const std::optional<ns::Data>& data,
                                                 const ns::HTTPURLResponsePtr& response, const ns::ErrorPtr& error) {
                                           outcome->done = true;
                                           ++outcome->calls;
                                           outcome->data = data;
                                           outcome->response = response;
                                           outcome->error = error;
                                       });
}

inline bool waitFor(const std::function<bool()>& predicate, double seconds = 20) {
    return ns::RunLoop::main().runUntil(predicate, seconds);
}

inline Outcome load(ns::URLSession& session, const ns::URLRequest& request) {
    auto outcome = std::make_shared<Outcome>();
    makeTask(session, request, outcome)->resume();
    EXPECT_TRUE(waitFor([&] { return outcome->done; })) << request.url().absoluteString();
    return *outcome;
}

inline std::shared_ptr<ns::URLSession>
sandboxSession(ns::URLSessionConfiguration configuration = sandboxConfiguration()) {
    return ns::URLSession::sessionWithConfiguration(std::move(configuration), ns::DispatchQueue::main());
}

} // namespace nettest
