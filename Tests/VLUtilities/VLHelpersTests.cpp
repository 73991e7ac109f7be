#include "VLUtilities/Core/VLAppInfo.h"
#include "VLUtilities/Core/VLArray.h"
#include "VLUtilities/Core/VLData.h"
#include "VLUtilities/Core/VLDate.h"
#include "VLUtilities/Core/VLJWT.h"
#include "VLUtilities/Core/VLLocale.h"
#include "VLUtilities/Core/VLObject.h"
#include "VLUtilities/Core/VLOpenURLHandler.h"
#include "VLUtilities/Core/VLQueue.h"
#include "VLUtilities/Core/VLShared.h"
#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/Core/VLTimeZone.h"
#include "VLUtilities/Core/VLURLAdditions.h"

#include "UtilitiesTestSupport.h"

#include <gtest/gtest.h>

#include <thread>

using vlutiltest::utc;

namespace {
class VLHelpersTest : public vlutiltest::PinnedTest {};

struct Counter {
    Counter() { ++made; }
    static inline std::atomic<int> made{0};
};
} // namespace

TEST_F(VLHelpersTest, SharedInstanceIsOnePerClassUnderConcurrentFirstUse) {
    vl::resetShared<Counter>();
    Counter::made = 0;
    std::vector<std::shared_ptr<Counter>> seen(8);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        threads.emplace_back([&seen, i] { seen[i] = vl::shared<Counter>(); });
    }
    for (auto& t : threads) {
        t.join();
    }
    EXPECT_EQ(Counter::made, 1);
    for (const auto& s : seen) {
        EXPECT_EQ(s, seen[0]);
    }
    vl::resetShared<Counter>();
    EXPECT_NE(vl::shared<Counter>(), seen[0]);
}

TEST_F(VLHelpersTest, TextHelpers) {
    struct Version {
        const char* a;
        const char* b;
        long order;
    } versions[] = {{"5.9", "5.10.0", -1},   {"5.10.0", "5.9", 1}, {"5.10", "5.10.0", 0},
                    {"1.2.3", "1.2.10", -1}, {"2", "10", -1},      {"1.0b", "1.0a", 1}};
    for (const auto& v : versions) {
        EXPECT_EQ(VLString::compareAppVersions(v.a, v.b), v.order) << v.a << " vs " << v.b;
    }
    EXPECT_TRUE(VLString::hasOnlyWhitespaces(""));
    EXPECT_TRUE(VLString::hasOnlyWhitespaces(" \t\n"));
    EXPECT_FALSE(VLString::hasOnlyWhitespaces(" a "));
    EXPECT_EQ(VLString::trim("  Mara \n"), "Mara");
    EXPECT_TRUE(VLString::isEqualToCaselessString("ÉTÉ", "été"));
    EXPECT_TRUE(VLString::isStringEqualToCaselessString(std::nullopt, std::nullopt));
    EXPECT_FALSE(VLString::isStringEqualToCaselessString(std::string("a"), std::nullopt));
    EXPECT_EQ(VLString::stringWithNilCheckForString(std::optional<std::string>()), "");
    EXPECT_EQ(VLString::stringByDecodingHTMLEntities("Tom &amp; Jerry &#233;&#x21;"), "Tom & Jerry é!");
    EXPECT_EQ(VLString::removeOcurrencesForNSArray(std::string("Mara Quellen Tickets"), {"Tickets", "Billets"}),
              "Mara Quellen");
    EXPECT_FALSE(VLString::removeOcurrencesForNSArray(std::nullopt, {"Tickets"}));
    // UTF-16 indexes: the emoji takes two units.
    EXPECT_EQ(VLString::indexOfCharacter("a😀b,c,", u',', 0), 4u);
    EXPECT_EQ(VLString::indexOfCharacter("a😀b,c,", u',', 5), 6u);
    EXPECT_EQ(VLString::indexOfCharacter("abc", u',', 0), ns::NSNotFound);
    EXPECT_EQ(VLString::numberValue(" 12.50 ")->stringValue(), "12.5");
    EXPECT_FALSE(VLString::numberValue("12,50"));
    EXPECT_TRUE(VLString::isEmailAddress("fan@example.co.uk"));
    EXPECT_FALSE(VLString::isEmailAddress(""));
    EXPECT_FALSE(VLString::isEmailAddress("fan@example"));
    const auto marked =
        VLString::rangesOfStringsBySurroundingSeparators("Read <l1>terms<l2> and <l1>privacy<l2>.", {"<l1>", "<l2>"});
    EXPECT_EQ(marked.text, "Read terms and privacy.");
    EXPECT_EQ(marked.ranges, (std::vector<ns::Range>{{5, 5}, {15, 7}}));
    EXPECT_TRUE(VLString::isVisaCardNumber("4111 1111 1111 1111"));
    EXPECT_TRUE(VLString::isMasterCardNumber("2221000000000009"));
    EXPECT_TRUE(VLString::isAmericanExpressCardNumber("378282246310005"));
    EXPECT_FALSE(VLString::isVisaCardNumber("5555555555554444"));
}

TEST_F(VLHelpersTest, DatesAndCalendars) {
    const auto date = utc(2026, 12, 17, 23, 30);
    EXPECT_EQ(VLDate::yearString(date), "2026");
    EXPECT_EQ(VLDate::yearString(utc(2027, 1, 1, 2), ns::TimeZone::gmt()), "2027");
    EXPECT_EQ(VLDate::yearString(utc(2027, 1, 1, 2)), "2026"); // still 31 December in New York
    EXPECT_EQ(VLDate::millisecondsToDate(date, date.dateByAddingTimeInterval(1.5)).stringValue(), "1500");
    EXPECT_EQ(VLDate::millisecondsToDate(ns::Date(0.1), ns::Date(0.3)).stringValue(), "200");
    EXPECT_EQ(VLDate::dateStringInLocale(date, ns::Locale("en_GB"), ns::TimeZone::gmt()), "17 Dec 2026");

    ns::setNowProviderForTesting([] { return utc(2026, 6, 1).timeIntervalSince1970(); });
    const auto zone = *ns::TimeZone::timeZoneWithName("Europe/London");
    EXPECT_EQ(VLDate::fullMonthDayTimeConditionalYearStringWithTimeZone(utc(2026, 12, 17, 19, 30), zone),
              "December 17 at 7:30\u202FPM");
    EXPECT_EQ(VLDate::fullMonthDayTimeConditionalYearStringWithTimeZone(utc(2027, 1, 3, 20), zone),
              "January 3, 2027 at 8:00\u202FPM");
    EXPECT_EQ(VLDate::convertDateFormat("2026-12-17", "yyyy-MM-dd", "dd/MM/yyyy"), "17/12/2026");
    EXPECT_FALSE(VLDate::convertDateFormat("17.12.2026", "yyyy-MM-dd", "dd/MM/yyyy"));

    // Relative texts from the pinned "now" (1 June 2026).
    const struct {
        double offset;
        const char* text;
    } relative[] = {{-30, "now"},
                    {-5 * 60 - 10, "5 minutes ago"},
                    {2 * 3600 + 5, "in 2 hours"},
                    {-86400 - 60, "yesterday"},
                    {-10 * 86400, "1 week ago"},
                    {-45 * 86400, "1 month ago"},
                    {800 * 86400, "in 2 years"}};
    for (const auto& r : relative) {
        EXPECT_EQ(VLDate::fuzzyLocalizedStringValue(utc(2026, 6, 1).dateByAddingTimeInterval(r.offset)), r.text);
    }

    auto calendar = VLTimeZone::gmtGregorianCalendar();
    EXPECT_EQ(calendar.timeZone().name(), "GMT");
    EXPECT_EQ(VLCalendar::monthNameOfDate(calendar, date), "December");
    EXPECT_EQ(VLCalendar::numberOfDaysInWeek(calendar), 7);
    EXPECT_EQ(VLCalendar::numberOfDaysInMonth(calendar, utc(2028, 2, 10)), 29);
    EXPECT_EQ(VLCalendar::numberOfWeeksInMonth(calendar, utc(2026, 2, 10)), 4); // Feb 2026 starts on a Sunday
    EXPECT_EQ(VLCalendar::numberOfWeeksInMonth(calendar, utc(2026, 8, 10)), 6);
    EXPECT_TRUE(VLCalendar::isFirstOfMonth(calendar, utc(2026, 3, 1, 12)));
    EXPECT_TRUE(VLCalendar::isEndOfMonth(calendar, utc(2026, 4, 30, 12)));
    EXPECT_EQ(VLCalendar::lastMonthIndexOfYear(calendar), 12);
    auto local = VLTimeZone::localGregorianCalendar();
    EXPECT_EQ(VLCalendar::numberOfHoursInDay(local, utc(2026, 3, 8, 12)), 23);
    EXPECT_EQ(VLCalendar::numberOfHoursInDay(local, utc(2026, 11, 1, 12)), 25);
    EXPECT_EQ(VLCalendar::numberOfHoursInDay(local, utc(2026, 11, 2, 12)), 24);
    EXPECT_EQ(NSDateSecondsPerDay, 86400);
}

TEST_F(VLHelpersTest, LocaleHelpers) {
    EXPECT_EQ(VLLocale::posixLocale().localeIdentifier(), "en_US_POSIX");
    EXPECT_EQ(VLLocale::currentCountryCode(), "US");
    VLLocale::testWithDeviceRegion("gb");
    EXPECT_EQ(VLLocale::currentCountryCode(), "GB");
    EXPECT_NEAR(*VLLocale::currentCountryLatitude(), 54.0, 1.0);
    VLLocale::testWithDeviceRegion(std::nullopt);
    EXPECT_EQ(VLLocale::currentCountryCode(), "US");
    EXPECT_EQ(VLLocale::currentLanguageCode(), "en");
    EXPECT_EQ(VLLocale::currencyCodeFor("GB"), "GBP");
    EXPECT_EQ(VLLocale::currencyCodeFor("de"), "EUR");
    EXPECT_FALSE(VLLocale::currencyCodeFor("ZZ"));
    EXPECT_FALSE(VLLocale::currencyCodeFor(""));
    EXPECT_EQ(VLLocale::currencySymbolForCurrencyCode("USD"), "$");
    EXPECT_EQ(VLLocale::decimalStringInCurrentLocaleWithFractionDigits(ns::Decimal::fromString("1234.5"), 2),
              "1,234.50");
    EXPECT_EQ(VLLocale::currencyStringInCurrentLocale(ns::Decimal(25), "USD", 0), "$25");
}

TEST_F(VLHelpersTest, URLHelpers) {
    const auto url = *ns::URL::URLWithString("velbrin://event?id=42&name=Big%20Show&flag&id=43");
    const auto parameters = VLURLAdditions::vl_queryParameters(url);
    EXPECT_EQ(parameters.at("id"), "43");
    EXPECT_EQ(parameters.at("name"), "Big Show");
    EXPECT_EQ(parameters.at("flag"), "");
    EXPECT_EQ(VLURLAdditions::queryParametersFromString("?a=1&b=x%2By").at("b"), "x+y");

    const auto base = *ns::URL::URLWithString("https://api.example.com/search?q=rock");
    const auto appended = VLURLAdditions::urlByAppendingParameters(
        base, ns::Value::object({{"page", 2}, {"includeMetas", true}, {"city", "New York"}}));
    EXPECT_EQ(appended->absoluteString(),
              "https://api.example.com/search?q=rock&city=New%20York&includeMetas=true&page=2");
    EXPECT_EQ(
        VLURLAdditions::urlByUpgradingScheme(*ns::URL::URLWithString("http://img.example.com/a.png")).absoluteString(),
        "https://img.example.com/a.png");
    EXPECT_EQ(VLURLAdditions::urlByUpgradingScheme(*ns::URL::URLWithString("ftp://x/y")).absoluteString(), "ftp://x/y");
}

TEST_F(VLHelpersTest, GzipAndGunzip) {
    const auto original = ns::Data::fromString(std::string(1000, 'v'));
    for (int level : {-1, 0, 9}) {
        const auto zipped = VLData::gzippedDataWithCompressionLevel(original, level);
        ASSERT_TRUE(zipped) << level;
        EXPECT_EQ(VLData::gunzippedData(*zipped), original);
    }
    EXPECT_FALSE(VLData::gzippedDataWithCompressionLevel(original, 10));
    ns::ErrorPtr error;
    EXPECT_FALSE(VLData::gunzippedData(original, &error));
    EXPECT_EQ(error->code(), VLDataErrorNotGzip);
    // A zlib stream is not gzip either.
    EXPECT_FALSE(VLData::gunzippedData(original.compressed(ns::Data::Compression::Zlib), &error));
    auto truncated = VLData::gzippedDataWithCompressionLevel(original, -1)->subdata(0, 12);
    EXPECT_FALSE(VLData::gunzippedData(truncated, &error));
    EXPECT_EQ(error->code(), VLDataErrorCorrupt);
}

TEST_F(VLHelpersTest, JWTPayloadClaims) {
    // {"alg":"none"} . {"sub":"user-1","exp":1900000000,"n":"é?"} . signature
    const std::string payload =
        ns::Data::fromString(R"({"sub":"user-1","exp":1900000000,"n":"\u00e9?"})").base64EncodedString();
    std::string url = payload;
    for (char& c : url) {
        c = c == '+' ? '-' : c == '/' ? '_' : c;
    }
    while (!url.empty() && url.back() == '=') {
        url.pop_back();
    }
    const std::string token = "eyJhbGciOiJub25lIn0." + url + ".c2ln";
    EXPECT_EQ(VLJWT::subject(token), "user-1");
    EXPECT_EQ(VLJWT::expirationTime(token), 1900000000.0);
    EXPECT_FALSE(VLJWT::decodePayload("a.b"));
    EXPECT_FALSE(VLJWT::decodePayload("a.!!!.c"));
    EXPECT_FALSE(VLJWT::decodePayload("a." + ns::Data::fromString("[1]").base64EncodedString() + ".c"));
}

TEST_F(VLHelpersTest, CollectionsAndQueue) {
    const auto performers = *ns::Value::parseJSON(
        R"([{"performerId":1,"n":"a"},{"performerId":2,"n":"b"},{"performerId":1,"n":"c"},{"n":"d"},{"n":"e"}])");
    const auto unique = VLArray::arrayByRemovingDuplicatesInArray(performers, "performerId");
    ASSERT_EQ(unique.size(), 4u);
    EXPECT_EQ(unique[0]["n"], ns::Value("a"));
    EXPECT_EQ(unique[1]["n"], ns::Value("b"));
    EXPECT_EQ(unique[2]["n"], ns::Value("d"));

    const std::vector<std::string> venues = {"US", "GB", "DE"};
    auto identity = [](const std::string& s) { return s; };
    EXPECT_EQ(VLArray::filter(venues, std::vector<std::string>{"GB", "DE"}, identity),
              (std::vector<std::string>{"GB", "DE"}));
    EXPECT_EQ(VLArray::filter(venues, std::vector<std::string>{}, identity), venues);

    VLQueue<int> queue;
    queue.setBatchSize(2);
    queue.enqueue({1, 2, 3});
    queue.enqueue({4});
    EXPECT_EQ(queue.dequeue(), (std::vector<int>{1, 2}));
    EXPECT_EQ(queue.dequeue(), (std::vector<int>{3, 4}));
    EXPECT_TRUE(queue.isEmpty());
    EXPECT_TRUE(queue.dequeue().empty());

    EXPECT_TRUE(VLObject::safeIsEqual(std::optional<int>(), std::optional<int>()));
    EXPECT_FALSE(VLObject::safeIsEqual(std::optional<int>(1), std::optional<int>()));
    EXPECT_DOUBLE_EQ(VLNumber::CGFloatValue(ns::Value(2.5)), 2.5);
    EXPECT_DOUBLE_EQ(VLNumber::CGFloatValue(std::nullopt), 0.0);
    EXPECT_EQ(VLCoordinate::coordinateDescription(51.5, -0.125), "<51.500000, -0.125000>");
    EXPECT_EQ(VLAppInfo::appVersion(), "1.0.0");
    EXPECT_FALSE(isExtension());
}

TEST_F(VLHelpersTest, OpenURLHandlerForwardsToItsDelegateOnly) {
    struct Application : VLOpenURLHandlerDelegate {
        std::vector<std::string> opened;
        bool canOpenURL(const ns::URL& url) override { return url.scheme() == "https"; }
        void openURL(const ns::URL& url, std::function<void(bool)> completion) override {
            opened.push_back(url.absoluteString());
            completion(true);
        }
    };
    auto handler = VLOpenURLHandler::sharedInstance();
    const auto url = *ns::URL::URLWithString("https://www.example.com/help");
    std::optional<bool> result;
    EXPECT_FALSE(handler->canOpenURL(url));
    handler->openURL(url, [&](bool success) { result = success; });
    EXPECT_EQ(result, false);

    auto application = std::make_shared<Application>();
    handler->setDelegate(application);
    EXPECT_TRUE(handler->canOpenURL(url));
    EXPECT_FALSE(handler->canOpenURL(*ns::URL::URLWithString("tel://2025550123")));
    handler->openURL(url, [&](bool success) { result = success; });
    handler->openURL(url); // no completion is fine
    EXPECT_EQ(result, true);
    EXPECT_EQ(application->opened.size(), 2u);
}
