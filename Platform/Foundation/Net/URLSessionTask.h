#pragma once
// One load of a URL session: made suspended, started by resume(), ended by its answer, an error or
// cancel(). Its completion runs once, on the session's delegate queue.

#include "Foundation/Core/Error.h"
#include "Foundation/Core/Object.h"
#include "Foundation/IO/Data.h"
#include "Foundation/Net/HTTPURLResponse.h"
#include "Foundation/Net/URLRequest.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace ns {

enum URLSessionTaskState : long {
    URLSessionTaskStateRunning = 0,
    URLSessionTaskStateSuspended = 1,
    URLSessionTaskStateCanceling = 2,
    URLSessionTaskStateCompleted = 3,
};

// Posted on the default centre with the task as object: when a task is resumed (on the resuming thread),
// and after its completion handler ran (on the delegate queue).
inline const std::string URLSessionTaskDidResumeNotification = "URLSessionTaskDidResumeNotification";
inline const std::string URLSessionTaskDidCompleteNotification = "URLSessionTaskDidCompleteNotification";

class URLSessionCore;

class URLSessionTask : public Object {
public:
    // Data is absent when the load failed without an answer; an HTTP error status still comes with its body
    // and no error.
    using Completion =
        std::function<void(const std::optional<Data>& data, const HTTPURLResponsePtr& response, const ErrorPtr& error)>;

    ~URLSessionTask() override;

    [[nodiscard]] std::uint64_t taskIdentifier() const { return identifier_; }
    [[nodiscard]] const URLRequest& originalRequest() const { return originalRequest_; }
    // The request being loaded now (after redirections).
    [[nodiscard]] URLRequest currentRequest() const;
    // The answer, once its header arrived (nullptr before, or when there was none).
    [[nodiscard]] HTTPURLResponsePtr response() const;
    [[nodiscard]] ErrorPtr error() const;
    [[nodiscard]] URLSessionTaskState state() const;

    // 0...1; higher priorities start first when a host's connections are all busy.
    [[nodiscard]] float priority() const;
    void setPriority(float priority);

    [[nodiscard]] std::string taskDescription() const;
    void setTaskDescription(std::string_view description);

    [[nodiscard]] long long countOfBytesReceived() const { return bytesReceived_.load(); }
    [[nodiscard]] long long countOfBytesExpectedToReceive() const { return bytesExpected_.load(); }
    [[nodiscard]] long long countOfBytesSent() const { return bytesSent_.load(); }

    // Starts a suspended task (a started one goes on); nothing for a cancelled or completed task.
    void resume();
    // Holds a task that has not started yet; a running one keeps running.
    void suspend();
    // Ends the task with NSURLErrorCancelled unless it already completed. Safe from any thread, and more
    // than once.
    void cancel();

    // Objects tied to the task for its lifetime (the request that started it, for instance).
    [[nodiscard]] std::shared_ptr<Object> associatedObject(std::string_view key) const;
    void setAssociatedObject(std::string_view key, std::shared_ptr<Object> object);

    [[nodiscard]] std::string className() const override { return "NSURLSessionDataTask"; }
    [[nodiscard]] std::string description() const override;

private:
    friend class URLSessionCore;
    friend class URLSessionEngine;
    URLSessionTask(std::shared_ptr<URLSessionCore> session, URLRequest request, Completion completion);

    // Ends the task: stores the outcome, marks it completed and hands the completion to the delegate queue.
    // Only the first call counts.
    void finish(std::optional<Data> data, HTTPURLResponsePtr response, ErrorPtr error);
    void setCurrentRequest(URLRequest request);
    void setResponse(HTTPURLResponsePtr response);

    const std::uint64_t identifier_;
    const std::shared_ptr<URLSessionCore> session_;
    const URLRequest originalRequest_;
    mutable std::mutex mutex_;
    URLRequest currentRequest_;
    HTTPURLResponsePtr response_;
    ErrorPtr error_;
    URLSessionTaskState state_ = URLSessionTaskStateSuspended;
    bool started_ = false;
    bool finished_ = false;
    float priority_;
    std::string description_;
    Completion completion_;
    std::map<std::string, std::shared_ptr<Object>, std::less<>> associated_;
    std::atomic<long long> bytesReceived_{0};
    std::atomic<long long> bytesExpected_{-1};
    std::atomic<long long> bytesSent_{0};
};

using URLSessionDataTask = URLSessionTask;

} // namespace ns
