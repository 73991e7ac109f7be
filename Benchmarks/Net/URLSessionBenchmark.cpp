// Small GETs (/sandbox/ping, a 15-byte JSON answer) over https against the sandbox server in a child process,
// TLS verified, connections kept alive and warmed before any timing: through ns::URLSession (".../ours") and
// through plain libcurl doing the same transfers (".../baseline"), same URL, same request fields, same
// connection limit.
//
// - OneAtATime: each request starts when the previous one completed. Ours starts the next task from the
//   completion (on the delegate queue); the baseline is one easy handle in a curl_easy_perform loop.
// - 32InFlight: 32 requests outstanding at all times over at most 6 connections (the session
//   configuration's default per-host limit; the baseline's multi handle gets the same limit through
//   CURLMOPT_MAX_HOST_CONNECTIONS). Ours starts a new task from each completion; the baseline is one
//   thread driving 32 easy handles on one multi handle.
//
// Each iteration times a batch of requests (manual time); compare the medians of the repetitions. The CPU
// column is the whole process's CPU time per batch (the server runs elsewhere).

#include "Foundation/Dispatch/DispatchQueue.h"
#include "Foundation/Net/URLSession.h"
#include "SandboxChild.h"

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

namespace {

const char* const kURL = "https://app.velbrin.localhost/sandbox/ping";
constexpr int kOneAtATimeBatch = 200;
constexpr int kInFlightBatch = 1000;
constexpr int kInFlight = 32;
const int kConnectionsPerHost = ns::URLSessionConfiguration().HTTPMaximumConnectionsPerHost;
constexpr int kRepetitions = 9;

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// --- ours -------------------------------------------------------------------------------------------------

std::shared_ptr<ns::URLSession> makeSession() {
    // The default configuration but for the cache: the baseline has none either.
    auto configuration = ns::URLSessionConfiguration::defaultSessionConfiguration();
    configuration.connectTo = {{"*.velbrin.localhost", 443, "127.0.0.1", bench::sandboxChild().httpsPort()}};
    configuration.extraTrustedCAFile = VL_TEST_CA_FILE;
    configuration.urlCache = nullptr;
    return ns::URLSession::sessionWithConfiguration(configuration, ns::DispatchQueue::create("bench.delegate"));
}

// Seconds for `count` GETs through the session, `parallel` outstanding; each completion starts the next.
// A warm-up may meet connections the server closed while other benchmarks ran (it keeps idle ones for 5 s):
// it reconnects and does not count failures.
double sessionSeconds(ns::URLSession& session, int count, int parallel, bool warmUp = false) {
    struct Run {
        std::mutex mutex;
        std::condition_variable finished;
        int started = 0;
        int done = 0;
        int failed = 0;
    } run;
    const ns::URLRequest request(*ns::URL::URLWithString(kURL));
    std::function<void()> launch = [&] {
        session
            .dataTaskWithRequest(request,
                                 [&](const std::optional<ns::Data>& data, const ns::HTTPURLResponsePtr& response,
                                     const ns::ErrorPtr& error) {
                                     bool more = false;
                                     {
                                         std::lock_guard lock(run.mutex);
                                         ++run.done;
                                         run.failed += (error || !data || !response || response->statusCode() != 200);
                                         more = run.started < count;
                                         run.started += more ? 1 : 0;
                                         if (run.done == count) {
                                             run.finished.notify_all();
                                         }
                                     }
                                     if (more) {
                                         launch();
                                     }
                                 })
            ->resume();
    };
    const auto start = Clock::now();
    {
        std::lock_guard lock(run.mutex);
        run.started = parallel;
    }
    for (int i = 0; i < parallel; ++i) {
        launch();
    }
    std::unique_lock lock(run.mutex);
    run.finished.wait(lock, [&] { return run.done == count; });
    const double seconds = secondsSince(start);
    if (run.failed && !warmUp) {
        std::fprintf(stderr, "net_bench: %d requests failed\n", run.failed);
        std::exit(1);
    }
    return seconds;
}

void runOurs(benchmark::State& state, int count, int parallel) {
    static auto session = makeSession();
    sessionSeconds(*session, count, parallel, true); // connections open, lazily built state made
    for (auto _ : state) {
        state.SetIterationTime(sessionSeconds(*session, count, parallel));
    }
    state.SetItemsProcessed(state.iterations() * count);
}

// --- baseline ---------------------------------------------------------------------------------------------

struct Easy {
    CURL* handle = nullptr;
    std::string body;
};

size_t collect(char* buffer, size_t size, size_t count, void* user) {
    static_cast<Easy*>(user)->body.append(buffer, size * count);
    return size * count;
}

curl_slist* connectToList() {
    static curl_slist* list = curl_slist_append(nullptr, bench::sandboxConnectTo().c_str());
    return list;
}

// Same URL and request fields as the session sends (it asks for gzip and deflate, and sends no Expect).
void setUp(Easy& easy) {
    easy.handle = curl_easy_init();
    CURL* e = easy.handle;
    curl_easy_setopt(e, CURLOPT_URL, kURL);
    curl_easy_setopt(e, CURLOPT_CONNECT_TO, connectToList());
    curl_easy_setopt(e, CURLOPT_CAINFO, VL_TEST_CA_FILE);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &easy);
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_TCP_KEEPALIVE, 1L);
}

bool succeeded(Easy& easy, CURLcode result) {
    long status = 0;
    curl_easy_getinfo(easy.handle, CURLINFO_RESPONSE_CODE, &status);
    const bool ok = result == CURLE_OK && status == 200 && !easy.body.empty();
    easy.body.clear();
    return ok;
}

void failed(int count) {
    std::fprintf(stderr, "net_bench: %d baseline requests failed\n", count);
    std::exit(1);
}

double easySeconds(Easy& easy, int count, bool warmUp = false) {
    int failures = 0;
    const auto start = Clock::now();
    for (int i = 0; i < count; ++i) {
        failures += succeeded(easy, curl_easy_perform(easy.handle)) ? 0 : 1;
    }
    const double seconds = secondsSince(start);
    if (failures && !warmUp) {
        failed(failures);
    }
    return seconds;
}

struct Multi {
    CURLM* handle = nullptr;
    std::vector<Easy> easies;

    Multi() : easies(kInFlight) {
        handle = curl_multi_init();
        curl_multi_setopt(handle, CURLMOPT_MAX_HOST_CONNECTIONS, static_cast<long>(kConnectionsPerHost));
        for (Easy& easy : easies) {
            setUp(easy);
            curl_easy_setopt(easy.handle, CURLOPT_PRIVATE, &easy);
        }
    }

    // Seconds for `count` GETs with kInFlight outstanding, on this thread.
    double seconds(int count, bool warmUp = false) {
        int started = 0;
        int done = 0;
        int failures = 0;
        const auto start = Clock::now();
        for (Easy& easy : easies) {
            if (started < count) {
                curl_multi_add_handle(handle, easy.handle);
                ++started;
            }
        }
        while (done < count) {
            int running = 0;
            curl_multi_perform(handle, &running);
            int queued = 0;
            bool readded = false;
            while (CURLMsg* message = curl_multi_info_read(handle, &queued)) {
                if (message->msg != CURLMSG_DONE) {
                    continue;
                }
                ++done;
                CURL* e = message->easy_handle;
                const CURLcode result = message->data.result;
                Easy* easy = nullptr;
                curl_easy_getinfo(e, CURLINFO_PRIVATE, &easy);
                failures += succeeded(*easy, result) ? 0 : 1;
                curl_multi_remove_handle(handle, e);
                if (started < count) {
                    curl_multi_add_handle(handle, e);
                    ++started;
                    readded = true;
                }
            }
            if (!readded && done < count) {
                curl_multi_poll(handle, nullptr, 0, 1000, nullptr);
            }
        }
        const double elapsed = secondsSince(start);
        if (failures && !warmUp) {
            failed(failures);
        }
        return elapsed;
    }
};

void BM_URLLoadingOneAtATime_ours(benchmark::State& state) {
    runOurs(state, kOneAtATimeBatch, 1);
}

void BM_URLLoadingOneAtATime_baseline(benchmark::State& state) {
    static Easy easy;
    static const bool ready = (setUp(easy), true);
    (void)ready;
    easySeconds(easy, kOneAtATimeBatch, true); // connection open
    for (auto _ : state) {
        state.SetIterationTime(easySeconds(easy, kOneAtATimeBatch));
    }
    state.SetItemsProcessed(state.iterations() * kOneAtATimeBatch);
}

void BM_URLLoading32InFlight_ours(benchmark::State& state) {
    runOurs(state, kInFlightBatch, kInFlight);
}

void BM_URLLoading32InFlight_baseline(benchmark::State& state) {
    static Multi multi;
    multi.seconds(kInFlightBatch, true); // connections open
    for (auto _ : state) {
        state.SetIterationTime(multi.seconds(kInFlightBatch));
    }
    state.SetItemsProcessed(state.iterations() * kInFlightBatch);
}

void configure(benchmark::internal::Benchmark* b, int iterations) {
    b->UseManualTime()
        ->MeasureProcessCPUTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(iterations)
        ->Repetitions(kRepetitions)
        ->ReportAggregatesOnly(true);
}

const bool registered = [] {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    configure(benchmark::RegisterBenchmark("BM_URLLoadingOneAtATime/ours", BM_URLLoadingOneAtATime_ours), 5);
    configure(benchmark::RegisterBenchmark("BM_URLLoadingOneAtATime/baseline", BM_URLLoadingOneAtATime_baseline), 5);
    configure(benchmark::RegisterBenchmark("BM_URLLoading32InFlight/ours", BM_URLLoading32InFlight_ours), 3);
    configure(benchmark::RegisterBenchmark("BM_URLLoading32InFlight/baseline", BM_URLLoading32InFlight_baseline), 3);
    return true;
}();

} // namespace
