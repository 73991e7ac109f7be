#include "Foundation/Net/URLSessionTask.h"

#include "Foundation/Dispatch/DispatchQueue.h"
#include "Foundation/IO/NotificationCenter.h"
#include "Foundation/Net/URLSessionCore.h"
#include "Foundation/Net/URLSessionEngine.h"

#include <algorithm>

namespace ns {

namespace {
std::atomic<std::uint64_t> nextIdentifier{1};
}

URLSessionTask::URLSessionTask(std::shared_ptr<URLSessionCore> session, URLRequest request, Completion completion)
    : identifier_(nextIdentifier++), session_(std::move(session)), originalRequest_(request),
      currentRequest_(std::move(request)), priority_(originalRequest_.priority()), completion_(std::move(completion)) {}

URLSessionTask::~URLSessionTask() = default;

URLRequest URLSessionTask::currentRequest() const {
    std::lock_guard lock(mutex_);
    return currentRequest_;
}

HTTPURLResponsePtr URLSessionTask::response() const {
    std::lock_guard lock(mutex_);
    return response_;
}

ErrorPtr URLSessionTask::error() const {
    std::lock_guard lock(mutex_);
    return error_;
}

URLSessionTaskState URLSessionTask::state() const {
    std::lock_guard lock(mutex_);
    return state_;
}

float URLSessionTask::priority() const {
    std::lock_guard lock(mutex_);
    return priority_;
}

void URLSessionTask::setPriority(float priority) {
    std::lock_guard lock(mutex_);
    priority_ = std::clamp(priority, 0.0f, 1.0f);
}

std::string URLSessionTask::taskDescription() const {
    std::lock_guard lock(mutex_);
    return description_;
}

void URLSessionTask::setTaskDescription(std::string_view description) {
    std::lock_guard lock(mutex_);
    description_.assign(description);
}

void URLSessionTask::resume() {
    {
        std::lock_guard lock(mutex_);
        if (state_ != URLSessionTaskStateSuspended) {
            return;
        }
        state_ = URLSessionTaskStateRunning;
        if (started_) {
            return;
        }
        started_ = true;
    }
    auto self = selfAs<URLSessionTask>();
    NotificationCenter::defaultCenter()->postNotificationName(URLSessionTaskDidResumeNotification, self);
    if (session_->isInvalidated()) {
        finish(std::nullopt, nullptr,
               Error::urlError(NSURLErrorCancelled, redactedURLString(originalRequest_.url().absoluteString())));
        return;
    }
    URLSessionEngine::shared().start(self);
}

void URLSessionTask::suspend() {
    std::lock_guard lock(mutex_);
    if (state_ == URLSessionTaskStateRunning && !started_) {
        state_ = URLSessionTaskStateSuspended;
    }
}

void URLSessionTask::cancel() {
    bool started = false;
    {
        std::lock_guard lock(mutex_);
        if (state_ == URLSessionTaskStateCompleted || state_ == URLSessionTaskStateCanceling) {
            return;
        }
        state_ = URLSessionTaskStateCanceling;
        started = started_;
    }
    auto self = selfAs<URLSessionTask>();
    if (started) {
        URLSessionEngine::shared().cancel(self);
    } else {
        finish(std::nullopt, nullptr,
               Error::urlError(NSURLErrorCancelled, redactedURLString(originalRequest_.url().absoluteString())));
    }
}

std::shared_ptr<Object> URLSessionTask::associatedObject(std::string_view key) const {
    std::lock_guard lock(mutex_);
    auto it = associated_.find(key);
    return it == associated_.end() ? nullptr : it->second;
}

void URLSessionTask::setAssociatedObject(std::string_view key, std::shared_ptr<Object> object) {
    std::lock_guard lock(mutex_);
    if (object) {
        associated_[std::string(key)] = std::move(object);
    } else if (auto it = associated_.find(key); it != associated_.end()) {
        associated_.erase(it);
    }
}

std::string URLSessionTask::description() const {
    return "<NSURLSessionDataTask: " + std::to_string(identifier_) + " " + originalRequest_.HTTPMethod() + " " +
           redactedURLString(originalRequest_.url().absoluteString()) + ">";
}

void URLSessionTask::setCurrentRequest(URLRequest request) {
    std::lock_guard lock(mutex_);
    currentRequest_ = std::move(request);
}

void URLSessionTask::setResponse(HTTPURLResponsePtr response) {
    std::lock_guard lock(mutex_);
    response_ = std::move(response);
}

void URLSessionTask::finish(std::optional<Data> data, HTTPURLResponsePtr response, ErrorPtr error) {
    Completion completion;
    {
        std::lock_guard lock(mutex_);
        if (finished_) {
            return;
        }
        finished_ = true;
        state_ = URLSessionTaskStateCompleted;
        if (response) {
            response_ = response;
        }
        error_ = error;
        completion = std::move(completion_);
        completion_ = nullptr;
    }
    session_->taskDidFinish(identifier_);
    auto self = selfAs<URLSessionTask>();
    session_->delegateQueue()->async([self, completion = std::move(completion), data = std::move(data),
                                      response = std::move(response), error = std::move(error)] {
        if (completion) {
            completion(data, response, error);
        }
        NotificationCenter::defaultCenter()->postNotificationName(URLSessionTaskDidCompleteNotification, self);
    });
}

} // namespace ns
