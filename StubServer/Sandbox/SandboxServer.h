#pragma once
// The sandbox marketplace server: answers the client's REST calls from sample data over https (test
// authority certificate) and plain http on loopback, keeps per-run state in memory, and offers fault and
// cache routes under /sandbox/ for the network tests.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace sandbox {

struct SandboxOptions {
    std::string host = "127.0.0.1";
    int httpsPort = 8443; // 0: pick a free port
    int httpPort = 8080;  // the gateway port of the client's local stub switch; 0: pick a free port
    std::string dataDir;  // empty: the sample data of the source tree
    std::string caDir;    // holds server.pem and server.key; empty: the build's test authority
    // The cloud-storage objects served under /storage/ (the seat maps the build generates); empty: the
    // build's folder. The venue configurations answer the seat map found there as their "sectionZoneMetas".
    std::string storageDir;
    bool logRequests = true;
    bool https = true;
    // From the first byte of a request (or the TLS handshake) to the end of its headers; a slower client is
    // dropped so that it cannot hold one of the server's threads.
    double headerDeadlineSeconds = 10;
    // Requests are answered by this many threads, one connection each at a time.
    int threads = 64;
    // Further made-up events after the sample ones (SampleData::addSyntheticEvents), for load benchmarks.
    std::size_t syntheticEvents = 0;
};

// JSON request bodies nested deeper than this (arrays and objects) are answered 400 rather than parsed.
inline constexpr int kMaxJSONBodyDepth = 256;
// The largest answer of /sandbox/bytes?size=N; a larger N is answered 400.
inline constexpr std::size_t kMaxSandboxBytes = 16 * 1024 * 1024;

class SandboxServer {
public:
    explicit SandboxServer(SandboxOptions options = {});
    ~SandboxServer();
    SandboxServer(const SandboxServer&) = delete;
    SandboxServer& operator=(const SandboxServer&) = delete;

    // Binds both ports and starts serving on background threads. Returns false (with lastError()) when the
    // data cannot be read or a port cannot be bound.
    [[nodiscard]] bool start();
    // Stops serving and wakes every delayed answer; safe to call twice.
    void stop();

    [[nodiscard]] int httpsPort() const;
    [[nodiscard]] int httpPort() const;
    [[nodiscard]] const std::string& host() const;
    // "https://localhost:<port>" and "http://127.0.0.1:<port>".
    [[nodiscard]] std::string httpsBaseURL() const;
    [[nodiscard]] std::string httpBaseURL() const;
    [[nodiscard]] const std::string& lastError() const;

    // Number of requests answered since start (all routes), for tests that check a cache hit.
    [[nodiscard]] std::uint64_t requestCount() const;

    // One server per process on free loopback ports, quiet, started on first use and stopped at exit; for
    // test programs. Throws std::runtime_error saying why when it cannot start (the test authority is
    // missing, a port is taken), which fails the calling test and no other.
    static SandboxServer& sharedForTesting();

    // Empty when `caDir` holds the test authority's files (ca.pem, server.pem, server.key); else a message
    // naming the folder, the missing files and how to make them.
    [[nodiscard]] static std::string testAuthorityProblem(const std::string& caDir);

    // Where the source tree keeps the sample data and the build keeps the test authority.
    static std::string defaultDataDir();
    static std::string defaultCADir();
    static std::string defaultStorageDir();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace sandbox
