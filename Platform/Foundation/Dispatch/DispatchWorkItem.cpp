#include "Foundation/Dispatch/DispatchWorkItem.h"

namespace ns {

DispatchWorkItem::DispatchWorkItem(std::function<void()> block) : block_(std::move(block)) {}

void DispatchWorkItem::perform() {
    if (!cancelled_.load() && block_) {
        block_();
    }
}

void DispatchWorkItem::cancel() {
    cancelled_.store(true);
}

} // namespace ns
