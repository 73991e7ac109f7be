#pragma once
// What a session shares with its tasks and the loading thread: configuration, delegate queue, hooks and
// the tasks not yet completed. Internal to URL loading.

#include "Foundation/Net/URLSession.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>

namespace ns {

class URLSessionCore : public std::enable_shared_from_this<URLSessionCore> {
public:
    URLSessionCore(URLSessionConfiguration configuration, std::shared_ptr<DispatchQueue> delegateQueue);

    [[nodiscard]] const URLSessionConfiguration& configuration() const { return configuration_; }
    [[nodiscard]] const std::shared_ptr<DispatchQueue>& delegateQueue() const { return delegateQueue_; }

    void setRedirectionHandler(URLSession::RedirectionHandler handler);
    void setWillCacheResponseHandler(URLSession::WillCacheResponseHandler handler);
    [[nodiscard]] URLSession::RedirectionHandler redirectionHandler() const;
    [[nodiscard]] URLSession::WillCacheResponseHandler willCacheResponseHandler() const;

    [[nodiscard]] std::shared_ptr<URLSessionTask> makeTask(const URLRequest& request,
                                                           URLSessionTask::Completion completion);
    void taskDidFinish(std::uint64_t identifier);
    [[nodiscard]] std::vector<std::shared_ptr<URLSessionTask>> liveTasks() const;

    void invalidate(bool cancelTasks);
    [[nodiscard]] bool isInvalidated() const { return invalidated_.load(); }

private:
    const URLSessionConfiguration configuration_;
    const std::shared_ptr<DispatchQueue> delegateQueue_;
    mutable std::mutex mutex_;
    URLSession::RedirectionHandler redirectionHandler_;
    URLSession::WillCacheResponseHandler willCacheResponseHandler_;
    std::map<std::uint64_t, std::weak_ptr<URLSessionTask>> tasks_;
    std::atomic<bool> invalidated_{false};
};

} // namespace ns
