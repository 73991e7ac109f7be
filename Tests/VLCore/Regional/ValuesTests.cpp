#include "RegionalTestSupport.h"

#include "VLCore/Dates/DateFormatterExtensions.h"
#include "VLCore/Dates/DateStrings.h"
#include "VLCore/Managers/VLCacheManager.h"
#include "VLCore/Models/VLCategory.h"
#include "VLCore/Models/VLCountry.h"
#include "VLCore/Models/VLCurrency.h"
#include "VLCore/Models/VLDateHelpers.h"
#include "VLCore/Models/VLDateRange.h"
#include "VLCore/Models/VLEvent.h"
#include "VLCore/Models/VLGrouping.h"
#include "VLCore/Models/VLPhoneCodeManager.h"
#include "VLCore/Models/VLVenue.h"
#include "VLCore/Presentation/EmptyStateViewModel.h"
#include "VLCore/Presentation/VLEventGroupLabel.h"
#include "VLCore/Presentation/VLVenueLookup.h"
#include "VLCore/Search/VLSearchQueryExtension.h"
#include "VLCore/User/VLUser.h"
#include "VLCore/User/VLUserContact.h"

#include "CoreLocation/Location.h"
#include "Foundation/Core/Assert.h"
#include "Foundation/Core/Decimal.h"
#include "Foundation/Dispatch/Clock.h"
#include "Foundation/Dispatch/DispatchQueue.h"
#include "Foundation/Dispatch/RunLoop.h"
#include "Foundation/IO/KeyedArchiver.h"
#include "Foundation/IO/KeyedUnarchiver.h"
#include "Foundation/IO/NotificationCenter.h"
#include "Foundation/Locale/Calendar.h"
#include "UIKit/Controllers/Application.h"

#include <thread>

namespace {

using regional::json;

// 2024-03-01 18:30:00 UTC.
constexpr double kMarch1 = 1709317800;

ns::Date utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    ns::Calendar calendar(ns::NSCalendarIdentifierGregorian);
    calendar.setTimeZone(ns::TimeZone::gmt());
    ns::DateComponents components;
    components.year = year;
    components.month = month;
    components.day = day;
    components.hour = hour;
    components.minute = minute;
    components.second = second;
    return *calendar.dateFromComponents(components);
}

class ValuesTest : public regional::RegionalTest {};

TEST_F(ValuesTest, CurrenciesRoundByTheirDigitsAndArchiveThem) {
    const auto yen = VLCurrency::initWithCurrencyCode("JPY");
    const auto dollar = VLCurrency::initWithCurrencyCode("USD");
    struct Case {
        std::shared_ptr<VLCurrency> currency;
        const char* amount;
        const char* rounded;
    };
    for (const Case& c : {Case{yen, "10.5", "11"}, Case{yen, "9.5", "10"}, Case{dollar, "1.005", "1.01"}}) {
        const auto value = ns::Decimal::fromString(c.amount);
        EXPECT_EQ(value.rounding(c.currency->decimalBehavior()).stringValue(), c.rounded) << c.amount;
    }
    EXPECT_TRUE(VLCurrency::initWithCurrencyCode("JPY", json(R"({"fractionDigits": 2})"))->isEqual(yen.get()));
    EXPECT_FALSE(VLCurrency::currencyInfoForCode("XYZ"));
    // The archive keeps its digits even for a code this build's table lacks.
    const auto odd = VLCurrency::initWithCurrencyCode("XYZ", json(R"({"fractionDigits": 4})"));
    const auto data = ns::KeyedArchiver::archivedDataWithRootObject(odd);
    ASSERT_TRUE(data);
    const auto back = ns::KeyedUnarchiver::unarchivedObjectOfClass<VLCurrency>(*data);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->currencyCode(), "XYZ");
    EXPECT_EQ(back->fractionDigits(), 4u);
    EXPECT_NE(dollar->description().find("> USD"), std::string::npos);
}

TEST_F(ValuesTest, CountriesAndCallingCodes) {
    EXPECT_EQ(VLCountry::countryWithCode("DE")->name(), "Germany");
    EXPECT_EQ(VLCountry::countryWithCode("QQ")->name(), "QQ");
    EXPECT_TRUE(VLCountry::countryWithCode("DE")->isEqual(std::make_shared<VLCountry>("DE", "x").get()));

    ns::setCurrentLocaleIdentifierForTesting("de_DE");
    const VLPhoneCodeManager manager;
    const auto germany = manager.findCountryPhoneCodeWithCountryCode("DE");
    ASSERT_TRUE(germany);
    EXPECT_EQ(germany->formatText(), "49 ( Deutschland )");
    EXPECT_EQ(manager.findCountryPhoneCodeWithFormatText("49 ( Deutschland )"), germany);
    const auto shared = manager.findCountryPhoneCodeWithPhoneCode("1");
    ASSERT_TRUE(shared);
    EXPECT_TRUE(shared->countryCode() == "US" || shared->countryCode() == "CA" || shared->phoneCode() == "1");
    EXPECT_FALSE(manager.findCountryPhoneCodeWithCountryCode("QQ"));
    // Sorted by the name in the user's language: Ägypten comes right after Afghanistan-like names, not by code.
    const auto& list = manager.codePhoneList();
    const auto position = [&list](const std::string& text) {
        return std::find(list.begin(), list.end(), text) - list.begin();
    };
    EXPECT_LT(position("20 ( Ägypten )"), position("49 ( Deutschland )"));
    EXPECT_LT(position("49 ( Deutschland )"), position("1 ( Vereinigte Staaten )"));
}

TEST_F(ValuesTest, UserContactsFromBothShapes) {
    const auto contact = VLUserContact::initWithContactsResponse(json(R"({
        "id": "c1", "name": {"firstName": "Ann", "lastName": "Lee", "company": ""},
        "address": {"line1": "1 High St", "city": "London", "zipOrPostalCode": "SW1A 1AA", "country": "GB"},
        "phoneNumber": "0000000000", "phoneCallingCode": "44", "email": "Ann@Example.com", "defaultInd": "Y"})"));
    EXPECT_TRUE(contact->isDefault());
    EXPECT_FALSE(contact->hasPhoneNumber());
    EXPECT_EQ(contact->fullName(), "Ann Lee");
    EXPECT_TRUE(contact->isFullContact());

    const auto business = VLUserContact::initWithBusinessInfoResponse(json(R"({
        "businessGuid": "b1", "firstName": "ann", "lastName": "LEE", "companyName": "",
        "address": {"address1": "1 High St", "city": "London", "postcode": "SW1A 1AA", "country": "GB"},
        "phone": {"phone": "0000000000", "phoneCountryCode": "44"}, "email": "ann@example.com"})"));
    EXPECT_EQ(business->contactId(), "b1");
    EXPECT_FALSE(business->isDefault());
    // Case, id and default flag take no part in equality, nor in the hash.
    EXPECT_TRUE(contact->isEqual(business.get()));
    EXPECT_EQ(contact->hash(), business->hash());

    for (const auto* flag : {"y", "YES"}) {
        EXPECT_FALSE(
            VLUserContact::initWithContactsResponse(json(ns::format(R"({"defaultInd": "%s"})", flag)))->isDefault());
    }
    const auto bare = std::make_shared<VLUserContact>();
    const auto address = bare->address();
    EXPECT_EQ(bare->address(), address);
    bare->setFirstName("A");
    bare->setLastName("B");
    EXPECT_FALSE(bare->isFullContact()); // no country
    contact->setNationalID("X1");
    const auto copy = contact->copy();
    EXPECT_EQ(copy->address(), contact->address());
    EXPECT_FALSE(copy->nationalID());
    EXPECT_EQ(copy->contactId(), "c1");
    contact->setCompany(std::nullopt); // the company may be missing where the rules leave it optional
    EXPECT_TRUE(contact->isFullContact());
    contact->setFirstName(std::nullopt);
    EXPECT_FALSE(contact->isFullContact());

    const auto sorted = VLUserContact::countriesSortedByNameFromCountryCodes({"US", "DE", "GB"});
    EXPECT_EQ(sorted.front()->countryCode(), "DE");
    EXPECT_EQ(&VLUserContact::availableCountries(), &VLUserContact::availableCountries());
}

TEST_F(ValuesTest, SearchQueryValues) {
    using namespace VLSearchQueryExtension;
    EXPECT_EQ(orValue(orValue("", "a"), "b"), "a |b");
    EXPECT_EQ(andValueArray("", {"x", "y"}), "x +y");
    EXPECT_EQ(andExactValueArray("", {"x", "y"}), "\"x\" +\"y\"");
    EXPECT_EQ(notValue("", "a"), " -a");
    EXPECT_EQ(queryWithExactValueNot("a"), " -\"a\"");
    EXPECT_EQ(orExactValue("a", "b c"), "a |\"b c\"");
    EXPECT_EQ(commaValue(commaValue(commaValue("", "1"), "2"), "3"), "1,2,3");
    ns::setCurrentLocaleIdentifierForTesting("ar_EG");
    ns::setCurrentTimeZoneNameForTesting("Asia/Tokyo");
    EXPECT_EQ(valueFromDate(ns::Date::dateWithTimeIntervalSince1970(kMarch1), utc(2024, 3, 2, 6)),
              "2024-03-01T18:30 TO 2024-03-02T06:00");
    EXPECT_FALSE(valueFromDate(ns::Date::dateWithTimeIntervalSince1970(kMarch1), std::nullopt));
}

TEST_F(ValuesTest, DateStringsInSeveralZonesAndLocales) {
    const auto wallClock =
        VLDateHelpers::dateFromDateTimeStringNoTimezone(std::string_view("2024-03-01T19:30:00.123Z"));
    ASSERT_TRUE(wallClock);
    EXPECT_FALSE(VLDateHelpers::dateFromDateTimeStringNoTimezone(std::string_view("2024-03-01T19:30:0")));
    EXPECT_TRUE(VLDateHelpers::dateFromDateTimeStringNoTimezone(std::string_view("2024-03-01T19:30:00")));
    EXPECT_FALSE(VLDateHelpers::dateFromDateTimeStringNoTimezone(std::string_view("")));

    struct Case {
        const char* locale;
        const char* zone;
        const char* utcTime;
    };
    // The wall-clock time comes back whatever the device's zone; AM/PM lowered only where written so.
    for (const Case& c :
         {Case{"en_US", "Asia/Tokyo", "7:30\u202Fpm"}, Case{"en_US", "America/Los_Angeles", "7:30\u202Fpm"},
          Case{"de_DE", "Europe/Berlin", "19:30"}, Case{"ko_KR", "Asia/Seoul", "오후 7:30"}}) {
        ns::setCurrentLocaleIdentifierForTesting(c.locale);
        ns::setCurrentTimeZoneNameForTesting(c.zone);
        EXPECT_EQ(DateStrings::timeStringForUTC(*wallClock, true), c.utcTime) << c.locale;
    }

    ns::setCurrentLocaleIdentifierForTesting("en_US");
    ns::setCurrentTimeZoneNameForTesting("America/New_York");
    const auto gmt = ns::TimeZone::timeZoneForSecondsFromGMT(0);
    EXPECT_EQ(DateStrings::dateAndTimeStringForTimeZone(*wallClock, gmt), "Fri, Mar 1, 2024 - 7:30\u202Fpm");
    EXPECT_EQ(DateStrings::dateAndTimeStringForTimeZone(*wallClock, std::nullopt), "Fri, Mar 1, 2024 - 2:30\u202Fpm");
    EXPECT_EQ(DateStrings::timeStringForTimeZone(*wallClock, ns::TimeZone::timeZoneWithName("Europe/London")),
              "7:30\u202Fpm");
    EXPECT_EQ(DateStrings::timeStringForTimeZone(*wallClock, ns::TimeZone::timeZoneWithName("America/Chicago")),
              "1:30\u202Fpm");
    {
        // In winter Phoenix and Denver are both "MST"; a July time must still come out in each zone's rules.
        ns::Clock::setCurrentForTesting(std::make_shared<ns::ManualClock>());
        const ns::Date july = utc(2024, 7, 1, 18);
        EXPECT_EQ(DateStrings::timeStringForTimeZone(july, ns::TimeZone::timeZoneWithName("America/Phoenix")),
                  "11:00\u202Fam");
        EXPECT_EQ(DateStrings::timeStringForTimeZone(july, ns::TimeZone::timeZoneWithName("America/Denver")),
                  "12:00\u202Fpm");
        ns::Clock::setCurrentForTesting(nullptr);
    }
    EXPECT_EQ(DateStrings::weekdayStringForTimeZone(utc(2024, 3, 2, 2), ns::TimeZone::timeZoneWithName("Asia/Tokyo")),
              "Sat");
    EXPECT_EQ(DateStrings::weekdayString(utc(2024, 3, 2, 2)), "Fri");
    EXPECT_EQ(DateStrings::weekdayStringForTimeZone(utc(2024, 3, 2, 2), std::nullopt), "Fri");
    EXPECT_EQ(DateStrings::dayOfWeek(utc(2024, 3, 2, 2)), "Sat");
    EXPECT_FALSE(DateStrings::dayOfWeek(std::nullopt));
    EXPECT_EQ(DateStrings::dateStringForTimeZone(*wallClock, gmt), "Mar 1");
    EXPECT_EQ(DateStrings::mediumDateString(*wallClock), "Fri, Mar 1, 2024");

    const ns::Date now = ns::Date::now();
    const ns::Date nextYear = now.dateByAddingTimeInterval(366 * 86400.0);
    EXPECT_EQ(DateFormatterExtensions::mediumDateConditionalYearFormatter(now)->dateFormat(), "MMMM d");
    EXPECT_EQ(DateFormatterExtensions::mediumDateConditionalYearFormatter(nextYear)->dateFormat(), "MMMM d, yyyy");
    EXPECT_EQ(DateFormatterExtensions::fullDateConditionalYearFormatter(now)->dateFormat(), "EEE, MMM d");

    ns::setCurrentLocaleIdentifierForTesting("de_DE");
    EXPECT_EQ(DateStrings::mediumDateString(*wallClock), "Fr., 1. März 2024");
    EXPECT_EQ(DateFormatterExtensions::apiDateWithUTCTimeZoneFormatter()->stringFromDate(*wallClock),
              "2024-03-01T19:30:00+0000");
    EXPECT_EQ(VLDateHelpers::dateFromDateTimeStringWithTimezone("2024-03-01T14:30:00-0500"), wallClock);
}

TEST_F(ValuesTest, PresetRangesInUTCAcrossMonthEndsAndDaylightSaving) {
    ns::setCurrentTimeZoneNameForTesting("America/Los_Angeles");
    struct Case {
        ns::Date date;
        ns::Date start;
        ns::Date end;
    };
    // A Wednesday, a Friday, a Saturday and a Sunday (the last across the US change to summer time).
    for (const Case& c : {Case{utc(2024, 3, 6, 12), utc(2024, 3, 8), utc(2024, 3, 10, 23, 59, 59)},
                          Case{utc(2024, 3, 8, 23), utc(2024, 3, 8), utc(2024, 3, 10, 23, 59, 59)},
                          Case{utc(2024, 3, 9, 1), utc(2024, 3, 8), utc(2024, 3, 10, 23, 59, 59)},
                          Case{utc(2024, 3, 10, 22), utc(2024, 3, 8), utc(2024, 3, 10, 23, 59, 59)},
                          Case{utc(2024, 2, 28, 12), utc(2024, 3, 1), utc(2024, 3, 3, 23, 59, 59)}}) {
        ns::Calendar other(ns::NSCalendarIdentifierGregorian);
        other.setTimeZone(*ns::TimeZone::timeZoneWithName("Asia/Tokyo"));
        const auto range = VLDateRange::ThisWeekend(c.date, other).asDateRange();
        EXPECT_EQ(range->startingDate(), c.start);
        EXPECT_EQ(range->endingDate(), c.end);
    }
    for (const Case& c : {Case{utc(2024, 2, 29, 23), utc(2024, 2, 1), utc(2024, 2, 29, 23, 59, 59)},
                          Case{utc(2023, 12, 31, 23), utc(2023, 12, 1), utc(2023, 12, 31, 23, 59, 59)},
                          Case{utc(2024, 3, 31, 12), utc(2024, 3, 1), utc(2024, 3, 31, 23, 59, 59)}}) {
        const auto range = VLDateRange::ThisMonth(c.date).asDateRange();
        EXPECT_EQ(range->startingDate(), c.start);
        EXPECT_EQ(range->endingDate(), c.end);
    }
    const auto today = VLDateRange::today();
    ASSERT_TRUE(today->startingDate() && today->endingDate());
    EXPECT_EQ(today->endingDate()->timeIntervalSinceDate(*today->startingDate()), 86399);
    EXPECT_EQ(static_cast<long long>(today->startingDate()->timeIntervalSince1970()) % 86400, 0);
    // 23:30 on 5 June, eight hours behind UTC: the UTC day is 6 June.
    ns::setCurrentTimeZoneNameForTesting("Pacific/Pitcairn");
    ns::Clock::setCurrentForTesting(std::make_shared<ns::ManualClock>(utc(2024, 6, 6, 7, 30).timeIntervalSince1970()));
    const auto sixthOfJune = VLDateRange::today();
    ns::Clock::setCurrentForTesting(nullptr);
    EXPECT_EQ(sixthOfJune->startingDate(), utc(2024, 6, 6));
    EXPECT_EQ(sixthOfJune->endingDate(), utc(2024, 6, 6, 23, 59, 59));
    EXPECT_NE(VLDateRange::allDates(), VLDateRange::allDates());
    EXPECT_FALSE(VLDateRange::allDates()->startingDate());
    EXPECT_TRUE(VLDateRange::thisMonth()->startingDate());
}

TEST_F(ValuesTest, GroupLabelVenueLookupAndEmptyState) {
    const auto grouping = [](const char* id) {
        auto g = std::make_shared<VLGrouping>();
        g->setGroupingId(id ? std::optional<std::string>(id) : std::nullopt);
        return g;
    };
    struct Case {
        std::vector<const char*> groupings;
        std::vector<const char*> categories;
        const char* label;
    };
    for (const Case& c : {Case{{"7", "121"}, {}, "NFL"}, Case{{"115", "81"}, {}, "NBA"},
                          Case{{"x12", nullptr}, {"5", "174"}, "Theater"}, Case{{"144"}, {"1"}, "NHL"},
                          Case{{}, {}, ""}, Case{{"99999999999999999999"}, {"2"}, ""}}) {
        VLEvent event;
        VLEvent::Groupings groupings;
        for (const auto* id : c.groupings) {
            groupings.push_back(grouping(id));
        }
        VLEvent::Categories categories;
        for (const auto* id : c.categories) {
            categories.push_back(VLCategory::initWithID(id));
        }
        event.setGroupings(groupings);
        event.setCategories(categories);
        EXPECT_EQ(event.gcf(), c.label);
    }

    const auto venueAt = [](double latitude, double longitude) {
        auto venue = std::make_shared<VLVenue>();
        venue->setLocation(std::make_shared<cl::Location>(latitude, longitude));
        return venue;
    };
    const auto nw = VLVenueLookup::mapPointForCoordinate({52.6, 13.2});
    const auto se = VLVenueLookup::mapPointForCoordinate({52.4, 13.6});
    const VLVenueLookup::MapRect berlin{nw, se.x - nw.x, se.y - nw.y};
    const auto paris = venueAt(48.85, 2.35);
    const auto mitte = venueAt(52.52, 13.405);
    const auto kreuzberg = venueAt(52.49, 13.4);
    EXPECT_FALSE(VLVenueLookup::first({}, berlin));
    EXPECT_FALSE(VLVenueLookup::first({paris, std::make_shared<VLVenue>()}, berlin));
    EXPECT_EQ(VLVenueLookup::first({paris, kreuzberg, mitte}, berlin), kreuzberg);

    const EmptyStateViewModel model("Nothing here");
    const EmptyStateRepresentable& representable = model;
    EXPECT_EQ(representable.title(), "Nothing here");
    EXPECT_FALSE(representable.subtitle());
}

TEST_F(ValuesTest, OrderCachesSurviveGoingOfflineAndLogOut) {
    VLCacheManager::resetForTesting();
    const auto cache = VLCacheManager::sharedInstance();
    const auto orders = json(R"({"orders": [{"id": 1}]})");
    cache->setActiveOrders(orders, "guid-1");
    cache->setOrderDetail(json(R"({"id": 1})"), "1");
    cache->setOrderDetail(json(R"({"id": 2})"), "2");
    cache->setOrderDetail(std::nullopt, "2");
    EXPECT_EQ(cache->getActiveOrdersForUserGuid("guid-1"), orders);
    EXPECT_FALSE(cache->getActiveOrdersForUserGuid("guid-2"));
    EXPECT_FALSE(cache->getActiveOrdersForUserGuid(std::nullopt));
    EXPECT_FALSE(cache->getOrderDetailForOrderId("2"));

    // Going to the background writes the maps; the next run reads them.
    ns::NotificationCenter::defaultCenter()->postNotificationName(ui::UIApplicationDidEnterBackgroundNotification);
    VLCacheManager::resetForTesting();
    EXPECT_EQ(cache->getActiveOrdersForUserGuid("guid-1"), orders);
    EXPECT_EQ(cache->getOrderDetailForOrderId("1"), json(R"({"id": 1})"));

    // Log-out removes the disk entries and the replies in memory, so a later flush can't bring them back.
    ns::NotificationCenter::defaultCenter()->postNotificationName(VLNotificationUserLoggedOut);
    EXPECT_FALSE(VLDiskUtilities::sharedInstance()->valueForKey(VLCacheManagerOrdersKey));
    EXPECT_FALSE(cache->getActiveOrdersForUserGuid("guid-1"));
    EXPECT_FALSE(cache->getOrderDetailForOrderId("1"));
    ns::NotificationCenter::defaultCenter()->postNotificationName(ui::UIApplicationDidEnterBackgroundNotification);
    VLCacheManager::resetForTesting();
    EXPECT_FALSE(cache->getActiveOrdersForUserGuid("guid-1"));
    EXPECT_FALSE(cache->getOrderDetailForOrderId("1"));

    bool threw = false;
    std::thread([&threw] {
        try {
            (void)VLCacheManager::ordersResponses();
        } catch (const ns::AssertionFailure& failure) {
            threw = std::string(failure.what()).find("Must call from main thread only") != std::string::npos;
        }
    }).join();
    EXPECT_TRUE(threw);
    VLCacheManager::resetForTesting();
}

} // namespace
