#pragma once
// The one date range selected for searches across the application, kept in the user defaults under
// "VLSearchDates" and announced on every change. Main thread only.

#include "VLCore/Models/VLDateRange.h"

#include <memory>
#include <string>

inline const std::string VLSearchDatesNewSelectionNotification = "VLSearchDatesNewSelectionNotification";
inline const std::string VLSearchDatesUserDefaultsKey = "VLSearchDates";
inline const std::string VLSearchDatesStartDateKey = "VLSearchDatesStartDate";
inline const std::string VLSearchDatesEndDateKey = "VLSearchDatesEndDate";
inline const std::string VLSearchDatesDisplayKey = "VLSearchDatesDisplay";

class VLSearchDateRange {
public:
    VLSearchDateRange() = delete;

    // The selected range, loaded on first use; never null (an empty range means all dates). A stored
    // range that has started but not ended loads from the start of today (GMT); one that has ended, or
    // that is incomplete, loads as all dates.
    [[nodiscard]] static std::shared_ptr<VLDateRange> sharedDateRange();
    // Selects a range (the caller's object) or none, stores it and posts the notification; nothing
    // happens when it equals the current one.
    static void setSharedDateRange(const std::shared_ptr<VLDateRange>& dateRange);

    // Forgets the loaded value so the next read loads it again.
    static void resetForTesting();
};
