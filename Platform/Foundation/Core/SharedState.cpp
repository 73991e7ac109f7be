#include "Foundation/Core/SharedState.h"

namespace ns {

namespace {
// A lock-free list: entries are only ever pushed at the head, never removed.
constinit std::atomic<SharedState::Entry*> head{nullptr};
} // namespace

void SharedState::enlist(Entry& entry, const char* name) noexcept {
    if (entry.enlisted.load(std::memory_order_acquire)) {
        return;
    }
    bool expected = false;
    if (!entry.enlisted.compare_exchange_strong(expected, true, std::memory_order_acq_rel)) {
        return;
    }
    entry.name = name;
    Entry* first = head.load(std::memory_order_relaxed);
    do {
        entry.next = first;
    } while (!head.compare_exchange_weak(first, &entry, std::memory_order_release, std::memory_order_relaxed));
}

std::size_t SharedState::resetAll() {
    std::size_t count = 0;
    for (Entry* entry = head.load(std::memory_order_acquire); entry; entry = entry->next) {
        entry->reset();
        ++count;
    }
    return count;
}

std::vector<std::string> SharedState::names() {
    std::vector<std::string> out;
    for (Entry* entry = head.load(std::memory_order_acquire); entry; entry = entry->next) {
        out.emplace_back(entry->name);
    }
    return out;
}

} // namespace ns
