#include "VLCore/Models/VLPerformer.h"

#include <algorithm>
#include <array>

bool VLPerformer::containsCategoryType(std::string_view categoryId) const {
    if (!ancestors_ || !ancestors_->categories()) {
        return false;
    }
    const auto& categories = *ancestors_->categories();
    return std::any_of(categories.begin(), categories.end(), [categoryId](const auto& category) {
        return category && category->categoryId() && *category->categoryId() == categoryId;
    });
}

bool VLPerformer::isHomeAway() const {
    static constexpr std::array<std::string_view, 10> categories = {"135925", "114", "29",     "727875", "32",
                                                                    "154993", "30",  "490473", "44794",  "31"};
    return std::any_of(categories.begin(), categories.end(), [this](auto id) { return containsCategoryType(id); });
}
