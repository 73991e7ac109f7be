#include "Foundation/Dispatch/DelayedPerform.h"

#include <cstdint>
#include <mutex>
#include <new>
#include <optional>
#include <unordered_map>
#include <vector>

namespace ns {

namespace {

struct Request {
    const void* target;
    std::weak_ptr<const void> targetAlive;
    std::string name;
    std::shared_ptr<const Object> argument;
    RunLoop::TimerId timerId;
    std::function<void()> action;
};

struct Registry {
    std::mutex mutex;
    std::unordered_map<std::uint64_t, Request> requests;
    std::uint64_t nextId = 1;
};

// Never destroyed: performs may be cancelled from destructors of objects that outlive static destruction.
Registry& registry() {
    alignas(Registry) static unsigned char storage[sizeof(Registry)];
    static Registry* shared = ::new (storage) Registry();
    return *shared;
}

void fire(std::uint64_t id) {
    std::optional<Request> request;
    {
        Registry& r = registry();
        std::lock_guard lock(r.mutex);
        const auto found = r.requests.find(id);
        if (found == r.requests.end()) {
            return;
        }
        request = std::move(found->second);
        r.requests.erase(found);
    }
    if (request->targetAlive.expired()) {
        return;
    }
    request->action();
}

bool sameArgument(const Object* a, const Object* b) {
    if (a == nullptr || b == nullptr) {
        return a == b;
    }
    return a->isEqual(b);
}

template <class Match> void cancelMatching(Match match) {
    std::vector<Request> removed; // destroyed unlocked: their actions' captures may cancel again
    {
        Registry& r = registry();
        std::lock_guard lock(r.mutex);
        for (auto it = r.requests.begin(); it != r.requests.end();) {
            if (match(it->second)) {
                RunLoop::main().cancel(it->second.timerId);
                removed.push_back(std::move(it->second));
                it = r.requests.erase(it);
            } else {
                ++it;
            }
        }
    }
}

} // namespace

void DelayedPerform::perform(const std::shared_ptr<const void>& target, std::string_view name, double delaySeconds,
                             std::function<void()> action, std::shared_ptr<const Object> argument) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    const std::uint64_t id = r.nextId++;
    const RunLoop::TimerId timerId = RunLoop::main().scheduleAfter(delaySeconds, [id] { fire(id); });
    r.requests.emplace(
        id, Request{target.get(), target, std::string(name), std::move(argument), timerId, std::move(action)});
}

void DelayedPerform::cancelPreviousPerformRequests(const void* target) {
    cancelMatching([target](const Request& request) { return request.target == target; });
}

void DelayedPerform::cancelPreviousPerformRequests(const void* target, std::string_view name, const Object* argument) {
    cancelMatching([&](const Request& request) {
        return request.target == target && request.name == name && sameArgument(request.argument.get(), argument);
    });
}

std::size_t DelayedPerform::pendingCount() {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    return r.requests.size();
}

std::size_t DelayedPerform::pendingCount(const void* target) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    std::size_t count = 0;
    for (const auto& [id, request] : r.requests) {
        count += request.target == target ? 1 : 0;
    }
    return count;
}

} // namespace ns
