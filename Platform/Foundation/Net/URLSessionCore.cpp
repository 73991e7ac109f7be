#include "Foundation/Net/URLSessionCore.h"

#include "Foundation/Dispatch/DispatchQueue.h"

namespace ns {

URLSessionCore::URLSessionCore(URLSessionConfiguration configuration, std::shared_ptr<DispatchQueue> delegateQueue)
    : configuration_(std::move(configuration)), delegateQueue_(std::move(delegateQueue)) {}

void URLSessionCore::setRedirectionHandler(URLSession::RedirectionHandler handler) {
    std::lock_guard lock(mutex_);
    redirectionHandler_ = std::move(handler);
}

void URLSessionCore::setWillCacheResponseHandler(URLSession::WillCacheResponseHandler handler) {
    std::lock_guard lock(mutex_);
    willCacheResponseHandler_ = std::move(handler);
}

URLSession::RedirectionHandler URLSessionCore::redirectionHandler() const {
    std::lock_guard lock(mutex_);
    return redirectionHandler_;
}

URLSession::WillCacheResponseHandler URLSessionCore::willCacheResponseHandler() const {
    std::lock_guard lock(mutex_);
    return willCacheResponseHandler_;
}

std::shared_ptr<URLSessionTask> URLSessionCore::makeTask(const URLRequest& request,
                                                         URLSessionTask::Completion completion) {
    std::shared_ptr<URLSessionTask> task(new URLSessionTask(shared_from_this(), request, std::move(completion)));
    std::lock_guard lock(mutex_);
    tasks_[task->taskIdentifier()] = task;
    return task;
}

void URLSessionCore::taskDidFinish(std::uint64_t identifier) {
    std::lock_guard lock(mutex_);
    tasks_.erase(identifier);
}

std::vector<std::shared_ptr<URLSessionTask>> URLSessionCore::liveTasks() const {
    std::vector<std::shared_ptr<URLSessionTask>> out;
    std::lock_guard lock(mutex_);
    for (const auto& [id, weak] : tasks_) {
        if (auto task = weak.lock()) {
            out.push_back(std::move(task));
        }
    }
    return out;
}

void URLSessionCore::invalidate(bool cancelTasks) {
    invalidated_ = true;
    if (cancelTasks) {
        for (const auto& task : liveTasks()) {
            task->cancel();
        }
    }
}

} // namespace ns
