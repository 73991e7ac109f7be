#include "UIKit/Controls/SectionCounts.h"

#include <algorithm>

namespace ui {

void SectionCounts::ensure(const std::function<void()>& load) {
    if (!needsReload_ || loading_) {
        return;
    }
    loading_ = true;
    needsReload_ = false;
    struct Done {
        bool& loading;
        ~Done() { loading = false; }
    } done{loading_};
    load();
}

std::vector<long> SectionCounts::query(long sections, const std::function<long(long)>& items) {
    std::vector<long> counts;
    counts.reserve(static_cast<std::size_t>(std::max(0L, sections)));
    for (long s = 0; s < sections; ++s) {
        counts.push_back(std::max(0L, items(s)));
    }
    return counts;
}

std::optional<std::vector<long>> SectionCounts::afterBatch(const BatchUpdate& batch, const char* noun,
                                                           const std::function<std::vector<long>()>& query,
                                                           const std::function<void()>& load) {
    if (needsReload_) {
        // Nothing was shown from the old counts: take the new ones as they are.
        ensure(load);
        return std::nullopt;
    }
    auto now = query();
    batch.validate(counts_, now, noun);
    return now;
}

long SectionCounts::items(long section) const {
    return section >= 0 && section < sections() ? counts_[static_cast<std::size_t>(section)] : 0;
}

} // namespace ui
