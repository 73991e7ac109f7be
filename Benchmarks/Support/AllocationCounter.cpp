#include "AllocationCounter.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace {

// Counting is on only while a measured piece of work runs, so that timed loops pay nothing for it. Blocks
// freed during the window that were allocated before it count as released too; the measured work frees
// nothing it did not allocate (the parser buffers it keeps are already allocated by the warm-up).
std::atomic<bool> counting{false};
std::atomic<long long> held{0};
std::atomic<long long> peak{0};

void* allocate(std::size_t size, std::size_t alignment) {
    void* p = alignment > alignof(std::max_align_t)
                  ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                  : std::malloc(size == 0 ? 1 : size);
    if (!p) {
        throw std::bad_alloc();
    }
    if (!counting.load(std::memory_order_relaxed)) {
        return p;
    }
    // The usable size, so that what is counted on allocation is exactly what is subtracted on release.
    const auto usable = static_cast<long long>(malloc_usable_size(p));
    const long long now = held.fetch_add(usable, std::memory_order_relaxed) + usable;
    long long seen = peak.load(std::memory_order_relaxed);
    while (now > seen && !peak.compare_exchange_weak(seen, now, std::memory_order_relaxed)) {
    }
    return p;
}

void release(void* p) {
    if (p) {
        if (counting.load(std::memory_order_relaxed)) {
            held.fetch_sub(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed);
        }
        std::free(p);
    }
}

} // namespace

namespace vlbench {

void startCounting() {
    held.store(0, std::memory_order_relaxed);
    peak.store(0, std::memory_order_relaxed);
    counting.store(true, std::memory_order_seq_cst);
}

std::size_t stopCounting() {
    counting.store(false, std::memory_order_seq_cst);
    return static_cast<std::size_t>(std::max(0LL, peak.load(std::memory_order_relaxed)));
}

} // namespace vlbench

void* operator new(std::size_t size) {
    return allocate(size, 0);
}
void* operator new[](std::size_t size) {
    return allocate(size, 0);
}
void* operator new(std::size_t size, std::align_val_t a) {
    return allocate(size, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t size, std::align_val_t a) {
    return allocate(size, static_cast<std::size_t>(a));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocate(size, 0);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocate(size, 0);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* p) noexcept {
    release(p);
}
void operator delete[](void* p) noexcept {
    release(p);
}
void operator delete(void* p, std::size_t) noexcept {
    release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    release(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    release(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    release(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    release(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    release(p);
}
