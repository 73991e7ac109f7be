#include "HTTP/ActivityLogger.h"

#include "Foundation/Core/NeverDestroyed.h"
#include "HTTP/SessionManager.h"
#include "HTTP/TaskResponseObject.h"

#include "Foundation/Core/Format.h"
#include "Foundation/Core/SharedState.h"
#include "Foundation/Dispatch/DispatchQueue.h"
#include "Foundation/IO/NotificationCenter.h"
#include "Foundation/Net/URLSessionTask.h"

#include <cstdio>

namespace http {

namespace {
ns::SharedSlot<ActivityLogger>& sharedSlot() {
    // Never destroyed: the line queue may still be running its sink while exit() tears down the statics.
    static ns::NeverDestroyed<ns::SharedSlot<ActivityLogger>> slot;
    return *slot;
}
} // namespace

std::shared_ptr<ActivityLogger> ActivityLogger::sharedLogger() {
    ns::enlistSharedState<&ActivityLogger::resetSharedInstanceForTesting>("http::ActivityLogger");
    return sharedSlot().get([] { return std::make_shared<ActivityLogger>(); });
}

void ActivityLogger::resetSharedInstanceForTesting() {
    sharedSlot().reset();
}

ActivityLogger::ActivityLogger() : lines_(ns::DispatchQueue::create("http.activity-log")) {}

ActivityLogger::~ActivityLogger() = default;

void ActivityLogger::startLogging() {
    std::lock_guard lock(mutex_);
    if (startToken_) {
        return;
    }
    auto center = ns::NotificationCenter::defaultCenter();
    std::weak_ptr<ActivityLogger> weak = selfAs<ActivityLogger>();
    startToken_ = center->addObserverForName(ns::URLSessionTaskDidResumeNotification, nullptr, nullptr,
                                             [weak](const ns::Notification& n) {
                                                 if (auto self = weak.lock()) {
                                                     self->taskDidStart(n);
                                                 }
                                             });
    finishToken_ = center->addObserverForName(ns::URLSessionTaskDidCompleteNotification, nullptr, nullptr,
                                              [weak](const ns::Notification& n) {
                                                  if (auto self = weak.lock()) {
                                                      self->taskDidFinish(n);
                                                  }
                                              });
}

void ActivityLogger::stopLogging() {
    std::optional<ns::ObserverToken> start;
    std::optional<ns::ObserverToken> finish;
    {
        std::lock_guard lock(mutex_);
        start = std::move(startToken_);
        finish = std::move(finishToken_);
        startToken_.reset();
        finishToken_.reset();
        started_.clear();
    }
}

bool ActivityLogger::isLogging() const {
    std::lock_guard lock(mutex_);
    return startToken_.has_value();
}

ActivityLogger::Level ActivityLogger::level() const {
    std::lock_guard lock(mutex_);
    return level_;
}

void ActivityLogger::setLevel(Level level) {
    std::lock_guard lock(mutex_);
    level_ = level;
}

void ActivityLogger::setSink(Sink sink) {
    std::lock_guard lock(mutex_);
    sink_ = std::move(sink);
}

void ActivityLogger::waitUntilWritten() {
    lines_->sync([] {});
}

void ActivityLogger::write(LineKind kind, std::string line) {
    std::lock_guard lock(mutex_);
    // A notification already being delivered when logging stopped writes nothing.
    const bool wanted =
        startToken_ && (level_ == Level::Debug || level_ == Level::Info ||
                        ((level_ == Level::Warn || level_ == Level::Error) && kind == LineKind::Failure));
    if (!wanted) {
        return;
    }
    // Queued under the lock, so lines keep the order of their events and none follows stopLogging. Sinks may
    // write files: that happens off the thread that starts or completes the task.
    lines_->async([sink = sink_, kind, line = std::move(line)] {
        if (sink) {
            sink(kind, line);
        } else {
            std::fprintf(stderr, "%s\n", line.c_str());
        }
    });
}

void ActivityLogger::taskDidStart(const ns::Notification& notification) {
    auto task = notification.objectAs<ns::URLSessionTask>();
    if (!task) {
        return;
    }
    {
        std::lock_guard lock(mutex_);
        started_[task->taskIdentifier()] = std::chrono::steady_clock::now();
    }
    const ns::URLRequest request = task->originalRequest();
    write(LineKind::Request,
          ns::format("%@ '%@'", request.HTTPMethod(), ns::redactedURLString(request.url().absoluteString())));
}

void ActivityLogger::taskDidFinish(const ns::Notification& notification) {
    auto task = notification.objectAs<ns::URLSessionTask>();
    if (!task) {
        return;
    }
    double elapsed = 0;
    {
        std::lock_guard lock(mutex_);
        if (auto it = started_.find(task->taskIdentifier()); it != started_.end()) {
            elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - it->second).count();
            started_.erase(it);
        }
    }
    const ns::URLRequest request = task->originalRequest();
    // Query values may carry tokens: the log shows their names only.
    const std::string url = ns::redactedURLString(request.url().absoluteString());
    const auto response = task->response();
    const long status = response ? response->statusCode() : 0;
    ns::ErrorPtr error = task->error();
    if (!error) {
        error = std::dynamic_pointer_cast<const ns::Error>(task->associatedObject(kTaskSerializationErrorKey));
    }
    if (error) {
        std::string decoded = "(null)";
        if (auto object =
                std::dynamic_pointer_cast<TaskResponseObject>(task->associatedObject(kTaskResponseObjectKey))) {
            decoded = object->responseObject().description();
        }
        write(LineKind::Failure, ns::format("[Error] %@ '%@' (%ld) [%.04f s]: %@ \nResponse: %@", request.HTTPMethod(),
                                            url, status, elapsed, error->description(), decoded));
    } else {
        write(LineKind::Response, ns::format("%ld '%@' [%.04f s]", status, url, elapsed));
    }
}

} // namespace http
