#pragma once
// What the reloading data sources tell about their items, so that a selected index path can be turned back
// into the item shown there (modelSelected).

#include "UIKit/Controls/IndexPath.h"

#include <optional>

namespace rx {

template <class Item> class ItemModelSource {
public:
    virtual ~ItemModelSource() = default;
    // The item at `indexPath`, or nullopt when the path is outside the current sections.
    [[nodiscard]] virtual std::optional<Item> modelAt(const ui::IndexPath& indexPath) const = 0;
};

} // namespace rx
