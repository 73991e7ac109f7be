#pragma once
// Runs work on the main run loop. instance() runs it inline when the caller is already on the main
// thread (a replaying stream then delivers during subscribe); asyncInstance() always posts a new task.

#include "Rx/Scheduler.h"

#include <memory>

namespace rx {

class MainScheduler final : public Scheduler {
public:
    explicit MainScheduler(bool inlineOnMainThread) : inline_(inlineOnMainThread) {}

    [[nodiscard]] static std::shared_ptr<MainScheduler> instance();
    [[nodiscard]] static std::shared_ptr<MainScheduler> asyncInstance();

    Disposable schedule(Action action) override;
    Disposable scheduleAfter(double seconds, Action action) override;

    [[nodiscard]] bool runsInlineOnMainThread() const { return inline_; }

private:
    bool inline_;
};

} // namespace rx
