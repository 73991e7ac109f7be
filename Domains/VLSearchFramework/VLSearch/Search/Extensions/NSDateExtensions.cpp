#include "VLSearch/Search/Extensions/NSDateExtensions.h"

#include "VLUtilities/Core/VLLocale.h"
#include "VLUtilities/Core/VLTimeZone.h"

#include "Foundation/Locale/DateFormatter.h"

#include <memory>

namespace NSDateExtensions {

std::optional<std::vector<std::string>> dateStringArrayFromStartDate(const std::optional<ns::Date>& start,
                                                                     const std::optional<ns::Date>& end) {
    if (!start || !end) {
        return std::nullopt;
    }
    static const std::shared_ptr<ns::DateFormatter> formatter = [] {
        auto f = std::make_shared<ns::DateFormatter>();
        f->setLocale(VLLocale::posixLocale());
        f->setTimeZone(VLTimeZone::gmtTimeZone());
        f->setDateFormat("yyyy-MM-dd'T'HH:mm");
        return f;
    }();
    return std::vector<std::string>{formatter->stringFromDate(*start), formatter->stringFromDate(*end)};
}

} // namespace NSDateExtensions
