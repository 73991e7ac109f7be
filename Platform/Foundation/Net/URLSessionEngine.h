#pragma once
// The one loading thread of the process: runs every started task on a libcurl multi handle, applies the
// HTTP cache, redirections, content decoding, time-outs and the per-host connection limit by priority.
// Internal to URL loading.

#include <memory>

namespace ns {

class URLSessionTask;

class URLSessionEngine {
public:
    [[nodiscard]] static URLSessionEngine& shared();

    // Hands a resumed task to the loading thread.
    void start(const std::shared_ptr<URLSessionTask>& task);
    // Stops a started task; it completes with NSURLErrorCancelled.
    void cancel(const std::shared_ptr<URLSessionTask>& task);

    ~URLSessionEngine();
    URLSessionEngine(const URLSessionEngine&) = delete;
    URLSessionEngine& operator=(const URLSessionEngine&) = delete;

private:
    URLSessionEngine();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace ns
