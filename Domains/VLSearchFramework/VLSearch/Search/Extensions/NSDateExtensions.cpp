#include "VLSearch/Search/Extensions/NSDateExtensions.h"

#include "VLCore/Search/VLSearchQueryExtension.h"

namespace NSDateExtensions {

std::optional<std::vector<std::string>> dateStringArrayFromStartDate(const std::optional<ns::Date>& start,
                                                                     const std::optional<ns::Date>& end) {
    if (!start || !end) {
        return std::nullopt;
    }
    // The search's own date form, so both ends read as its date ranges do.
    return std::vector<std::string>{VLSearchQueryExtension::dateValue(*start), VLSearchQueryExtension::dateValue(*end)};
}

} // namespace NSDateExtensions
