#include "Foundation/Dispatch/RunLoop.h"

#include "Foundation/Core/Assert.h"
#include "Foundation/Core/SharedState.h"

#include <algorithm>
#include <new>

namespace ns {

namespace {

// Dynamic initialisation runs on the process's main thread before main() starts.
const std::thread::id gMainThreadId = std::this_thread::get_id();

// A loop that keeps finding work is cut off after this many turns instead of hanging the caller.
constexpr std::size_t kMaxPendingTurns = 100000;

// Longest single wait for new work; the predicate of runUntil may turn true without anything being posted.
constexpr auto kPollInterval = std::chrono::milliseconds(2);

} // namespace

RunLoop::RunLoop() = default;

static void removeAllOfMainLoop() {
    RunLoop::main().removeAllForTesting();
}

RunLoop& RunLoop::main() {
    // Work a test left queued must not run in the next one.
    enlistSharedState<&removeAllOfMainLoop>("ns::RunLoop::main");
    // Never destroyed: worker threads may post to it while statics are torn down.
    alignas(RunLoop) static unsigned char storage[sizeof(RunLoop)];
    static RunLoop* loop = ::new (storage) RunLoop();
    return *loop;
}

bool RunLoop::isMainThread() {
    return std::this_thread::get_id() == gMainThreadId;
}

void RunLoop::assertMainThread(const char* what) const {
    VL_ASSERT(isMainThread(), "RunLoop::%s must be called on the main thread", what);
}

void RunLoop::perform(Task task) {
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
        ++wakeCount_;
    }
    wakeUp_.notify_all();
}

RunLoop::TimerId RunLoop::schedule(Clock::TimePoint due, Task task) {
    TimerId id = 0;
    {
        std::lock_guard lock(mutex_);
        id = nextTimerId_++;
        timers_.emplace(std::make_pair(due, id), std::move(task));
        timerDues_.emplace(id, due);
        ++wakeCount_;
    }
    wakeUp_.notify_all();
    return id;
}

RunLoop::TimerId RunLoop::scheduleAfter(double delaySeconds, Task task) {
    const Clock::TimePoint now = Clock::current()->now();
    return schedule(delaySeconds > 0 ? now + Clock::duration(delaySeconds) : now, std::move(task));
}

bool RunLoop::cancel(TimerId id) {
    Task dropped; // destroyed after the lock is released: its captures may post or cancel in their destructors
    std::lock_guard lock(mutex_);
    const auto due = timerDues_.find(id);
    if (due == timerDues_.end()) {
        return false;
    }
    const auto timer = timers_.find(std::make_pair(due->second, id));
    dropped = std::move(timer->second);
    timers_.erase(timer);
    timerDues_.erase(due);
    return true;
}

void RunLoop::wake() {
    {
        std::lock_guard lock(mutex_);
        ++wakeCount_;
    }
    wakeUp_.notify_all();
}

std::size_t RunLoop::runQueuedTasks() {
    std::size_t count = 0;
    {
        std::lock_guard lock(mutex_);
        count = tasks_.size();
    }
    // Only the tasks queued when the turn began: what they post runs on the next turn.
    std::size_t ran = 0;
    for (; ran < count; ++ran) {
        Task task;
        {
            std::lock_guard lock(mutex_);
            if (tasks_.empty()) {
                break; // removed by removeAllForTesting
            }
            task = std::move(tasks_.front());
            tasks_.pop_front();
        }
        task();
    }
    return ran;
}

std::optional<RunLoop::Task> RunLoop::popDueTimer(Clock::TimePoint now, std::uint64_t sequenceLimit) {
    std::lock_guard lock(mutex_);
    if (timers_.empty()) {
        return std::nullopt;
    }
    const auto first = timers_.begin();
    if (first->first.first > now || first->first.second >= sequenceLimit) {
        return std::nullopt;
    }
    Task task = std::move(first->second);
    timerDues_.erase(first->first.second);
    timers_.erase(first);
    return task;
}

std::size_t RunLoop::fireDueTimers(Clock::TimePoint now) {
    TimerId limit = 0;
    {
        std::lock_guard lock(mutex_);
        limit = nextTimerId_;
    }
    // Timers scheduled by the ones firing now wait for the next turn, so a zero delay cannot spin here.
    std::size_t fired = 0;
    while (auto task = popDueTimer(now, limit)) {
        (*task)();
        ++fired;
    }
    return fired;
}

void RunLoop::waitForWork(std::chrono::steady_clock::time_point realDeadline) {
    const auto clock = Clock::current();
    std::unique_lock lock(mutex_);
    if (!tasks_.empty() || stopRequested_) {
        return;
    }
    auto until = realDeadline;
    if (!timers_.empty()) {
        const auto clockNow = clock->now();
        const auto due = timers_.begin()->first.first;
        if (due <= clockNow) {
            return;
        }
        if (!clock->isManual()) {
            until = std::min(until, std::chrono::steady_clock::now() + (due - clockNow));
        }
    }
    const std::uint64_t seen = wakeCount_;
    wakeUp_.wait_until(lock, until, [&] { return wakeCount_ != seen; });
}

bool RunLoop::runOnce(double timeoutSeconds) {
    assertMainThread("runOnce");
    std::size_t ran = runQueuedTasks() + fireDueTimers(Clock::current()->now());
    if (ran > 0 || timeoutSeconds <= 0) {
        return ran > 0;
    }
    waitForWork(std::chrono::steady_clock::now() + Clock::duration(timeoutSeconds));
    ran = runQueuedTasks() + fireDueTimers(Clock::current()->now());
    return ran > 0;
}

void RunLoop::run() {
    assertMainThread("run");
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            if (stopRequested_) {
                stopRequested_ = false;
                return;
            }
        }
        runOnce(3600);
    }
}

void RunLoop::stop() {
    {
        std::lock_guard lock(mutex_);
        stopRequested_ = true;
        ++wakeCount_;
    }
    wakeUp_.notify_all();
}

bool RunLoop::runUntil(const std::function<bool()>& predicate, double timeoutSeconds) {
    assertMainThread("runUntil");
    const auto deadline = std::chrono::steady_clock::now() + Clock::duration(std::max(0.0, timeoutSeconds));
    for (;;) {
        if (predicate()) {
            return true;
        }
        const std::size_t ran = runQueuedTasks() + fireDueTimers(Clock::current()->now());
        if (ran > 0) {
            continue;
        }
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) {
            return predicate();
        }
        waitForWork(std::min(deadline, now + kPollInterval));
    }
}

std::size_t RunLoop::runPending() {
    assertMainThread("runPending");
    std::size_t total = 0;
    for (std::size_t turn = 0; turn < kMaxPendingTurns; ++turn) {
        const std::size_t ran = runQueuedTasks() + fireDueTimers(Clock::current()->now());
        if (ran == 0) {
            break;
        }
        total += ran;
    }
    return total;
}

void RunLoop::advanceTo(Clock::TimePoint target, const std::function<void(Clock::TimePoint)>& moveClock) {
    assertMainThread("advanceTo");
    for (;;) {
        runPending();
        std::optional<Clock::TimePoint> next;
        {
            std::lock_guard lock(mutex_);
            if (!timers_.empty() && timers_.begin()->first.first <= target) {
                next = timers_.begin()->first.first;
            }
        }
        if (!next) {
            break;
        }
        moveClock(*next);
        // A timer due at a time the clock had already passed fires at the current time.
        fireDueTimers(std::max(*next, Clock::current()->now()));
    }
    moveClock(target);
    runPending();
}

std::size_t RunLoop::pendingTaskCount() const {
    std::lock_guard lock(mutex_);
    return tasks_.size();
}

std::size_t RunLoop::pendingTimerCount() const {
    std::lock_guard lock(mutex_);
    return timers_.size();
}

std::optional<Clock::TimePoint> RunLoop::nextTimerDue() const {
    std::lock_guard lock(mutex_);
    if (timers_.empty()) {
        return std::nullopt;
    }
    return timers_.begin()->first.first;
}

void RunLoop::removeAllForTesting() {
    std::deque<Task> tasks;
    std::map<std::pair<Clock::TimePoint, TimerId>, Task> timers;
    {
        std::lock_guard lock(mutex_);
        tasks.swap(tasks_);
        timers.swap(timers_);
        timerDues_.clear();
        stopRequested_ = false;
    }
}

} // namespace ns
