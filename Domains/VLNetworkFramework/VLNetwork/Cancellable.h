#pragma once
// The handle of a request sent by the newer code: one operation that stops it.

#include "Foundation/Net/URLSessionTask.h"

#include <memory>

class Cancellable {
public:
    virtual ~Cancellable() = default;
    virtual void cancel() = 0;
};

// A session task as a handle.
class CancellableTask final : public Cancellable {
public:
    explicit CancellableTask(std::shared_ptr<ns::URLSessionTask> task) : task_(std::move(task)) {}
    void cancel() override {
        if (task_) {
            task_->cancel();
        }
    }

private:
    std::shared_ptr<ns::URLSessionTask> task_;
};
