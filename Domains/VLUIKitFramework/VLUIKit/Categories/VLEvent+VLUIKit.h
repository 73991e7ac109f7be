#pragma once
// The texts that event rows, cards and headers show for one event: date and time, weekday, date with
// year, time, time with place and venue, a "from" price and a tickets-left line. Hidden dates and times
// become the to-be-decided texts; the display-zone forms use the event's display time zone.

#include "UIKit/Core/AttributedString.h"
#include "UIKit/Core/Color.h"
#include "UIKit/Core/Font.h"

#include "Foundation/Locale/TimeZone.h"

#include <memory>
#include <optional>
#include <string>

class VLEvent;

// Posted (no object) when the device locale changed, so views showing event texts build them again.
inline const std::string VLEventDidChangeUIStringsNotification = "VLEventDidChangeUIStrings";

namespace VLEventUIKit {

// A new empty event that, while it lives, answers a locale change with
// VLEventDidChangeUIStringsNotification. Events read from dictionaries or archives do not.
[[nodiscard]] std::shared_ptr<VLEvent> makeEvent();
// The locale-change handler of such an event.
void updateUIStrings(const VLEvent& event);

// Date and time in the device's zone, with to-be-decided parts.
[[nodiscard]] std::string dateAndTimeString(const VLEvent& event);
// Weekday, date and time in the display zone, with to-be-decided parts.
[[nodiscard]] std::string timeAndDateString(const VLEvent& event);
// The venue's one-line place; none without a venue or address.
[[nodiscard]] std::optional<std::string> prettyLocationString(const VLEvent& event);
[[nodiscard]] std::string weekdayString(const VLEvent& event);
// Month and day; "" when the date is hidden.
[[nodiscard]] std::string dateString(const VLEvent& event);
[[nodiscard]] std::string dateWithYearString(const VLEvent& event);
[[nodiscard]] std::string timeString(const VLEvent& event);
[[nodiscard]] std::string timeAndVenueString(const VLEvent& event);
[[nodiscard]] ui::AttributedString availabilityString(const VLEvent& event);
[[nodiscard]] ui::AttributedString priceString(const VLEvent& event);

// The shared workers behind the instance forms.
[[nodiscard]] std::string timeStringForEvent(const VLEvent& event, const ns::TimeZone& timeZone);
// Time, place and venue name joined by " - ", a missing part left out with its separator.
[[nodiscard]] std::string timeStringIncludingVenueForEvent(const VLEvent& event, const ns::TimeZone& timeZone);
[[nodiscard]] ui::AttributedString priceStringForEvent(const VLEvent& event);
// Empty without a currency or a price above zero.
[[nodiscard]] ui::AttributedString priceStringForEvent(const VLEvent& event, const ui::Font& firstFont,
                                                       const ui::Font& priceFont, const ui::Color& priceColor);
// Empty without a ticket total (a total of 0 still gives the line).
[[nodiscard]] ui::AttributedString ticketAvailabilityStringForEvent(const VLEvent& event);

} // namespace VLEventUIKit
