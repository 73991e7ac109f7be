#include "VLUIKit/Categories/VLEvent+VLUIKit.h"

#include "VLCore/Dates/DateStrings.h"
#include "VLCore/Managers/VLI18nConfiguration.h"
#include "VLCore/Managers/VLI18nConfigurationManager.h"
#include "VLCore/Models/VLAddress.h"
#include "VLCore/Models/VLEvent.h"
#include "VLCore/Models/VLEventDisplayAttributes.h"
#include "VLCore/Models/VLTicketInfo.h"
#include "VLCore/Models/VLVenue.h"

#include "Foundation/Core/CurrentLocale.h"
#include "Foundation/Core/Format.h"
#include "Foundation/Core/Text.h"
#include "Foundation/IO/NotificationCenter.h"
#include "VLUtilities/Core/VLDate.h"
#include "VLUtilities/Core/VLLocale.h"
#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"

#include <limits>

namespace VLEventUIKit {

namespace {

bool hidesDate(const VLEvent& event) {
    return event.displayAttributes() && event.displayAttributes()->hideDate();
}

std::string joined(const std::string& first, const std::string& second) {
    return ns::format("%@ - %@", first, second);
}

} // namespace

std::shared_ptr<VLEvent> makeEvent() {
    auto event = std::make_shared<VLEvent>();
    // Held weakly by the centre: the registration ends with the event.
    std::weak_ptr<VLEvent> weak = event;
    ns::NotificationCenter::defaultCenter()->addObserver(
        event,
        [weak](const ns::Notification&) {
            if (auto strong = weak.lock()) {
                updateUIStrings(*strong);
            }
        },
        ns::NSCurrentLocaleDidChangeNotification);
    return event;
}

void updateUIStrings(const VLEvent&) {
    ns::NotificationCenter::defaultCenter()->postNotificationName(VLEventDidChangeUIStringsNotification);
}

std::string dateAndTimeString(const VLEvent& event) {
    if (const auto both = event.dateAndTimeIfAvailable()) {
        return DateStrings::dateAndTimeString(*both);
    }
    if (const auto date = event.dateIfAvailable()) {
        return joined(DateStrings::dateString(*date), VLString::timeTBDString());
    }
    if (const auto time = event.timeIfAvailable()) {
        return joined(VLString::dateTBDString(), DateStrings::timeString(*time));
    }
    return VLString::localized("velbrin_utility_date_time_tbd");
}

std::string timeAndDateString(const VLEvent& event) {
    const ns::TimeZone zone = event.displayTimeZone();
    if (const auto both = event.dateAndTimeIfAvailable()) {
        return joined(DateStrings::dateAndWeekdayStringForTimeZone(*both, zone),
                      DateStrings::timeStringForTimeZone(*both, zone));
    }
    if (const auto date = event.dateIfAvailable()) {
        const bool sameYear = VLDate::yearString(ns::Date::now()) == VLDate::yearString(*date);
        return joined(sameYear ? DateStrings::dateAndWeekdayWithoutYearStringForTimeZone(*date, zone)
                               : DateStrings::dateAndWeekdayStringForTimeZone(*date, zone),
                      VLString::timeTBDString());
    }
    if (const auto time = event.timeIfAvailable()) {
        return joined(VLString::dateTBDString(), DateStrings::timeStringForTimeZone(*time, zone));
    }
    return VLString::dateAndTimeTBDString();
}

std::optional<std::string> prettyLocationString(const VLEvent& event) {
    if (!event.venue() || !event.venue()->address()) {
        return std::nullopt;
    }
    return event.venue()->address()->oneLineSummary();
}

std::string weekdayString(const VLEvent& event) {
    const auto date = event.dateIfAvailable();
    return date ? DateStrings::weekdayStringForTimeZone(*date, event.displayTimeZone()) : VLString::tbdString();
}

std::string dateString(const VLEvent& event) {
    const auto date = event.dateIfAvailable();
    return date ? DateStrings::dateStringForTimeZone(*date, event.displayTimeZone()) : std::string();
}

std::string dateWithYearString(const VLEvent& event) {
    const auto date = event.dateIfAvailable();
    return date ? DateStrings::dateAndWeekdayStringForTimeZone(*date, event.displayTimeZone())
                : VLString::dateTBDString();
}

std::string timeString(const VLEvent& event) {
    return timeStringForEvent(event, event.displayTimeZone());
}

std::string timeAndVenueString(const VLEvent& event) {
    return timeStringIncludingVenueForEvent(event, event.displayTimeZone());
}

ui::AttributedString availabilityString(const VLEvent& event) {
    return ticketAvailabilityStringForEvent(event);
}

ui::AttributedString priceString(const VLEvent& event) {
    return priceStringForEvent(event);
}

std::string timeStringForEvent(const VLEvent& event, const ns::TimeZone& timeZone) {
    const auto time = event.timeIfAvailable();
    return time ? DateStrings::timeStringForTimeZone(*time, timeZone) : VLString::timeTBDString();
}

std::string timeStringIncludingVenueForEvent(const VLEvent& event, const ns::TimeZone& timeZone) {
    std::string text = timeStringForEvent(event, timeZone);
    const std::string place = prettyLocationString(event).value_or("");
    if (!text.empty() && !place.empty()) {
        text += " - ";
    }
    text += place;
    const std::string venueName = event.venue() ? event.venue()->name().value_or("") : std::string();
    if (!venueName.empty()) {
        if (!text.empty()) {
            text += " - ";
        }
        text += venueName;
    }
    return text;
}

ui::AttributedString priceStringForEvent(const VLEvent& event) {
    return priceStringForEvent(event, VLFont::velBrinFontOfSize(12.0), VLFont::mediumVelbrinFontOfSize(12.0),
                               VLColor::velBrinSecondaryColor());
}

ui::AttributedString priceStringForEvent(const VLEvent& event, const ui::Font& firstFont, const ui::Font& priceFont,
                                         const ui::Color& priceColor) {
    const auto& info = event.ticketInfo();
    const auto price = event.minPrice();
    if (!info || !info->currencyCode() || !price || price->doubleValue() < std::numeric_limits<double>::epsilon()) {
        return {};
    }
    const std::string amount = VLLocale::currencyStringInCurrentLocale(*price, *info->currencyCode(), 0);
    const std::string line = ns::format(VLString::localized("velbrin_uikit_from_format_capital"), amount);
    ui::AttributedString text(line, {.font = firstFont, .foregroundColor = priceColor});
    const ns::Range found = ns::text::rangeOfString(line, amount);
    if (found.location != ns::NSNotFound) {
        text.addAttributes({.font = priceFont}, found);
    }
    return text;
}

ui::AttributedString ticketAvailabilityStringForEvent(const VLEvent& event) {
    const auto& info = event.ticketInfo();
    if (!info || !info->totalTickets()) {
        return {};
    }
    const long long total = *info->totalTickets();
    const auto configuration = VLI18nConfigurationManager::sharedInstance()->deviceConfiguration();
    const std::string key = configuration && configuration->ticketLeftMessage() ? *configuration->ticketLeftMessage()
                                                                                : "event_item_view_ticket_left";
    const std::string count = VLLocale::decimalStringInCurrentLocaleWithFractionDigits(ns::Decimal(total), 0);
    const std::string line = VLString::pluralLocalized(key, total, count);
    return ui::AttributedString(
        line, {.font = VLFont::velBrinFontOfSize(12.0), .foregroundColor = VLColor::velBrinDarkGrayTextColor()});
}

} // namespace VLEventUIKit
