#include "Foundation/Locale/Calendar.h"

#include "Foundation/Locale/IcuSupport.h"

#include <unicode/calendar.h>

#include <cmath>

namespace ns {

struct Calendar::Icu {
    std::unique_ptr<icu::Calendar> calendar;
};

namespace {

constexpr double kMillisPerSecond = 1000.0;

struct FieldUnit {
    NSCalendarUnit unit;
    UCalendarDateFields field;
};

// Largest first: the order in which components are added and differences taken.
constexpr FieldUnit kAddOrder[] = {
    {NSCalendarUnitEra, UCAL_ERA},
    {NSCalendarUnitYear, UCAL_YEAR},
    {NSCalendarUnitYearForWeekOfYear, UCAL_YEAR_WOY},
    {NSCalendarUnitMonth, UCAL_MONTH},
    {NSCalendarUnitWeekOfYear, UCAL_WEEK_OF_YEAR},
    {NSCalendarUnitWeekOfMonth, UCAL_WEEK_OF_MONTH},
    {NSCalendarUnitWeekdayOrdinal, UCAL_DAY_OF_WEEK_IN_MONTH},
    {NSCalendarUnitDay, UCAL_DATE},
    {NSCalendarUnitWeekday, UCAL_DAY_OF_WEEK},
    {NSCalendarUnitHour, UCAL_HOUR_OF_DAY},
    {NSCalendarUnitMinute, UCAL_MINUTE},
    {NSCalendarUnitSecond, UCAL_SECOND},
};

UDate udate(const Date& date) {
    return detail::toUDate(date.timeIntervalSince1970());
}

std::optional<Date> timeOf(const icu::Calendar& calendar) {
    UErrorCode status = U_ZERO_ERROR;
    const UDate time = calendar.getTime(status);
    if (U_FAILURE(status)) {
        return std::nullopt;
    }
    return Date(detail::fromUDate(time));
}

long get(const icu::Calendar& calendar, UCalendarDateFields field) {
    UErrorCode status = U_ZERO_ERROR;
    const long value = calendar.get(field, status);
    return U_SUCCESS(status) ? value : 0;
}

void setTo(icu::Calendar& calendar, const Date& date) {
    UErrorCode status = U_ZERO_ERROR;
    calendar.setTime(udate(date), status);
}

// Moves the calendar back to the start of its current day.
void truncateToDay(icu::Calendar& calendar) {
    calendar.set(UCAL_HOUR_OF_DAY, 0);
    calendar.set(UCAL_MINUTE, 0);
    calendar.set(UCAL_SECOND, 0);
    calendar.set(UCAL_MILLISECOND, 0);
}

} // namespace

Calendar::Calendar(std::string_view identifier)
    : identifier_(identifier), locale_(Locale::currentLocale()), timeZone_(TimeZone::defaultTimeZone()) {
    rebuild();
}

Calendar::Calendar(const Calendar& other)
    : identifier_(other.identifier_), locale_(other.locale_), timeZone_(other.timeZone_) {
    std::lock_guard lock(other.mutex_);
    firstWeekday_ = other.firstWeekday_;
    minimumDaysInFirstWeek_ = other.minimumDaysInFirstWeek_;
    icu_ = std::make_unique<Icu>();
    icu_->calendar.reset(other.icu_->calendar->clone());
}

Calendar& Calendar::operator=(const Calendar& other) {
    if (this != &other) {
        Calendar copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Calendar::Calendar(Calendar&& other) noexcept
    : identifier_(std::move(other.identifier_)), locale_(std::move(other.locale_)),
      timeZone_(std::move(other.timeZone_)), firstWeekday_(other.firstWeekday_),
      minimumDaysInFirstWeek_(other.minimumDaysInFirstWeek_), icu_(std::move(other.icu_)) {}

Calendar& Calendar::operator=(Calendar&& other) noexcept {
    if (this != &other) {
        std::scoped_lock lock(mutex_, other.mutex_);
        identifier_ = std::move(other.identifier_);
        locale_ = std::move(other.locale_);
        timeZone_ = std::move(other.timeZone_);
        firstWeekday_ = other.firstWeekday_;
        minimumDaysInFirstWeek_ = other.minimumDaysInFirstWeek_;
        icu_ = std::move(other.icu_);
    }
    return *this;
}

Calendar::~Calendar() = default;

void Calendar::rebuild() {
    icu::Locale locale = detail::IcuAccess::locale(locale_);
    UErrorCode status = U_ZERO_ERROR;
    locale.setKeywordValue("calendar", identifier_.c_str(), status);
    status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> calendar(
        icu::Calendar::createInstance(detail::IcuAccess::timeZone(timeZone_).clone(), locale, status));
    if (U_FAILURE(status) || !calendar) {
        status = U_ZERO_ERROR;
        calendar.reset(icu::Calendar::createInstance(detail::IcuAccess::timeZone(timeZone_).clone(),
                                                     icu::Locale("en_US@calendar=gregorian"), status));
    }
    if (firstWeekday_) {
        calendar->setFirstDayOfWeek(static_cast<UCalendarDaysOfWeek>(*firstWeekday_));
    }
    if (minimumDaysInFirstWeek_) {
        calendar->setMinimalDaysInFirstWeek(static_cast<uint8_t>(*minimumDaysInFirstWeek_));
    }
    if (!icu_) {
        icu_ = std::make_unique<Icu>();
    }
    icu_->calendar = std::move(calendar);
}

void Calendar::setTimeZone(const TimeZone& zone) {
    std::lock_guard lock(mutex_);
    timeZone_ = zone;
    icu_->calendar->setTimeZone(detail::IcuAccess::timeZone(zone));
}

void Calendar::setLocale(const Locale& locale) {
    std::lock_guard lock(mutex_);
    locale_ = locale;
    rebuild();
}

long Calendar::firstWeekday() const {
    std::lock_guard lock(mutex_);
    return icu_->calendar->getFirstDayOfWeek();
}

void Calendar::setFirstWeekday(long weekday) {
    if (weekday < 1 || weekday > 7) {
        return;
    }
    std::lock_guard lock(mutex_);
    firstWeekday_ = weekday;
    icu_->calendar->setFirstDayOfWeek(static_cast<UCalendarDaysOfWeek>(weekday));
}

long Calendar::minimumDaysInFirstWeek() const {
    std::lock_guard lock(mutex_);
    return icu_->calendar->getMinimalDaysInFirstWeek();
}

void Calendar::setMinimumDaysInFirstWeek(long days) {
    if (days < 1 || days > 7) {
        return;
    }
    std::lock_guard lock(mutex_);
    minimumDaysInFirstWeek_ = days;
    icu_->calendar->setMinimalDaysInFirstWeek(static_cast<uint8_t>(days));
}

DateComponents Calendar::components(unsigned long units, const Date& date) const {
    std::lock_guard lock(mutex_);
    icu::Calendar& calendar = *icu_->calendar;
    setTo(calendar, date);
    DateComponents out;
    for (const auto& [unit, field] : kAddOrder) {
        if ((units & unit) && unit != NSCalendarUnitMonth) {
            out.setValue(get(calendar, field), unit);
        }
    }
    if (units & NSCalendarUnitMonth) {
        out.month = get(calendar, UCAL_MONTH) + 1;
    }
    if (units & NSCalendarUnitQuarter) {
        out.quarter = get(calendar, UCAL_MONTH) / 3 + 1;
    }
    if (units & NSCalendarUnitNanosecond) {
        const double seconds = date.timeIntervalSince1970();
        const double fraction = seconds - std::floor(seconds);
        out.nanosecond = std::lround(fraction * 1e9) % 1000000000L;
    }
    if (units & NSCalendarUnitTimeZone) {
        out.timeZone = timeZone_;
    }
    return out;
}

DateComponents Calendar::componentsInTimeZone(const TimeZone& zone, const Date& date) const {
    Calendar copy(*this);
    copy.setTimeZone(zone);
    constexpr unsigned long all = NSCalendarUnitEra | NSCalendarUnitYear | NSCalendarUnitMonth | NSCalendarUnitDay |
                                  NSCalendarUnitHour | NSCalendarUnitMinute | NSCalendarUnitSecond |
                                  NSCalendarUnitNanosecond | NSCalendarUnitWeekday | NSCalendarUnitWeekdayOrdinal |
                                  NSCalendarUnitQuarter | NSCalendarUnitWeekOfMonth | NSCalendarUnitWeekOfYear |
                                  NSCalendarUnitYearForWeekOfYear | NSCalendarUnitTimeZone;
    return copy.components(all, date);
}

long Calendar::component(NSCalendarUnit unit, const Date& date) const {
    return components(unit, date).valueForComponent(unit).value_or(0);
}

DateComponents Calendar::components(unsigned long units, const Date& from, const Date& to) const {
    std::lock_guard lock(mutex_);
    icu::Calendar& calendar = *icu_->calendar;
    setTo(calendar, from);
    DateComponents out;
    const UDate target = udate(to);
    for (const auto& [unit, field] : kAddOrder) {
        if (!(units & unit) || unit == NSCalendarUnitEra || unit == NSCalendarUnitWeekdayOrdinal ||
            unit == NSCalendarUnitWeekday) {
            continue;
        }
        UErrorCode status = U_ZERO_ERROR;
        const long difference = calendar.fieldDifference(target, field, status);
        out.setValue(U_SUCCESS(status) ? difference : 0, unit);
    }
    if (units & NSCalendarUnitNanosecond) {
        UErrorCode status = U_ZERO_ERROR;
        const double remaining = (target - calendar.getTime(status)) / kMillisPerSecond;
        out.nanosecond = std::lround(remaining * 1e9);
    }
    return out;
}

std::optional<Date> Calendar::dateFromComponents(const DateComponents& c) const {
    std::lock_guard lock(mutex_);
    icu::Calendar& calendar = *icu_->calendar;
    std::unique_ptr<icu::TimeZone> saved;
    if (c.timeZone) {
        saved.reset(calendar.getTimeZone().clone());
        calendar.setTimeZone(detail::IcuAccess::timeZone(*c.timeZone));
    }
    calendar.clear();
    const bool weekBased = c.yearForWeekOfYear && c.weekOfYear;
    if (!weekBased) {
        calendar.set(UCAL_YEAR, static_cast<int32_t>(c.year.value_or(1)));
        calendar.set(UCAL_MONTH, static_cast<int32_t>(c.month.value_or(1) - 1));
        if (c.day || !(c.weekday && (c.weekdayOrdinal || c.weekOfMonth))) {
            calendar.set(UCAL_DATE, static_cast<int32_t>(c.day.value_or(1)));
        }
    }
    if (c.era) {
        calendar.set(UCAL_ERA, static_cast<int32_t>(*c.era));
    }
    if (weekBased) {
        calendar.set(UCAL_YEAR_WOY, static_cast<int32_t>(*c.yearForWeekOfYear));
        calendar.set(UCAL_WEEK_OF_YEAR, static_cast<int32_t>(*c.weekOfYear));
        calendar.set(UCAL_DAY_OF_WEEK, static_cast<int32_t>(c.weekday.value_or(calendar.getFirstDayOfWeek())));
    } else if (!c.day && c.weekday) {
        if (c.weekdayOrdinal) {
            calendar.set(UCAL_DAY_OF_WEEK_IN_MONTH, static_cast<int32_t>(*c.weekdayOrdinal));
        } else if (c.weekOfMonth) {
            calendar.set(UCAL_WEEK_OF_MONTH, static_cast<int32_t>(*c.weekOfMonth));
        }
        calendar.set(UCAL_DAY_OF_WEEK, static_cast<int32_t>(*c.weekday));
    }
    calendar.set(UCAL_HOUR_OF_DAY, static_cast<int32_t>(c.hour.value_or(0)));
    calendar.set(UCAL_MINUTE, static_cast<int32_t>(c.minute.value_or(0)));
    calendar.set(UCAL_SECOND, static_cast<int32_t>(c.second.value_or(0)));
    const long nanoseconds = c.nanosecond.value_or(0);
    calendar.set(UCAL_MILLISECOND, static_cast<int32_t>(nanoseconds / 1000000));
    auto result = timeOf(calendar);
    if (saved) {
        calendar.adoptTimeZone(saved.release());
    }
    if (result && nanoseconds % 1000000 != 0) {
        result = result->dateByAddingTimeInterval(static_cast<double>(nanoseconds % 1000000) / 1e9);
    }
    return result;
}

std::optional<Date> Calendar::dateByAddingComponents(const DateComponents& c, const Date& date,
                                                     unsigned long options) const {
    std::lock_guard lock(mutex_);
    icu::Calendar& calendar = *icu_->calendar;
    setTo(calendar, date);
    const bool wrap = options & NSCalendarWrapComponents;
    UErrorCode status = U_ZERO_ERROR;
    auto apply = [&](UCalendarDateFields field, long amount) {
        if (amount == 0) {
            return;
        }
        if (wrap) {
            calendar.roll(field, static_cast<int32_t>(amount), status);
        } else {
            calendar.add(field, static_cast<int32_t>(amount), status);
        }
    };
    for (const auto& [unit, field] : kAddOrder) {
        if (auto value = c.valueForComponent(unit)) {
            apply(field, *value);
        }
    }
    if (c.quarter) {
        apply(UCAL_MONTH, *c.quarter * 3);
    }
    if (U_FAILURE(status)) {
        return std::nullopt;
    }
    auto result = timeOf(calendar);
    if (result && c.nanosecond && *c.nanosecond != 0) {
        result = result->dateByAddingTimeInterval(static_cast<double>(*c.nanosecond) / 1e9);
    }
    return result;
}

std::optional<Date> Calendar::dateByAddingUnit(NSCalendarUnit unit, long value, const Date& date,
                                               unsigned long options) const {
    DateComponents components;
    components.setValue(value, unit);
    if (unit == NSCalendarUnitQuarter) {
        components.quarter = value;
    }
    return dateByAddingComponents(components, date, options);
}

std::optional<Date> Calendar::dateBySettingHour(long hour, long minute, long second, const Date& date,
                                                unsigned long options) const {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        return std::nullopt;
    }
    std::lock_guard lock(mutex_);
    icu::Calendar& calendar = *icu_->calendar;
    setTo(calendar, date);
    calendar.set(UCAL_HOUR_OF_DAY, static_cast<int32_t>(hour));
    calendar.set(UCAL_MINUTE, static_cast<int32_t>(minute));
    calendar.set(UCAL_SECOND, static_cast<int32_t>(second));
    calendar.set(UCAL_MILLISECOND, 0);
    return timeOf(calendar);
}

Date Calendar::startOfDayForDate(const Date& date) const {
    std::lock_guard lock(mutex_);
    icu::Calendar& calendar = *icu_->calendar;
    setTo(calendar, date);
    truncateToDay(calendar);
    return timeOf(calendar).value_or(date);
}

std::optional<DateInterval> Calendar::dateInterval(NSCalendarUnit unit, const Date& date) const {
    std::lock_guard lock(mutex_);
    icu::Calendar& calendar = *icu_->calendar;
    setTo(calendar, date);
    UCalendarDateFields step = UCAL_DATE;
    const double seconds = date.timeIntervalSince1970();
    // Units below a day are cut arithmetically: setting fields would re-resolve an hour repeated by a
    // daylight-saving change to its other occurrence.
    switch (unit) {
    case NSCalendarUnitSecond:
        return DateInterval{Date(std::floor(seconds)), 1};
    case NSCalendarUnitMinute:
        return DateInterval{Date(std::floor(seconds) - get(calendar, UCAL_SECOND)), 60};
    case NSCalendarUnitHour: {
        const double start = std::floor(seconds) - get(calendar, UCAL_SECOND) - 60.0 * get(calendar, UCAL_MINUTE);
        return DateInterval{Date(start), 3600};
    }
    case NSCalendarUnitDay:
    case NSCalendarUnitWeekday:
        truncateToDay(calendar);
        break;
    case NSCalendarUnitWeekOfYear:
    case NSCalendarUnitWeekOfMonth: {
        const long back = (get(calendar, UCAL_DAY_OF_WEEK) - calendar.getFirstDayOfWeek() + 7) % 7;
        UErrorCode status = U_ZERO_ERROR;
        calendar.add(UCAL_DATE, static_cast<int32_t>(-back), status);
        truncateToDay(calendar);
        step = UCAL_WEEK_OF_YEAR;
        break;
    }
    case NSCalendarUnitMonth:
        calendar.set(UCAL_DATE, 1);
        truncateToDay(calendar);
        step = UCAL_MONTH;
        break;
    case NSCalendarUnitQuarter:
        calendar.set(UCAL_MONTH, get(calendar, UCAL_MONTH) / 3 * 3);
        calendar.set(UCAL_DATE, 1);
        truncateToDay(calendar);
        step = UCAL_MONTH;
        break;
    case NSCalendarUnitYear:
        calendar.set(UCAL_MONTH, 0);
        calendar.set(UCAL_DATE, 1);
        truncateToDay(calendar);
        step = UCAL_YEAR;
        break;
    default:
        return std::nullopt;
    }
    auto start = timeOf(calendar);
    UErrorCode status = U_ZERO_ERROR;
    calendar.add(step, unit == NSCalendarUnitQuarter ? 3 : 1, status);
    auto end = timeOf(calendar);
    if (!start || !end || U_FAILURE(status)) {
        return std::nullopt;
    }
    return DateInterval{*start, end->timeIntervalSinceDate(*start)};
}

std::optional<Range> Calendar::rangeOfUnit(NSCalendarUnit smaller, NSCalendarUnit larger, const Date& date) const {
    std::lock_guard lock(mutex_);
    icu::Calendar& calendar = *icu_->calendar;
    setTo(calendar, date);
    auto actual = [&](UCalendarDateFields field) -> std::optional<Range> {
        UErrorCode status = U_ZERO_ERROR;
        const int32_t low = calendar.getActualMinimum(field, status);
        const int32_t high = calendar.getActualMaximum(field, status);
        if (U_FAILURE(status)) {
            return std::nullopt;
        }
        return Range{static_cast<std::size_t>(low), static_cast<std::size_t>(high - low + 1)};
    };
    const bool inWeek = larger == NSCalendarUnitWeekOfYear || larger == NSCalendarUnitWeekOfMonth;
    if (smaller == NSCalendarUnitDay && larger == NSCalendarUnitMonth) {
        return actual(UCAL_DATE);
    }
    if (smaller == NSCalendarUnitDay && larger == NSCalendarUnitYear) {
        return actual(UCAL_DAY_OF_YEAR);
    }
    if (smaller == NSCalendarUnitMonth && larger == NSCalendarUnitYear) {
        return Range{1, 12};
    }
    if (smaller == NSCalendarUnitWeekday && (inWeek || larger == NSCalendarUnitMonth)) {
        return Range{1, 7};
    }
    if (smaller == NSCalendarUnitWeekOfMonth && larger == NSCalendarUnitMonth) {
        return actual(UCAL_WEEK_OF_MONTH);
    }
    if (smaller == NSCalendarUnitWeekOfYear && larger == NSCalendarUnitYear) {
        return actual(UCAL_WEEK_OF_YEAR);
    }
    if (smaller == NSCalendarUnitHour && larger == NSCalendarUnitDay) {
        return Range{0, 24};
    }
    if ((smaller == NSCalendarUnitMinute && larger == NSCalendarUnitHour) ||
        (smaller == NSCalendarUnitSecond && larger == NSCalendarUnitMinute)) {
        return Range{0, 60};
    }
    return std::nullopt;
}

bool Calendar::isDate(const Date& date, const Date& sameDayAsDate) const {
    return isDate(date, sameDayAsDate, NSCalendarUnitDay);
}

ComparisonResult Calendar::compareDate(const Date& date, const Date& other, NSCalendarUnit granularity) const {
    const auto a = dateInterval(granularity, date);
    const auto b = dateInterval(granularity, other);
    if (!a || !b) {
        return compareValues(date.timeIntervalSince1970(), other.timeIntervalSince1970());
    }
    return compareValues(a->startDate.timeIntervalSince1970(), b->startDate.timeIntervalSince1970());
}

bool Calendar::isDate(const Date& date, const Date& other, NSCalendarUnit granularity) const {
    return compareDate(date, other, granularity) == NSOrderedSame;
}

bool Calendar::isDateInToday(const Date& date) const {
    return isDate(date, Date::now());
}

bool Calendar::isDateInYesterday(const Date& date) const {
    const auto yesterday = dateByAddingUnit(NSCalendarUnitDay, -1, Date::now());
    return yesterday && isDate(date, *yesterday);
}

bool Calendar::isDateInTomorrow(const Date& date) const {
    const auto tomorrow = dateByAddingUnit(NSCalendarUnitDay, 1, Date::now());
    return tomorrow && isDate(date, *tomorrow);
}

bool Calendar::isDateInWeekend(const Date& date) const {
    std::lock_guard lock(mutex_);
    UErrorCode status = U_ZERO_ERROR;
    const bool weekend = icu_->calendar->isWeekend(udate(date), status);
    return U_SUCCESS(status) && weekend;
}

namespace {

bool isWeekendDay(const icu::Calendar& calendar, long weekday) {
    UErrorCode status = U_ZERO_ERROR;
    const UCalendarWeekdayType type = calendar.getDayOfWeekType(static_cast<UCalendarDaysOfWeek>(weekday), status);
    return U_SUCCESS(status) && type != UCAL_WEEKDAY;
}

// The weekend that contains the day the calendar is set to, the calendar left at its start.
std::optional<DateInterval> weekendAround(icu::Calendar& calendar) {
    truncateToDay(calendar);
    UErrorCode status = U_ZERO_ERROR;
    int guard = 0;
    auto previousWeekday = [&] {
        return get(calendar, UCAL_DAY_OF_WEEK) == 1 ? 7 : get(calendar, UCAL_DAY_OF_WEEK) - 1;
    };
    while (guard++ < 7 && isWeekendDay(calendar, previousWeekday())) {
        calendar.add(UCAL_DATE, -1, status);
    }
    auto start = timeOf(calendar);
    int days = 0;
    while (days < 7 && isWeekendDay(calendar, get(calendar, UCAL_DAY_OF_WEEK))) {
        calendar.add(UCAL_DATE, 1, status);
        ++days;
    }
    auto end = timeOf(calendar);
    if (!start || !end || days == 0 || days == 7 || U_FAILURE(status)) {
        return std::nullopt;
    }
    return DateInterval{*start, end->timeIntervalSinceDate(*start)};
}

} // namespace

std::optional<DateInterval> Calendar::dateIntervalOfWeekend(const Date& date) const {
    std::lock_guard lock(mutex_);
    icu::Calendar& calendar = *icu_->calendar;
    setTo(calendar, date);
    if (!isWeekendDay(calendar, get(calendar, UCAL_DAY_OF_WEEK))) {
        return std::nullopt;
    }
    return weekendAround(calendar);
}

std::optional<DateInterval> Calendar::nextWeekend(const Date& date, unsigned long options) const {
    std::lock_guard lock(mutex_);
    icu::Calendar& calendar = *icu_->calendar;
    const bool backwards = options & NSCalendarSearchBackwards;
    setTo(calendar, date);
    truncateToDay(calendar);
    UErrorCode status = U_ZERO_ERROR;
    for (int step = 0; step < 15; ++step) {
        calendar.add(UCAL_DATE, backwards ? -1 : 1, status);
        if (U_FAILURE(status)) {
            return std::nullopt;
        }
        if (!isWeekendDay(calendar, get(calendar, UCAL_DAY_OF_WEEK))) {
            continue;
        }
        auto probe = std::unique_ptr<icu::Calendar>(calendar.clone());
        auto weekend = weekendAround(*probe);
        if (!weekend) {
            return std::nullopt;
        }
        const bool found = backwards ? weekend->endDate() <= date : date < weekend->startDate;
        if (found) {
            return weekend;
        }
    }
    return std::nullopt;
}

std::vector<std::string> Calendar::weekdaySymbols() const {
    return detail::dateSymbols(detail::IcuAccess::locale(locale_), true, icu::DateFormatSymbols::WIDE);
}

std::vector<std::string> Calendar::shortWeekdaySymbols() const {
    return detail::dateSymbols(detail::IcuAccess::locale(locale_), true, icu::DateFormatSymbols::ABBREVIATED);
}

std::vector<std::string> Calendar::veryShortWeekdaySymbols() const {
    return detail::dateSymbols(detail::IcuAccess::locale(locale_), true, icu::DateFormatSymbols::NARROW);
}

std::vector<std::string> Calendar::monthSymbols() const {
    return detail::dateSymbols(detail::IcuAccess::locale(locale_), false, icu::DateFormatSymbols::WIDE);
}

std::vector<std::string> Calendar::shortMonthSymbols() const {
    return detail::dateSymbols(detail::IcuAccess::locale(locale_), false, icu::DateFormatSymbols::ABBREVIATED);
}

} // namespace ns
