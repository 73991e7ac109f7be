#pragma once
// Registry of the process's shared state (shared instances, stores, registered builders and observers,
// installed clocks, pinned locale). Each owner enlists one reset function when its state is first made;
// the test main resets everything between tests, so no test sees what another left behind.

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace ns {

class SharedState {
public:
    using ResetFunction = void (*)();

    // One per owner, with static storage and constant initialisation, so enlisting adds no start-up work.
    struct Entry {
        constexpr explicit Entry(ResetFunction fn) : reset(fn) {}
        ResetFunction reset;
        const char* name = "";
        Entry* next = nullptr;
        std::atomic<bool> enlisted{false};
    };

    // Enlists `entry` once; later calls cost one atomic load. Safe from any thread.
    static void enlist(Entry& entry, const char* name) noexcept;

    // Runs every enlisted reset, the most recently enlisted first (higher layers before the state they
    // use); returns how many ran. An entry enlisted while this runs is new state and is left alone.
    static std::size_t resetAll();

    // Names of the enlisted owners, most recent first.
    [[nodiscard]] static std::vector<std::string> names();
};

// Enlists `Reset` under `name` the first time it is called: put it where the state is first made.
template <SharedState::ResetFunction Reset> void enlistSharedState(const char* name) noexcept {
    static constinit SharedState::Entry entry{Reset};
    SharedState::enlist(entry, name);
}

namespace detail {
template <class Tag> std::optional<std::once_flag>& onceFlag() {
    static std::optional<std::once_flag> flag{std::in_place};
    return flag;
}
template <class Tag> void rearmOnce() {
    onceFlag<Tag>().emplace();
}
} // namespace detail

// Runs `fn` once, and once again after each reset of the shared state: a library's hooks register builders,
// archive classes and observers that the reset drops. `Tag` is any type of the caller's own. The rearming
// runs only between tests, when no call is under way.
template <class Tag, class F> void callOncePerReset(const char* name, F&& fn) {
    enlistSharedState<&detail::rearmOnce<Tag>>(name);
    std::call_once(*detail::onceFlag<Tag>(), std::forward<F>(fn));
}

// The storage of a lazily made shared instance that can be dropped (the next get() makes a new one).
template <class T> class SharedSlot {
public:
    template <class Make> std::shared_ptr<T> get(Make&& make) {
        std::lock_guard lock(mutex_);
        if (!value_) {
            value_ = make();
        }
        return value_;
    }
    void set(std::shared_ptr<T> value) {
        std::lock_guard lock(mutex_);
        value_.swap(value);
    }
    void reset() {
        std::shared_ptr<T> old; // destroyed after the lock is released: its destructor may call back in
        std::lock_guard lock(mutex_);
        old = std::move(value_);
    }

private:
    std::mutex mutex_;
    std::shared_ptr<T> value_;
};

} // namespace ns
