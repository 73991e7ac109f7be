// A Hawk-signed GET through the shared network object against the in-process sandbox over https, and the
// same GET as a bare ns::URLSession request, alternating in batches in the same run. Reports the time per
// request of each and their ratio (signed / bare): the request layer's per-request overhead.

#include "VLNetwork/VLNetwork.h"

#include "VLUtilities/Core/VLLogger.h"

#include "Foundation/Dispatch/DispatchQueue.h"
#include "Foundation/Dispatch/Semaphore.h"
#include "Foundation/IO/UserDefaults.h"
#include "Foundation/Net/URLSession.h"
#include "Sandbox/SandboxAuthRoutes.h"
#include "Sandbox/SandboxServer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr int kBatch = 100;
constexpr int kBatches = 10;
const char* const kURL = "https://app.velbrin.localhost/sandbox/ping?bench=1";

sandbox::SandboxServer& server() {
    static sandbox::SandboxServer instance([] {
        sandbox::SandboxOptions options;
        options.httpsPort = 0;
        options.httpPort = 0;
        options.logRequests = false;
        return options;
    }());
    static const bool started = instance.start();
    (void)started;
    return instance;
}

void setUpOnce() {
    static const bool done = [] {
        // A private data folder, so the keychain and logs of a real install stay untouched.
        const auto home = std::filesystem::temp_directory_path() / "velbrin-vlnetwork-bench";
        std::filesystem::create_directories(home);
        setenv("VELBRIN_HOME", home.c_str(), 1);
        ns::URLSessionConfiguration::setProcessDefaultExtraTrustedCAFile(std::string(VL_TEST_CA_FILE));
        ns::URLSessionConfiguration::setProcessDefaultConnectTo(
            {{"*.velbrin.localhost", 443, "127.0.0.1", server().httpsPort()}});
        VLLogger::sharedInstance()->setWritesToStandardError(false);
        VLRequest::setHawkId(sandbox::hawkId());
        VLRequest::setHawkKey(sandbox::hawkKey());
        auto network = VLNetwork::sharedInstance();
        network->setDomain("velbrin.localhost");
        network->setApplicationToken("bench-app-token");
        return true;
    }();
    (void)done;
}

double signedBatch() {
    auto network = VLNetwork::sharedInstance();
    ns::Semaphore done;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kBatch; ++i) {
        auto request = VLRequest::requestWithURL(ns::URL::URLWithString(kURL));
        request->setUsesHawk(true);
        request->setAuthorization(VLRequestAuthorizationAppToken);
        request->setBackgroundCallback(true);
        request->setExpectedResponseTypes(std::set{VLResponseClass::Dictionary});
        network->makeRequest(
            request, [&done](const http::ResponseObject&) { done.signal(); },
            [&done](const VLNetworkErrorPtr& error) {
                std::fprintf(stderr, "signed GET failed: %s\n", error->description().c_str());
                done.signal();
            });
        done.wait();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double bareBatch(ns::URLSession& session) {
    ns::Semaphore done;
    const ns::URLRequest request(*ns::URL::URLWithString(kURL));
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kBatch; ++i) {
        auto task =
            session.dataTaskWithRequest(request, [&done](const std::optional<ns::Data>&, const ns::HTTPURLResponsePtr&,
                                                         const ns::ErrorPtr&) { done.signal(); });
        task->resume();
        done.wait();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// state.range(0): 1 with the request activity log written (the default), 0 with the Network level off.
void BM_SignedGETOverheadRatio(benchmark::State& state) {
    setUpOnce();
    ns::UserDefaults::standardUserDefaults()->setBool(state.range(0) == 0, VLLoggerNetworkOffKey);
    auto session = ns::URLSession::sessionWithConfiguration(ns::URLSessionConfiguration::defaultSessionConfiguration());
    // Warm both paths (connections, TLS sessions, lazily built state).
    bareBatch(*session);
    signedBatch();
    double bare = 0;
    double signedTotal = 0;
    for (auto _ : state) {
        for (int b = 0; b < kBatches; ++b) {
            bare += bareBatch(*session);
            signedTotal += signedBatch();
        }
    }
    const double requests = static_cast<double>(state.iterations()) * kBatch * kBatches;
    state.counters["bare_us"] = bare / requests * 1e6;
    state.counters["signed_us"] = signedTotal / requests * 1e6;
    state.counters["ratio"] = signedTotal / bare;
}

} // namespace

BENCHMARK(BM_SignedGETOverheadRatio)
    ->Arg(1)
    ->Arg(0)
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
