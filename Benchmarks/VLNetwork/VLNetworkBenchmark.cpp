// A Hawk-signed GET through the shared network object (".../ours": application token as ext, JSON answer,
// expected type checked, the server's Hawk signature of the answer validated, background callback) against
// the same GET as a bare ns::URLSession data task (".../baseline"), one request at a time, the caller waiting
// for each answer. Both go to the sandbox's Hawk echo (in a child process) over https with the very same
// request fields: the bare request copies the fields, Authorization included, of a signed request made just
// before each batch, so the server checks a valid signature and answers the same bytes to both. The
// difference is the request layer's own work per request: queues, serializers, headers, signing and the
// answer's checks. Compare the medians of the repetitions.

#include "VLNetwork/VLNetwork.h"

#include "VLUtilities/Core/VLLogger.h"

#include "Foundation/Dispatch/Semaphore.h"
#include "Foundation/Net/URLSession.h"
#include "Sandbox/SandboxAuthRoutes.h"
#include "SandboxChild.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr int kBatch = 100;
constexpr int kRepetitions = 9;
const char* const kURL = "https://app.velbrin.localhost/sandbox/hawk/echo?bench=1";

using Clock = std::chrono::steady_clock;

void setUpOnce() {
    static const bool done = [] {
        // A private data folder, so the keychain and logs of a real install stay untouched.
        const auto home = std::filesystem::temp_directory_path() / "velbrin-vlnetwork-bench";
        std::filesystem::create_directories(home);
        setenv("VELBRIN_HOME", home.c_str(), 1);
        ns::URLSessionConfiguration::setProcessDefaultExtraTrustedCAFile(std::string(VL_TEST_CA_FILE));
        ns::URLSessionConfiguration::setProcessDefaultConnectTo(
            {{"*.velbrin.localhost", 443, "127.0.0.1", bench::sandboxChild().httpsPort()}});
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

[[noreturn]] void failed(const std::string& what) {
    std::fprintf(stderr, "vlnetwork_bench: %s\n", what.c_str());
    std::exit(1);
}

// One signed GET, waited for; returns the request as it went out (every field, the signature included),
// nullopt when it failed.
std::optional<ns::URLRequest> trySignedGET() {
    ns::Semaphore done;
    std::optional<ns::URLRequest> sent;
    auto request = VLRequest::requestWithURL(ns::URL::URLWithString(kURL));
    request->setUsesHawk(true);
    request->setAuthorization(VLRequestAuthorizationAppToken);
    request->setBackgroundCallback(true);
    request->setExpectedResponseTypes(std::set{VLResponseClass::Dictionary});
    VLNetwork::sharedInstance()->makeRequest(
        request,
        [&](const http::ResponseObject&) {
            if (auto task = request->task()) {
                sent = task->currentRequest();
            }
            done.signal();
        },
        [&](const VLNetworkErrorPtr&) { done.signal(); });
    done.wait();
    return sent;
}

ns::URLRequest signedGET() {
    auto sent = trySignedGET();
    if (!sent) {
        failed("signed GET failed");
    }
    return *sent;
}

// Opens connections again where the server closed idle ones (after 5 s) while other benchmarks ran.
ns::URLRequest warmSignedGET() {
    if (auto sent = trySignedGET()) {
        return *sent;
    }
    return signedGET();
}

void BM_SignedGET_ours(benchmark::State& state) {
    setUpOnce();
    warmSignedGET(); // connections open, lazily built state made
    for (auto _ : state) {
        const auto start = Clock::now();
        for (int i = 0; i < kBatch; ++i) {
            signedGET();
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
}

void BM_SignedGET_baseline(benchmark::State& state) {
    setUpOnce();
    static auto session =
        ns::URLSession::sessionWithConfiguration(ns::URLSessionConfiguration::defaultSessionConfiguration());
    for (auto _ : state) {
        const ns::URLRequest request = warmSignedGET(); // a fresh signature, outside the timed part
        ns::Semaphore done;
        int failures = 0;
        const auto start = Clock::now();
        for (int i = 0; i < kBatch; ++i) {
            session
                ->dataTaskWithRequest(request,
                                      [&](const std::optional<ns::Data>& data, const ns::HTTPURLResponsePtr& response,
                                          const ns::ErrorPtr& error) {
                                          failures += (error || !data || !response || response->statusCode() != 200);
                                          done.signal();
                                      })
                ->resume();
            done.wait();
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        if (failures) {
            failed(std::to_string(failures) + " bare GETs failed");
        }
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
}

void configure(benchmark::internal::Benchmark* b) {
    b->UseManualTime()
        ->MeasureProcessCPUTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5)
        ->Repetitions(kRepetitions)
        ->ReportAggregatesOnly(true);
}

const bool registered = [] {
    configure(benchmark::RegisterBenchmark("BM_SignedGET/ours", BM_SignedGET_ours));
    configure(benchmark::RegisterBenchmark("BM_SignedGET/baseline", BM_SignedGET_baseline));
    return true;
}();

} // namespace
