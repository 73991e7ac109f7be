#include "Foundation/Net/URLSessionEngine.h"

#include "Foundation/Core/Text.h"
#include "Foundation/Dispatch/WorkerPool.h"

#include "Foundation/Dispatch/Clock.h"
#include "Foundation/Net/HTTPCacheRules.h"
#include "Foundation/Net/URLCache.h"
#include "Foundation/Net/URLError.h"
#include "Foundation/Net/URLSessionCore.h"
#include "Foundation/Net/URLSessionTask.h"

#include <curl/curl.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ns {

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int kMaximumRedirections = 16;
// Finished easy handles kept for the next transfers: a fresh handle costs allocations on every request.
constexpr std::size_t kMaximumSpareHandles = 64;

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}

int defaultPort(const std::string& scheme) {
    return scheme == "https" ? 443 : 80;
}

// The fields that prove who the client is; they go only to the origin they were meant for.
constexpr std::string_view kCredentialFields[] = {"Authorization", "Cookie", "Proxy-Authorization"};

std::string schemeOf(const URL& url) {
    return text::asciiLowercased(url.scheme().value_or(""));
}

// Scheme, host and port, the port defaulting by scheme.
bool sameOrigin(const URL& a, const URL& b) {
    const std::string scheme = schemeOf(a);
    return scheme == schemeOf(b) &&
           text::asciiLowercased(a.host().value_or("")) == text::asciiLowercased(b.host().value_or("")) &&
           a.port().value_or(defaultPort(scheme)) == b.port().value_or(defaultPort(scheme));
}

void removeCredentials(URLRequest& request) {
    for (const auto name : kCredentialFields) {
        request.setValue(std::nullopt, name);
    }
}

ErrorPtr urlError(long code, const URLRequest& request) {
    // Error texts end up in logs: the failing URL goes in without its query values.
    return Error::urlError(code, redactedURLString(request.url().absoluteString()));
}

long errorCodeFor(CURLcode code, long osErrno) {
    switch (code) {
    case CURLE_OPERATION_TIMEDOUT:
        return NSURLErrorTimedOut;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return NSURLErrorCannotFindHost;
    case CURLE_COULDNT_CONNECT:
        return (osErrno == ENETUNREACH || osErrno == ENETDOWN) ? NSURLErrorNotConnectedToInternet
                                                               : NSURLErrorCannotConnectToHost;
    case CURLE_PEER_FAILED_VERIFICATION:
        return NSURLErrorServerCertificateUntrusted;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
        return NSURLErrorSecureConnectionFailed;
    case CURLE_SSL_CACERT_BADFILE:
        return NSURLErrorServerCertificateHasUnknownRoot;
    case CURLE_URL_MALFORMAT:
        return NSURLErrorBadURL;
    case CURLE_UNSUPPORTED_PROTOCOL:
        return NSURLErrorUnsupportedURL;
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_PARTIAL_FILE:
        return NSURLErrorNetworkConnectionLost;
    case CURLE_WEIRD_SERVER_REPLY:
        return NSURLErrorBadServerResponse;
    case CURLE_BAD_CONTENT_ENCODING:
        return NSURLErrorCannotDecodeRawData;
    case CURLE_TOO_MANY_REDIRECTS:
        return NSURLErrorHTTPTooManyRedirects;
    default:
        return NSURLErrorUnknown;
    }
}

// Folder of the system authorities, so an extra authority file can be trusted alongside them.
std::string systemCAPath() {
    static const std::string path = [] {
        std::string result = "/etc/ssl/certs";
        if (CURL* probe = curl_easy_init()) {
            char* value = nullptr;
            if (curl_easy_getinfo(probe, CURLINFO_CAPATH, &value) == CURLE_OK && value && *value) {
                result = value;
            }
            curl_easy_cleanup(probe);
        }
        return result;
    }();
    return path;
}

// The fields a request goes out with: the session's additional fields, then the request's own.
HTTPHeaderFields requestFields(const URLSessionConfiguration& configuration, const URLRequest& request) {
    HTTPHeaderFields fields = configuration.HTTPAdditionalHeaders;
    for (const auto& [name, value] : request.allHTTPHeaderFields()) {
        http_headers::set(fields, name, value);
    }
    if (!http_headers::value(fields, "Accept-Encoding")) {
        fields["Accept-Encoding"] = "gzip, deflate";
    }
    return fields;
}

// Transfers of one session to one origin (scheme, host, port): what the session's per-host connection
// limit counts. Found once per transfer, so the start loop compares counts instead of building keys.
struct HostSlot {
    int running = 0;
    int users = 0; // transfers, pending or running, that count here
};
using HostSlots = std::unordered_map<std::string, HostSlot>;

struct Transfer {
    std::shared_ptr<URLSessionTask> task;
    std::shared_ptr<URLSessionCore> session;
    URLRequest request;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    curl_slist* connectTo = nullptr;
    std::string body;
    HostSlots* slots = nullptr;
    HostSlots::value_type* slot = nullptr; // node addresses stay put while the map grows
    int limit = 1;
    bool counted = false;
    std::string statusLine;
    long status = 0;
    HTTPHeaderFields responseHeaders;
    std::vector<std::uint8_t> received;
    SteadyClock::time_point started;
    SteadyClock::time_point lastActivity;
    double idleTimeout = 60;
    double resourceTimeout = 0;
    curl_off_t lastDown = 0;
    curl_off_t lastUp = 0;
    curl_off_t expected = -1;
    int redirections = 0;
    CachedURLResponsePtr revalidating;
    bool tooLarge = false;
    std::size_t maximumSize = 0;
    float priority = URLSessionTaskPriorityDefault;
    std::uint64_t sequence = 0;
    std::vector<CURL*>* spareHandles = nullptr; // the loading thread's, where a released handle goes

    explicit Transfer(URLRequest r) : request(std::move(r)) {}
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        releaseHandle();
        leaveSlot();
    }

    // Counts the transfer under the origin of its current request.
    void joinSlot(HostSlots& all) {
        leaveSlot();
        const URL& url = request.url();
        const std::string scheme = schemeOf(url);
        std::string key = std::to_string(reinterpret_cast<std::uintptr_t>(session.get()));
        key.append("|").append(scheme).append("://").append(text::asciiLowercased(url.host().value_or("")));
        key.append(":").append(std::to_string(url.port().value_or(defaultPort(scheme))));
        slots = &all;
        slot = &*all.try_emplace(std::move(key)).first;
        ++slot->second.users;
        limit = std::max(1, session->configuration().HTTPMaximumConnectionsPerHost);
    }

    [[nodiscard]] bool slotFull() const { return slot && slot->second.running >= limit; }

    void markRunning() {
        if (slot && !counted) {
            ++slot->second.running;
            counted = true;
        }
    }

    // True when a place under the limit came free.
    bool markStopped() {
        if (slot && counted) {
            --slot->second.running;
            counted = false;
            return true;
        }
        return false;
    }

    void leaveSlot() {
        if (!slot) {
            return;
        }
        markStopped();
        if (--slot->second.users == 0) {
            slots->erase(slots->find(slot->first));
        }
        slot = nullptr;
    }

    void releaseHandle() {
        if (easy) {
            if (spareHandles && spareHandles->size() < kMaximumSpareHandles) {
                curl_easy_reset(easy);
                spareHandles->push_back(easy);
            } else {
                curl_easy_cleanup(easy);
            }
            easy = nullptr;
        }
        curl_slist_free_all(headers);
        headers = nullptr;
        curl_slist_free_all(connectTo);
        connectTo = nullptr;
    }

    void resetAnswer() {
        statusLine.clear();
        status = 0;
        responseHeaders.clear();
        received.clear();
        tooLarge = false;
        lastDown = lastUp = 0;
    }
};

size_t onHeader(char* buffer, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t length = size * count;
    std::string_view line(buffer, length);
    t->lastActivity = SteadyClock::now();
    line = trimmed(line);
    if (line.rfind("HTTP/", 0) == 0) {
        // A new status line (after 100 Continue or a proxy's answer) starts the fields afresh.
        t->responseHeaders.clear();
        t->statusLine.assign(line);
        return length;
    }
    const std::size_t colon = line.find(':');
    if (colon != std::string_view::npos && colon > 0) {
        http_headers::add(t->responseHeaders, trimmed(line.substr(0, colon)), trimmed(line.substr(colon + 1)));
    }
    return length;
}

size_t onBody(char* buffer, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t length = size * count;
    t->lastActivity = SteadyClock::now();
    if (t->received.size() + length > t->maximumSize) {
        t->tooLarge = true;
        return 0; // aborts the transfer with a write error
    }
    t->received.insert(t->received.end(), buffer, buffer + length);
    return length;
}

int onProgress(void* user, curl_off_t dltotal, curl_off_t dlnow, curl_off_t, curl_off_t ulnow) {
    auto* t = static_cast<Transfer*>(user);
    if (dlnow != t->lastDown || ulnow != t->lastUp) {
        t->lastDown = dlnow;
        t->lastUp = ulnow;
        t->lastActivity = SteadyClock::now();
    }
    t->expected = dltotal > 0 ? dltotal : -1;
    return 0;
}

} // namespace

struct URLSessionEngine::Impl {
    struct Command {
        enum class Kind { Start, Cancel } kind;
        std::shared_ptr<URLSessionTask> task;
    };

    CURLM* multi = nullptr;
    std::thread thread;
    // Written to wake the loading thread out of its poll; an eventfd costs one write and one read.
    int wakeFd = -1;
    std::mutex mutex;
    std::vector<Command> commands;
    bool stopping = false;
    // The loading thread is in (or about to enter) its poll and needs the eventfd to see new commands; while
    // it runs it picks them up before it polls again, so posting then costs no system call.
    bool sleeping = false;

    // Loading-thread state.
    HostSlots slots;                                // before the transfers, which leave their slots when destroyed
    std::vector<std::unique_ptr<Transfer>> pending; // in start order: priority, then resume order
    std::map<CURL*, std::unique_ptr<Transfer>> running;
    bool startNeeded = false;        // a transfer was queued or a place under a limit came free
    std::vector<CURL*> spareHandles; // reset handles, out of the multi handle
    std::uint64_t sequence = 0;

    void post(Command command) {
        bool wake = false;
        {
            std::lock_guard lock(mutex);
            commands.push_back(std::move(command));
            wake = std::exchange(sleeping, false);
        }
        if (wake) {
            wakeUp();
        }
    }

    void wakeUp() const {
        if (wakeFd < 0) {
            curl_multi_wakeup(multi); // no eventfd to be had (out of descriptors): curl's own wake-up pipe
            return;
        }
        const std::uint64_t one = 1;
        while (write(wakeFd, &one, sizeof one) < 0 && errno == EINTR) {
        }
    }

    void loop();
    void prepare(const std::shared_ptr<URLSessionTask>& task);
    void enqueue(std::unique_ptr<Transfer> t);
    void startPending();
    bool begin(Transfer& t);
    void complete(CURL* easy, CURLcode result);
    void deliver(std::unique_ptr<Transfer> t);
    void fail(Transfer& t, long code) { t.task->finish(std::nullopt, nullptr, urlError(code, t.request)); }
    void checkTimeouts();
    void cancel(const std::shared_ptr<URLSessionTask>& task);
    std::unique_ptr<Transfer> detach(CURL* easy);
};

URLSessionEngine& URLSessionEngine::shared() {
    static URLSessionEngine engine;
    return engine;
}

URLSessionEngine::URLSessionEngine() : impl_(std::make_unique<Impl>()) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    impl_->multi = curl_multi_init();
    impl_->wakeFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    impl_->thread = std::thread([impl = impl_.get()] { impl->loop(); });
}

URLSessionEngine::~URLSessionEngine() {
    {
        std::lock_guard lock(impl_->mutex);
        impl_->stopping = true;
    }
    impl_->wakeUp();
    impl_->thread.join();
    // Completions already handed to their queues still run: let them finish before exit() goes on to
    // destroy the statics they read (notification names, error keys). Bounded, for a task that never ends.
    WorkerPool::shared().waitUntilIdle(std::chrono::seconds(2));
    for (auto& [easy, t] : impl_->running) {
        curl_multi_remove_handle(impl_->multi, easy);
    }
    impl_->running.clear();
    impl_->pending.clear();
    for (CURL* easy : impl_->spareHandles) {
        curl_easy_cleanup(easy);
    }
    impl_->spareHandles.clear();
    curl_multi_cleanup(impl_->multi);
    if (impl_->wakeFd >= 0) {
        close(impl_->wakeFd);
    }
}

void URLSessionEngine::start(const std::shared_ptr<URLSessionTask>& task) {
    impl_->post({Impl::Command::Kind::Start, task});
}

void URLSessionEngine::cancel(const std::shared_ptr<URLSessionTask>& task) {
    impl_->post({Impl::Command::Kind::Cancel, task});
}

void URLSessionEngine::Impl::loop() {
    pthread_setname_np(pthread_self(), "ns.urlloading");
    std::vector<Command> ready;
    for (;;) {
        {
            std::lock_guard lock(mutex);
            if (stopping) {
                return;
            }
            sleeping = false;
            ready.swap(commands);
        }
        for (auto& command : ready) {
            if (command.kind == Command::Kind::Start) {
                prepare(command.task);
            } else {
                cancel(command.task);
            }
        }
        ready.clear();
        startPending();
        int stillRunning = 0;
        curl_multi_perform(multi, &stillRunning);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg == CURLMSG_DONE) {
                complete(message->easy_handle, message->data.result);
            }
        }
        for (const auto& [easy, t] : running) {
            t->task->bytesReceived_ = static_cast<long long>(t->received.size());
            t->task->bytesExpected_ = static_cast<long long>(t->expected);
            t->task->bytesSent_ = static_cast<long long>(t->lastUp);
        }
        checkTimeouts();
        startPending();
        {
            std::lock_guard lock(mutex);
            if (!commands.empty() || stopping) {
                continue;
            }
            sleeping = true;
        }
        // Returns at once for a command (eventfd), an answer on a socket or a time-out curl has due; the
        // 20 ms bound only serves the transfers' own time-outs.
        curl_waitfd wake{wakeFd, CURL_WAIT_POLLIN, 0};
        curl_multi_poll(multi, wakeFd < 0 ? nullptr : &wake, wakeFd < 0 ? 0 : 1, running.empty() ? 1000 : 20, nullptr);
        if (wake.revents != 0) {
            std::uint64_t count = 0;
            (void)read(wakeFd, &count, sizeof count);
        }
    }
}

void URLSessionEngine::Impl::prepare(const std::shared_ptr<URLSessionTask>& task) {
    if (task->state() != URLSessionTaskStateRunning) {
        return; // cancelled before it reached the loading thread
    }
    auto t = std::make_unique<Transfer>(task->currentRequest());
    t->task = task;
    t->session = task->session_;
    t->priority = task->priority();
    t->sequence = ++sequence;
    const URLSessionConfiguration& configuration = t->session->configuration();

    URLRequestCachePolicy policy = t->request.cachePolicy();
    if (policy == URLRequestUseProtocolCachePolicy) {
        policy = configuration.requestCachePolicy;
    }
    const auto& cache = configuration.urlCache;
    if (cache && t->request.isCacheable() && policy != URLRequestReloadIgnoringLocalCacheData) {
        CachedURLResponsePtr cached = cache->cachedResponseForRequest(t->request);
        if (cached && !http_cache::varyMatches(*cached, requestFields(configuration, t->request))) {
            cached = nullptr; // stored for a request with other values of the fields it varies on
        }
        if (cached) {
            const bool askServer =
                http_cache::parseCacheControl(t->request.valueForHTTPHeaderField("Cache-Control").value_or("")).noCache;
            if (policy == URLRequestReturnCacheDataElseLoad || policy == URLRequestReturnCacheDataDontLoad ||
                (!askServer && http_cache::isFresh(*cached, Clock::current()->wallTime()))) {
                task->finish(cached->data(), cached->response(), nullptr);
                return;
            }
            URLRequest conditional = t->request;
            if (http_cache::addValidators(conditional, *cached)) {
                t->request = std::move(conditional);
                t->revalidating = cached;
            }
        } else if (policy == URLRequestReturnCacheDataDontLoad) {
            fail(*t, NSURLErrorResourceUnavailable);
            return;
        }
    }
    t->joinSlot(slots);
    enqueue(std::move(t));
}

void URLSessionEngine::Impl::enqueue(std::unique_ptr<Transfer> t) {
    // Highest priority first, then in the order tasks were resumed (a redirection keeps its place).
    const auto at = std::upper_bound(pending.begin(), pending.end(), t, [](const auto& a, const auto& b) {
        if (a->priority != b->priority) {
            return a->priority > b->priority;
        }
        return a->sequence < b->sequence;
    });
    pending.insert(at, std::move(t));
    startNeeded = true;
}

void URLSessionEngine::Impl::startPending() {
    if (!startNeeded) {
        return;
    }
    startNeeded = false;
    for (auto it = pending.begin(); it != pending.end();) {
        if ((*it)->slotFull()) {
            ++it;
            continue;
        }
        std::unique_ptr<Transfer> owned = std::move(*it);
        it = pending.erase(it);
        if (begin(*owned)) {
            owned->markRunning();
            CURL* easy = owned->easy;
            running.emplace(easy, std::move(owned));
        }
    }
}

bool URLSessionEngine::Impl::begin(Transfer& t) {
    const URLSessionConfiguration& configuration = t.session->configuration();
    const URL& url = t.request.url();
    const std::string scheme = text::asciiLowercased(url.scheme().value_or(""));
    const auto host = url.host();
    if (scheme != "http" && scheme != "https") {
        fail(t, NSURLErrorUnsupportedURL);
        return false;
    }
    if (!host || host->empty()) {
        fail(t, NSURLErrorBadURL);
        return false;
    }
    const int port = url.port().value_or(defaultPort(scheme));
    const ConnectToRule* rule = configuration.ruleFor(*host, port);
    // Plain http only ever leaves the machine's loopback.
    if (scheme == "http" && !isLoopbackHost(rule ? rule->targetHost : *host)) {
        fail(t, NSURLErrorAppTransportSecurityRequiresSecureConnection);
        return false;
    }

    t.releaseHandle();
    t.resetAnswer();
    t.spareHandles = &spareHandles;
    if (!spareHandles.empty()) {
        t.easy = spareHandles.back();
        spareHandles.pop_back();
    } else {
        t.easy = curl_easy_init();
    }
    if (!t.easy) {
        fail(t, NSURLErrorUnknown);
        return false;
    }
    CURL* e = t.easy;
    curl_easy_setopt(e, CURLOPT_URL, url.absoluteString().c_str());
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (scheme == "http") {
        // Plain http is for the loopback only: a proxy from the environment would carry it off the machine.
        curl_easy_setopt(e, CURLOPT_PROXY, "");
    }
    if (!configuration.extraTrustedCAFile.empty()) {
        // The extra authority file plus the system folder: both are trusted, and connections made with
        // the extra authority are never reused by sessions without it (curl matches on the CA file).
        curl_easy_setopt(e, CURLOPT_CAINFO, configuration.extraTrustedCAFile.c_str());
        curl_easy_setopt(e, CURLOPT_CAPATH, systemCAPath().c_str());
        curl_easy_setopt(e, CURLOPT_CA_CACHE_TIMEOUT, 0L);
    }
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, &t);
    curl_easy_setopt(e, CURLOPT_TCP_KEEPALIVE, 1L);

    t.idleTimeout = t.request.timeoutInterval() != URLRequest::kDefaultTimeoutInterval
                        ? t.request.timeoutInterval()
                        : configuration.timeoutIntervalForRequest;
    if (t.idleTimeout <= 0) {
        t.idleTimeout = URLRequest::kDefaultTimeoutInterval;
    }
    t.resourceTimeout = configuration.timeoutIntervalForResource;
    t.maximumSize = configuration.maximumResponseSize;
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(t.idleTimeout * 1000) + 1);

    if (rule) {
        const std::string entry = *host + ":" + std::to_string(port) + ":" + rule->targetHost + ":" +
                                  std::to_string(rule->targetPort ? rule->targetPort : port);
        t.connectTo = curl_slist_append(nullptr, entry.c_str());
        curl_easy_setopt(e, CURLOPT_CONNECT_TO, t.connectTo);
    }

    const std::string& method = t.request.HTTPMethod();
    const auto& body = t.request.HTTPBody();
    if (method == "GET") {
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    } else if (method == "HEAD") {
        curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
    } else {
        t.body = body ? body->toString() : std::string();
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.body.size()));
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, t.body.data());
        curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, method.c_str());
    }

    HTTPHeaderFields fields = requestFields(configuration, t.request);
    if (t.redirections > 0 && !sameOrigin(t.task->originalRequest().url(), url)) {
        // The session's own credentials belong to the origin the task was made for; the request's own
        // (set by the redirection hook) stay.
        for (const auto name : kCredentialFields) {
            if (!t.request.valueForHTTPHeaderField(name)) {
                http_headers::set(fields, name, std::nullopt);
            }
        }
    }
    if ((method == "GET" || method == "HEAD") || t.body.empty()) {
        http_headers::set(fields, "Content-Type", http_headers::value(fields, "Content-Type"));
    } else if (!http_headers::value(fields, "Content-Type")) {
        // curl would otherwise announce a form body.
        fields["Content-Type"] = "application/octet-stream";
    }
    for (const auto& [name, value] : fields) {
        // "Name;" is curl's way of sending a field with an empty value.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        t.headers = curl_slist_append(t.headers, line.c_str());
    }
    t.headers = curl_slist_append(t.headers, "Expect:");
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);

    t.started = t.lastActivity = SteadyClock::now();
    if (curl_multi_add_handle(multi, e) != CURLM_OK) {
        fail(t, NSURLErrorUnknown);
        return false;
    }
    return true;
}

std::unique_ptr<Transfer> URLSessionEngine::Impl::detach(CURL* easy) {
    auto it = running.find(easy);
    if (it == running.end()) {
        return nullptr;
    }
    std::unique_ptr<Transfer> t = std::move(it->second);
    running.erase(it);
    curl_multi_remove_handle(multi, easy);
    if (t->markStopped()) {
        startNeeded = true;
    }
    return t;
}

void URLSessionEngine::Impl::checkTimeouts() {
    const auto now = SteadyClock::now();
    std::vector<CURL*> expired;
    for (const auto& [easy, t] : running) {
        const double idle = std::chrono::duration<double>(now - t->lastActivity).count();
        const double total = std::chrono::duration<double>(now - t->started).count();
        if (idle > t->idleTimeout || (t->resourceTimeout > 0 && total > t->resourceTimeout)) {
            expired.push_back(easy);
        }
    }
    for (CURL* easy : expired) {
        if (auto t = detach(easy)) {
            fail(*t, NSURLErrorTimedOut);
        }
    }
}

void URLSessionEngine::Impl::cancel(const std::shared_ptr<URLSessionTask>& task) {
    std::unique_ptr<Transfer> found;
    for (auto it = pending.begin(); it != pending.end(); ++it) {
        if ((*it)->task == task) {
            found = std::move(*it);
            pending.erase(it);
            startNeeded = true;
            break;
        }
    }
    if (!found) {
        for (const auto& [easy, t] : running) {
            if (t->task == task) {
                found = detach(easy);
                break;
            }
        }
    }
    // A task not found here completed already, or its start command has not run yet (prepare() then
    // sees the cancelled state); finish() ignores a second outcome either way.
    task->finish(std::nullopt, nullptr, urlError(NSURLErrorCancelled, task->currentRequest()));
}

void URLSessionEngine::Impl::complete(CURL* easy, CURLcode result) {
    long osErrno = 0;
    curl_easy_getinfo(easy, CURLINFO_OS_ERRNO, &osErrno);
    std::unique_ptr<Transfer> t = detach(easy);
    if (!t) {
        return;
    }
    if (result != CURLE_OK) {
        fail(*t, t->tooLarge ? NSURLErrorDataLengthExceedsMaximum : errorCodeFor(result, osErrno));
        return;
    }
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &t->status);
    const URLRequest& request = t->request;
    const long status = t->status;
    auto location = http_headers::value(t->responseHeaders, "Location");
    if ((status == 301 || status == 302 || status == 303 || status == 307 || status == 308) && location) {
        auto target = URL::URLWithString(*location, request.url());
        if (target) {
            if (++t->redirections > kMaximumRedirections) {
                fail(*t, NSURLErrorHTTPTooManyRedirects);
                return;
            }
            URLRequest proposed = t->task->currentRequest();
            proposed.setURL(target->absoluteURL());
            // As browsers do: credentials stay with the origin that was given them, and never follow a
            // step down from https to plain http. The session's hook may sign the follow-up afresh for a
            // host it trusts, but not a downgraded one.
            const bool fromHTTPS = schemeOf(request.url()) == "https";
            if (!sameOrigin(request.url(), proposed.url())) {
                removeCredentials(proposed);
            }
            if (status == 303 || ((status == 301 || status == 302) && proposed.HTTPMethod() == "POST")) {
                proposed.setHTTPMethod("GET");
                proposed.setHTTPBody(std::nullopt);
                proposed.setValue(std::nullopt, "Content-Type");
            }
            auto response = std::make_shared<HTTPURLResponse>(request.url(), status, "HTTP/1.1", t->responseHeaders);
            std::optional<URLRequest> next = proposed;
            if (auto hook = t->session->redirectionHandler()) {
                next = hook(t->task, response, proposed);
            }
            if (next) {
                if (t->task->state() == URLSessionTaskStateCanceling) {
                    fail(*t, NSURLErrorCancelled);
                    return;
                }
                if (fromHTTPS && schemeOf(next->url()) == "http") {
                    removeCredentials(*next);
                }
                t->task->setCurrentRequest(*next);
                t->request = *next;
                t->revalidating = nullptr;
                t->joinSlot(slots); // the new origin's limit applies
                enqueue(std::move(t));
                return;
            }
        }
    }
    deliver(std::move(t));
}

void URLSessionEngine::Impl::deliver(std::unique_ptr<Transfer> t) {
    const URLSessionConfiguration& configuration = t->session->configuration();
    std::string version = "HTTP/1.1";
    if (t->statusLine.rfind("HTTP/", 0) == 0) {
        version = t->statusLine.substr(0, t->statusLine.find(' '));
    }
    const URL& url = t->request.url();

    if (t->status == 304 && t->revalidating) {
        // Not modified: serve the stored body with the fields the server refreshed.
        const auto& stored = *t->revalidating;
        HTTPHeaderFields merged = stored.response()->allHeaderFields();
        for (const auto& [name, value] : t->responseHeaders) {
            const std::string lower = text::asciiLowercased(name);
            if (lower != "content-length" && lower != "content-encoding" && lower != "transfer-encoding") {
                http_headers::set(merged, name, value);
            }
        }
        auto response = std::make_shared<HTTPURLResponse>(stored.response()->url(), stored.response()->statusCode(),
                                                          stored.response()->HTTPVersion(), merged);
        auto refreshed =
            std::make_shared<CachedURLResponse>(response, stored.data(), stored.userInfo(), stored.storagePolicy(),
                                                Clock::current()->wallTime(), stored.varyingRequestFields());
        if (configuration.urlCache) {
            configuration.urlCache->storeCachedResponse(refreshed, t->request);
        }
        t->task->finish(stored.data(), response, nullptr);
        return;
    }

    Data data(std::move(t->received));
    const std::string encoding =
        text::asciiLowercased(trimmed(http_headers::value(t->responseHeaders, "Content-Encoding").value_or("")));
    if (!data.isEmpty() && (encoding == "gzip" || encoding == "x-gzip" || encoding == "deflate")) {
        std::optional<Data> decoded;
        if (encoding == "deflate") {
            decoded = data.decompressed(Data::Compression::Zlib);
            if (!decoded) {
                decoded = data.decompressed(Data::Compression::RawDeflate);
            }
        } else {
            decoded = data.decompressed(Data::Compression::Gzip);
        }
        if (!decoded) {
            fail(*t, NSURLErrorCannotDecodeRawData);
            return;
        }
        data = std::move(*decoded);
    }
    auto response = std::make_shared<HTTPURLResponse>(url, t->status, version, std::move(t->responseHeaders));
    t->task->setResponse(response);

    if (configuration.urlCache && http_cache::isStorable(t->request, *response)) {
        CachedURLResponsePtr proposed = std::make_shared<CachedURLResponse>(
            response, data, Value(), URLCacheStorageAllowed, Clock::current()->wallTime(),
            http_cache::varyingFields(*response, requestFields(configuration, t->request)));
        if (auto hook = t->session->willCacheResponseHandler()) {
            proposed = hook(t->task, proposed);
        }
        if (proposed) {
            configuration.urlCache->storeCachedResponse(proposed, t->task->originalRequest());
        }
    }
    t->task->finish(std::move(data), response, nullptr);
}

} // namespace ns
