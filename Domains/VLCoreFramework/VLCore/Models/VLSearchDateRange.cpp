#include "VLCore/Models/VLSearchDateRange.h"

#include "VLUtilities/Core/VLDate.h"
#include "VLUtilities/Core/VLTimeZone.h"

#include "Foundation/Core/Assert.h"
#include "Foundation/Core/SharedState.h"
#include "Foundation/Dispatch/RunLoop.h"
#include "Foundation/IO/NotificationCenter.h"
#include "Foundation/IO/UserDefaults.h"

namespace {

// Touched on the main thread only, which is what keeps it and the stored entry consistent.
std::shared_ptr<VLDateRange>& selectedRange() {
    ns::enlistSharedState<&VLSearchDateRange::resetForTesting>("VLSearchDateRange");
    static std::shared_ptr<VLDateRange> range;
    return range;
}

void assertMainThread() {
    VL_ASSERT(ns::RunLoop::isMainThread(), "Must call from main thread only");
}

std::optional<ns::Date> dateIn(const ns::PropertyValue::Dictionary& dictionary, const std::string& key) {
    const auto found = dictionary.find(key);
    if (found == dictionary.end() || !found->second.datePointer()) {
        return std::nullopt;
    }
    return *found->second.datePointer();
}

std::shared_ptr<VLDateRange> loadStoredRange() {
    const auto stored = ns::UserDefaults::standardUserDefaults()
                            ->dictionaryForKey(VLSearchDatesUserDefaultsKey)
                            .value_or(ns::PropertyValue::Dictionary{});
    const auto start = dateIn(stored, VLSearchDatesStartDateKey);
    const auto end = dateIn(stored, VLSearchDatesEndDateKey);
    std::optional<std::string> display;
    if (const auto found = stored.find(VLSearchDatesDisplayKey);
        found != stored.end() && found->second.stringPointer()) {
        display = *found->second.stringPointer();
    }

    const ns::Date now = ns::Date::now();
    auto range = std::make_shared<VLDateRange>();
    if (start && VLDate::isBefore(*start, now)) {
        if (end && VLDate::isAfter(*end, now)) {
            range->setStartingDate(VLTimeZone::gmtGregorianCalendar().startOfDayForDate(now));
            range->setEndingDate(end);
        }
    } else {
        range->setStartingDate(start);
        range->setEndingDate(end);
        range->setDisplayOverride(display);
    }
    if (!range->startingDate() || !range->endingDate() || !range->startingDate()->isBefore(*range->endingDate())) {
        range = std::make_shared<VLDateRange>();
    }
    return range;
}

} // namespace

std::shared_ptr<VLDateRange> VLSearchDateRange::sharedDateRange() {
    assertMainThread();
    auto& range = selectedRange();
    if (!range) {
        range = loadStoredRange();
    }
    return range;
}

void VLSearchDateRange::setSharedDateRange(const std::shared_ptr<VLDateRange>& dateRange) {
    assertMainThread();
    const auto current = sharedDateRange();
    if (dateRange ? dateRange->isEqual(current) : !current->startingDate()) {
        return;
    }
    selectedRange() = dateRange;
    ns::PropertyValue::Dictionary stored;
    if (dateRange) {
        if (dateRange->startingDate()) {
            stored.emplace(VLSearchDatesStartDateKey, *dateRange->startingDate());
        }
        if (dateRange->endingDate()) {
            stored.emplace(VLSearchDatesEndDateKey, *dateRange->endingDate());
        }
        if (dateRange->displayOverride()) {
            stored.emplace(VLSearchDatesDisplayKey, *dateRange->displayOverride());
        }
    }
    ns::UserDefaults::standardUserDefaults()->setObject(ns::PropertyValue(stored), VLSearchDatesUserDefaultsKey);
    ns::NotificationCenter::defaultCenter()->postNotificationName(VLSearchDatesNewSelectionNotification);
}

void VLSearchDateRange::resetForTesting() {
    selectedRange().reset();
}
