#pragma once
// Loads URLs over HTTP(S) on one worker thread shared by every session (libcurl multi): data tasks for any
// method, a redirection hook, the HTTP cache with a hook before storing, TLS always verified, plain http
// to loopback only. Completions and notifications arrive on the session's delegate queue.

#include "Foundation/Core/Object.h"
#include "Foundation/Net/CachedURLResponse.h"
#include "Foundation/Net/URLSessionConfiguration.h"
#include "Foundation/Net/URLSessionTask.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace ns {

class DispatchQueue;
class URLSessionCore;

class URLSession : public Object {
public:
    // Return the request to follow, or nullopt to stop and complete with the redirection answer. Runs on
    // the loading thread; keep it short.
    using RedirectionHandler = std::function<std::optional<URLRequest>(
        const std::shared_ptr<URLSessionTask>& task, const HTTPURLResponsePtr& response, const URLRequest& proposed)>;
    // Return the answer to store (changed or not), or nullptr to store nothing. Runs on the loading thread.
    using WillCacheResponseHandler = std::function<CachedURLResponsePtr(const std::shared_ptr<URLSessionTask>& task,
                                                                        const CachedURLResponsePtr& proposed)>;

    // Default configuration; completions on a serial queue of its own.
    [[nodiscard]] static std::shared_ptr<URLSession> sharedSession();
    // nullptr delegate queue: a new serial queue.
    [[nodiscard]] static std::shared_ptr<URLSession>
    sessionWithConfiguration(URLSessionConfiguration configuration,
                             std::shared_ptr<DispatchQueue> delegateQueue = nullptr);

    ~URLSession() override;

    [[nodiscard]] const URLSessionConfiguration& configuration() const;
    [[nodiscard]] std::shared_ptr<DispatchQueue> delegateQueue() const;

    // A suspended task; call resume() to start it.
    [[nodiscard]] std::shared_ptr<URLSessionDataTask> dataTaskWithRequest(const URLRequest& request,
                                                                          URLSessionTask::Completion completion);
    [[nodiscard]] std::shared_ptr<URLSessionDataTask> dataTaskWithURL(const URL& url,
                                                                      URLSessionTask::Completion completion);

    void setRedirectionHandler(RedirectionHandler handler);
    void setWillCacheResponseHandler(WillCacheResponseHandler handler);

    // Tasks not completed yet.
    [[nodiscard]] std::vector<std::shared_ptr<URLSessionTask>> allTasks() const;
    // Cancels every task; new tasks fail at once with NSURLErrorCancelled.
    void invalidateAndCancel();
    // Lets running tasks finish; new tasks fail at once with NSURLErrorCancelled.
    void finishTasksAndInvalidate();

    // Loads and waits on the calling thread; the completion goes through a global queue, so any thread may
    // wait (for plain loads of whole contents).
    struct SynchronousResult {
        std::optional<Data> data;
        HTTPURLResponsePtr response;
        ErrorPtr error;
    };
    [[nodiscard]] SynchronousResult sendSynchronousRequest(const URLRequest& request);

    [[nodiscard]] std::string className() const override { return "NSURLSession"; }

private:
    explicit URLSession(std::shared_ptr<URLSessionCore> core);
    std::shared_ptr<URLSessionCore> core_;
};

} // namespace ns
