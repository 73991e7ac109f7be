// 100,000 page views through the tracking client: each becomes a tag-manager impression and an internal
// event, and the batcher posts the events in batches of six to the in-process sandbox over https (TLS
// verified). Events come in bursts of 60 (ten batches); the next burst waits until the sandbox has received
// the batches so far (at most 5 s, counted as a stall): a flood of 16,000 requests at once measures the
// sandbox's connection handling, not ours. The clock runs from the first event until the sandbox has
// received the last full batch (or 30 s more have passed). Reports events per second, batches received
// and the peak resident memory of the run (the high-water mark is reset before each run). Run with the
// tracking log written to its file (as shipped) and off; a warm-up burst goes first, so that the first arm
// is not the only one to pay the connection and handshake.

#include "VLTracking/Models/VLTrackingClient.h"
#include "VLTracking/Models/VLTrackingManager.h"

#include "VLNetwork/VLNetwork.h"

#include "VLUtilities/Core/VLLogger.h"

#include "Foundation/Dispatch/RunLoop.h"
#include "Foundation/IO/UserDefaults.h"
#include "Foundation/Net/URLSessionConfiguration.h"
#include "Sandbox/SandboxServer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr int kEvents = 100000;
constexpr int kBurst = 60;

// Quiet, on free loopback ports, started on first use.
sandbox::SandboxServer& server() {
    return sandbox::SandboxServer::sharedForTesting();
}

void setUpOnce() {
    static const bool done = [] {
        const auto home = std::filesystem::temp_directory_path() / "velbrin-vltracking-bench";
        std::filesystem::remove_all(home);
        std::filesystem::create_directories(home);
        setenv("VELBRIN_HOME", home.c_str(), 1);
        ns::URLSessionConfiguration::setProcessDefaultExtraTrustedCAFile(std::string(VL_TEST_CA_FILE));
        ns::URLSessionConfiguration::setProcessDefaultConnectTo(
            {{"*.velbrin.localhost", 443, "127.0.0.1", server().httpsPort()}});
        VLLogger::sharedInstance()->setWritesToStandardError(false);
        ns::UserDefaults::standardUserDefaults()->setBool(true, VLLoggerNetworkOffKey);
        auto network = VLNetwork::sharedInstance();
        network->setDomain("velbrin.localhost");
        network->setApplicationToken("bench-app-token");
        // The warm-up burst (see above).
        const std::uint64_t before = server().requestCount();
        for (int i = 0; i < kBurst; ++i) {
            VLTrackingClient::trackPageViewWithName("Explore");
        }
        ns::RunLoop::main().runUntil([&] { return server().requestCount() - before >= std::uint64_t{kBurst / 6}; }, 5);
        return true;
    }();
    (void)done;
}

// Peak resident set since the last reset, in MiB (Linux).
void resetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}
double peakMemoryMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stod(line.substr(6)) / 1024.0;
        }
    }
    return 0;
}

// state.range(0): 1 with the tracking log written to its file, 0 with the Tracking level off.
void BM_TrackPageViews(benchmark::State& state) {
    setUpOnce();
    ns::UserDefaults::standardUserDefaults()->setBool(state.range(0) == 0, VLLoggerTrackingOffKey);
    const std::uint64_t batches = kEvents / 6; // the last four events wait for a seventh
    double seconds = 0;
    double peak = 0;
    std::uint64_t received = 0;
    int stalls = 0;
    for (auto _ : state) {
        ns::RunLoop::main().runPending();
        VLTrackingManager::resetSharedInstanceForTesting();
        const std::uint64_t before = server().requestCount();
        const auto arrived = [&] { return server().requestCount() - before; };
        resetPeakMemory();
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kEvents; ++i) {
            VLTrackingClient::trackPageViewWithName(i % 2 ? "Event" : "Explore");
            if ((i + 1) % kBurst == 0) {
                const std::uint64_t sent = static_cast<std::uint64_t>(i + 1) / 6;
                if (!ns::RunLoop::main().runUntil([&] { return arrived() >= sent; }, 5)) {
                    ++stalls; // go on: the count below says what arrived
                }
            }
        }
        ns::RunLoop::main().runUntil([&] { return arrived() >= batches; }, 30);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        received = arrived();
        peak = std::max(peak, peakMemoryMiB());
    }
    state.counters["events_per_s"] = static_cast<double>(state.iterations()) * kEvents / seconds;
    state.counters["batches_expected"] = static_cast<double>(batches);
    state.counters["batches_received"] = static_cast<double>(received);
    state.counters["burst_stalls"] = stalls;
    state.counters["peak_rss_MiB"] = peak;
}

} // namespace

BENCHMARK(BM_TrackPageViews)
    ->Arg(1)
    ->Arg(0)
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
