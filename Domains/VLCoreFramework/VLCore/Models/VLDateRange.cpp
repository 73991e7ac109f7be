#include "VLCore/Models/VLDateRange.h"

#include "VLUtilities/Core/VLDate.h"
#include "VLUtilities/Core/VLModelFields.h"
#include "VLUtilities/Core/VLString.h"

#include "Foundation/Core/Format.h"

#include <functional>

namespace {
double secondsOf(const std::optional<ns::Date>& date) {
    return date ? date->timeIntervalSince1970() : 0;
}
} // namespace

bool VLDateRange::intersectsDate(const ns::Date& date, const ns::Calendar& calendar) const {
    if (startingDate_ && !endingDate_) {
        return calendar.isDate(date, *startingDate_);
    }
    const bool afterStart = !startingDate_ || !VLDate::isAfter(*startingDate_, date);
    const bool beforeEnd = !endingDate_ || !VLDate::isBefore(*endingDate_, date);
    return afterStart && beforeEnd;
}

std::string VLDateRange::dateRangeDescriptionInLocale(const ns::Locale& locale, const ns::TimeZone& timeZone) const {
    if (displayOverride_ && !displayOverride_->empty()) {
        return *displayOverride_;
    }
    std::optional<std::string> start;
    std::optional<std::string> end;
    if (startingDate_) {
        start = VLDate::dateStringInLocale(*startingDate_, locale, timeZone);
    }
    if (endingDate_) {
        end = VLDate::dateStringInLocale(*endingDate_, locale, timeZone);
    }
    if (start && end && *start != *end) {
        return ns::format("%@ - %@", *start, *end);
    }
    if (start) {
        return *start;
    }
    return VLString::allDatesString();
}

std::shared_ptr<VLDateRange> VLDateRange::copy() const {
    return std::make_shared<VLDateRange>(startingDate_, endingDate_);
}

std::string VLDateRange::description() const {
    return ns::format("<VLDateRange: %p> start: %@, end: %@, display: %@", static_cast<const void*>(this),
                      startingDate_, endingDate_, displayOverride_);
}

bool VLDateRange::isEqual(const ns::Object* other) const {
    const auto* range = dynamic_cast<const VLDateRange*>(other);
    return range && secondsOf(range->startingDate_) == secondsOf(startingDate_) &&
           secondsOf(range->endingDate_) == secondsOf(endingDate_);
}

std::size_t VLDateRange::hash() const {
    // By the seconds equality compares, so a missing date hashes as the 1970 epoch it equals.
    return VLModelFields::combinedHash(secondsOf(startingDate_), secondsOf(endingDate_));
}
