#pragma once
// A span of time from a start date over a duration in seconds; what calendar interval queries return.

#include "Foundation/Core/Date.h"

namespace ns {

struct DateInterval {
    Date startDate;
    double duration = 0;

    [[nodiscard]] Date endDate() const { return startDate.dateByAddingTimeInterval(duration); }
    // Start inclusive, end inclusive, as the platform's interval does.
    [[nodiscard]] bool containsDate(const Date& date) const { return !(date < startDate) && !(endDate() < date); }
    friend bool operator==(const DateInterval&, const DateInterval&) = default;
};

} // namespace ns
