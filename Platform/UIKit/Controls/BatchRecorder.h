#pragma once
// Gathers the updates a table or collection view is sent between the outermost begin and end of a batch
// into one BatchUpdate; an update sent outside a batch is a batch of its own.

#include "UIKit/Controls/BatchUpdate.h"

#include <functional>
#include <optional>
#include <utility>

namespace ui {

class BatchRecorder {
public:
    [[nodiscard]] bool isOpen() const { return depth_ > 0; }

    // Adds `change` to the open batch, or runs it as a batch of its own through `apply`.
    void record(const std::function<void(BatchUpdate&)>& change, const std::function<void(const BatchUpdate&)>& apply) {
        if (isOpen()) {
            change(batch_);
            return;
        }
        BatchUpdate batch;
        change(batch);
        apply(batch);
    }

    // performBatchUpdates of both views: `updates` run as one batch applied through `apply`; `completion` is
    // called once the batch animation is over.
    void perform(const std::function<void()>& updates, const std::function<void(const BatchUpdate&)>& apply,
                 std::function<void(bool)> completion);

    void begin() { ++depth_; }
    // The gathered batch when the outermost batch ends, else nullopt. Only while open.
    [[nodiscard]] std::optional<BatchUpdate> end() {
        if (--depth_ > 0) {
            return std::nullopt;
        }
        return std::exchange(batch_, BatchUpdate{});
    }

    // Drops what was gathered (the view reloads everything); an open batch stays open, so that its end
    // still pairs with its begin.
    void discard() { batch_ = BatchUpdate{}; }

private:
    int depth_ = 0;
    BatchUpdate batch_;
};

} // namespace ui
