// 1,000 small GETs against the in-process sandbox over https: one at a time and 32 at once, through
// ns::URLSession and through plain libcurl easy handles on the same server in the same run. Each case
// reports requests per second and its per-request time as a ratio to plain libcurl's for the same pattern:
// one easy handle one request after another, or 32 easy handles on one multi handle (with 32 threads of
// curl_easy_perform as a further figure).

#include "Foundation/Dispatch/DispatchQueue.h"
#include "Foundation/Net/URLSession.h"
#include "Sandbox/SandboxServer.h"

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kRequests = 1000;
const char* const kURL = "https://app.velbrin.localhost/sandbox/ping";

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

std::string connectTo() {
    return "app.velbrin.localhost:443:127.0.0.1:" + std::to_string(server().httpsPort());
}

size_t discard(char*, size_t size, size_t count, void*) {
    return size * count;
}

CURL* makeEasy(curl_slist* connect) {
    CURL* easy = curl_easy_init();
    curl_easy_setopt(easy, CURLOPT_URL, kURL);
    curl_easy_setopt(easy, CURLOPT_CONNECT_TO, connect);
    curl_easy_setopt(easy, CURLOPT_CAINFO, VL_TEST_CA_FILE);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, discard);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    return easy;
}

// Seconds for kRequests GETs with plain libcurl easy handles on one multi handle, `parallel` in flight on
// one thread (the structure of the session's loading thread, without the session around it).
double curlMultiSeconds(int parallel) {
    curl_slist* connect = curl_slist_append(nullptr, connectTo().c_str());
    CURLM* multi = curl_multi_init();
    std::vector<CURL*> handles;
    for (int i = 0; i < parallel; ++i) {
        handles.push_back(makeEasy(connect));
    }
    const auto start = std::chrono::steady_clock::now();
    int started = 0;
    int done = 0;
    for (CURL* easy : handles) {
        curl_multi_add_handle(multi, easy);
        ++started;
    }
    while (done < kRequests) {
        int running = 0;
        curl_multi_perform(multi, &running);
        int queued = 0;
        bool readded = false;
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg == CURLMSG_DONE) {
                ++done;
                CURL* easy = message->easy_handle;
                curl_multi_remove_handle(multi, easy);
                if (started < kRequests) {
                    curl_multi_add_handle(multi, easy);
                    ++started;
                    readded = true;
                }
            }
        }
        if (!readded) {
            curl_multi_poll(multi, nullptr, 0, 100, nullptr);
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (CURL* easy : handles) {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
    }
    curl_multi_cleanup(multi);
    curl_slist_free_all(connect);
    return seconds;
}

// Seconds for kRequests GETs with plain libcurl easy handles and curl_easy_perform: `parallel` threads, each
// with its own handle (and kept-alive connection), share the requests.
double curlThreadsSeconds(int parallel) {
    curl_slist* connect = curl_slist_append(nullptr, connectTo().c_str());
    std::vector<CURL*> handles;
    for (int i = 0; i < parallel; ++i) {
        handles.push_back(makeEasy(connect));
    }
    std::atomic<int> next{0};
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> threads;
    for (CURL* easy : handles) {
        threads.emplace_back([easy, &next] {
            while (next++ < kRequests) {
                curl_easy_perform(easy);
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (CURL* easy : handles) {
        curl_easy_cleanup(easy);
    }
    curl_slist_free_all(connect);
    return seconds;
}

std::shared_ptr<ns::URLSession> makeSession(int parallel) {
    auto configuration = ns::URLSessionConfiguration::ephemeralSessionConfiguration();
    configuration.connectTo = {{"*.velbrin.localhost", 443, "127.0.0.1", server().httpsPort()}};
    configuration.extraTrustedCAFile = VL_TEST_CA_FILE;
    configuration.HTTPMaximumConnectionsPerHost = parallel;
    configuration.urlCache = nullptr;
    return ns::URLSession::sessionWithConfiguration(configuration, ns::DispatchQueue::create("bench.delegate"));
}

// Seconds for kRequests GETs through the session, `parallel` in flight.
double sessionSeconds(ns::URLSession& session, int parallel) {
    std::mutex mutex;
    std::condition_variable finished;
    int done = 0;
    int failed = 0;
    int next = 0;
    const ns::URLRequest request(*ns::URL::URLWithString(kURL));
    std::function<void()> launch;
    launch = [&] {
        auto task = session.dataTaskWithRequest(
            request,
            [&](const std::optional<ns::Data>&, const ns::HTTPURLResponsePtr& response, const ns::ErrorPtr& error) {
                bool more = false;
                {
                    std::lock_guard lock(mutex);
                    ++done;
                    failed += (error || !response || response->statusCode() != 200) ? 1 : 0;
                    more = next < kRequests;
                    if (more) {
                        ++next;
                    }
                    if (done == kRequests) {
                        finished.notify_all();
                    }
                }
                if (more) {
                    launch();
                }
            });
        task->resume();
    };
    const auto start = std::chrono::steady_clock::now();
    {
        std::lock_guard lock(mutex);
        next = parallel;
    }
    for (int i = 0; i < parallel; ++i) {
        launch();
    }
    std::unique_lock lock(mutex);
    finished.wait(lock, [&] { return done == kRequests; });
    if (failed) {
        std::fprintf(stderr, "net_bench: %d requests failed\n", failed);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void runCase(benchmark::State& state, int parallel) {
    auto session = makeSession(parallel);
    sessionSeconds(*session, parallel); // warm connections
    double total = 0;
    int iterations = 0;
    for (auto _ : state) {
        const double seconds = sessionSeconds(*session, parallel);
        state.SetIterationTime(seconds);
        total += seconds;
        ++iterations;
    }
    // Best of three, so a busy moment of the machine does not flatter the session.
    double baseline = 1e9;
    double threads = 1e9;
    for (int i = 0; i < 3; ++i) {
        baseline = std::min(baseline, parallel == 1 ? curlThreadsSeconds(1) : curlMultiSeconds(parallel));
        threads = std::min(threads, curlThreadsSeconds(parallel));
    }
    const double perRequest = total / iterations / kRequests;
    state.counters["requests_per_s"] = 1.0 / perRequest;
    state.counters["us_per_request"] = perRequest * 1e6;
    state.counters["curl_requests_per_s"] = kRequests / baseline;
    state.counters["ratio_vs_curl"] = perRequest / (baseline / kRequests);
    if (parallel > 1) {
        state.counters["curl_threads_requests_per_s"] = kRequests / threads;
    }
    state.SetItemsProcessed(static_cast<int64_t>(iterations) * kRequests);
}

void BM_URLSession_1000GETs_OneAtATime(benchmark::State& state) {
    runCase(state, 1);
}
void BM_URLSession_1000GETs_32AtOnce(benchmark::State& state) {
    runCase(state, 32);
}

BENCHMARK(BM_URLSession_1000GETs_OneAtATime)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_URLSession_1000GETs_32AtOnce)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
