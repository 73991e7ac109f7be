#pragma once
// The reload bookkeeping table and collection views share: the items per section as last asked of the data
// source, whether they must be asked again, and the new counts a batch of updates is checked against.

#include "UIKit/Controls/BatchUpdate.h"
#include "UIKit/Controls/IndexPath.h"

#include <functional>
#include <optional>
#include <vector>

namespace ui {

class SectionCounts {
public:
    // The counts are asked again before they are next read (a new data source, reloadData).
    void setNeedsReload() { needsReload_ = true; }
    [[nodiscard]] bool needsReload() const { return needsReload_; }

    // Runs `load` (which calls set()) when a reload is pending; a data source that asks the view for its
    // counts while it loads gets the old ones instead of a second load.
    void ensure(const std::function<void()>& load);
    void set(std::vector<long> counts) { counts_ = std::move(counts); }

    // Asks `sections` and then `items(section)` for each, negative answers read as none.
    [[nodiscard]] static std::vector<long> query(long sections, const std::function<long(long)>& items);
    // The counts after a batch (from `query`), checked against the ones shown ("row" or "item" names them in
    // the assertion); nullopt when a reload was pending anyway, which has then been done through `load`.
    [[nodiscard]] std::optional<std::vector<long>> afterBatch(const BatchUpdate& batch, const char* noun,
                                                              const std::function<std::vector<long>()>& query,
                                                              const std::function<void()>& load);

    [[nodiscard]] const std::vector<long>& counts() const { return counts_; }
    [[nodiscard]] long sections() const { return static_cast<long>(counts_.size()); }
    [[nodiscard]] long items(long section) const;
    [[nodiscard]] bool contains(const IndexPath& p) const { return p.row >= 0 && p.row < items(p.section); }

private:
    std::vector<long> counts_;
    bool needsReload_ = true;
    bool loading_ = false;
};

} // namespace ui
