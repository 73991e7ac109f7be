#include "VLSearch/Search/Extensions/VLEvent+VLSearchExtensions.h"

#include "VLSearch/Search/Managers/VLEventListManager.h"

#include "VLCore/Models/VLSearchDateRange.h"
#include "VLCore/Search/VLSearchQueryExtension.h"

namespace VLSearchExtensions {

const std::string& defaultSortParameter() {
    static const std::string sort = VLSearchSortByDateOption + "," + VLSearchSortByDistanceOption;
    return sort;
}

std::optional<std::string> dateParameter() {
    const auto range = VLSearchDateRange::sharedDateRange();
    return VLSearchQueryExtension::valueFromDate(range->startingDate(), range->endingDate());
}

} // namespace VLSearchExtensions
