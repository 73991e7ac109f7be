#include "UIKit/Controls/BatchRecorder.h"

#include "UIKit/Core/View.h"

namespace ui {
namespace {

constexpr double kBatchAnimationDuration = 0.3;

} // namespace

void BatchRecorder::perform(const std::function<void()>& updates, const std::function<void(const BatchUpdate&)>& apply,
                            std::function<void(bool)> completion) {
    begin();
    if (updates) {
        updates();
    }
    if (const auto batch = end()) {
        apply(*batch);
    }
    if (completion) {
        View::animateWithDuration(
            kBatchAnimationDuration, [] {}, std::move(completion));
    }
}

} // namespace ui
