#include "Foundation/Core/CurrentLocale.h"
#include "Foundation/Core/Date.h"
#include "Foundation/Core/Error.h"
#include "Foundation/Core/Format.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(Error, DescriptionsFollowThePlatform) {
    const auto plain = ns::Error::make(ns::NSCocoaErrorDomain, ns::NSPropertyListReadCorruptError);
    EXPECT_EQ(plain->localizedDescription(),
              "The operation couldn\xE2\x80\x99t be completed. (NSCocoaErrorDomain error 3840.)");
    EXPECT_EQ(plain->description(), "Error Domain=NSCocoaErrorDomain Code=3840 \"The operation couldn\xE2\x80\x99t be "
                                    "completed. (NSCocoaErrorDomain error 3840.)\"");

    const auto timeout = ns::Error::urlError(ns::NSURLErrorTimedOut, "https://example.test/a", plain);
    EXPECT_EQ(timeout->domain(), ns::NSURLErrorDomain);
    EXPECT_EQ(timeout->code(), -1001);
    EXPECT_EQ(timeout->localizedDescription(), "The request timed out.");
    EXPECT_EQ(timeout->failingURLString(), "https://example.test/a");
    EXPECT_EQ(timeout->underlyingError(), plain);
    EXPECT_EQ(ns::format("%@", timeout),
              "Error Domain=NSURLErrorDomain Code=-1001 \"The request timed out.\" "
              "UserInfo={NSErrorFailingURLStringKey=https://example.test/a, NSLocalizedDescription=The request timed "
              "out., NSUnderlyingError=" +
                  plain->description() + "}");

    const auto custom =
        ns::Error::make("VLErrorDomain", 7, ns::Value::object({{ns::NSLocalizedDescriptionKey, "Seats are gone"}}));
    EXPECT_EQ(custom->localizedDescription(), "Seats are gone");
    EXPECT_TRUE(custom->isEqual(
        ns::Error::make("VLErrorDomain", 7, ns::Value::object({{ns::NSLocalizedDescriptionKey, "Seats are gone"}}))
            .get()));
    EXPECT_FALSE(custom->isEqual(plain.get()));
    EXPECT_EQ(ns::NSURLErrorCancelled, -999);
    EXPECT_EQ(ns::NSURLErrorNotConnectedToInternet, -1009);
}

TEST(Date, DescriptionsAndComparisons) {
    EXPECT_EQ(ns::Date().description(), "1970-01-01 00:00:00 +0000");
    EXPECT_EQ(ns::Date::dateWithTimeIntervalSinceReferenceDate(0).description(), "2001-01-01 00:00:00 +0000");
    EXPECT_EQ(ns::Date::distantPast().description(), "0001-01-01 00:00:00 +0000");
    EXPECT_EQ(ns::Date::distantFuture().description(), "4001-01-01 00:00:00 +0000");
    const ns::Date a(100), b(200.5);
    EXPECT_TRUE(a < b);
    EXPECT_TRUE(a.isBefore(b));
    EXPECT_EQ(a.compare(b), ns::NSOrderedAscending);
    EXPECT_EQ(b.timeIntervalSinceDate(a), 100.5);
    EXPECT_EQ(a.laterDate(b), b);
}

TEST(Date, NowComesFromTheReplaceableProvider) {
    double fake = 1'700'000'000.25;
    ns::setNowProviderForTesting([&] { return fake; });
    EXPECT_EQ(ns::Date::now().timeIntervalSince1970(), fake);
    fake += 10;
    EXPECT_EQ(ns::Date(fake - 4).timeIntervalSinceNow(), -4);
    ns::setNowProviderForTesting(nullptr);
    EXPECT_GT(ns::Date::now().timeIntervalSince1970(), 1'600'000'000.0);
}

TEST(CurrentLocale, OverridesAndEnvironment) {
    setenv("LANG", "de_DE.UTF-8", 1);
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    setenv("TZ", "Europe/Berlin", 1);
    EXPECT_EQ(ns::currentLocaleIdentifier(), "de_DE");
    EXPECT_EQ(ns::currentTimeZoneName(), "Europe/Berlin");
    setenv("LANG", "C", 1);
    EXPECT_EQ(ns::currentLocaleIdentifier(), "en_US");

    const auto before = ns::currentLocaleGeneration();
    ns::setCurrentLocaleIdentifierForTesting("fr_FR");
    ns::setCurrentTimeZoneNameForTesting("America/New_York");
    EXPECT_EQ(ns::currentLocaleIdentifier(), "fr_FR");
    EXPECT_EQ(ns::currentTimeZoneName(), "America/New_York");
    EXPECT_GT(ns::currentLocaleGeneration(), before);
    ns::setCurrentLocaleIdentifierForTesting(std::nullopt);
    ns::setCurrentTimeZoneNameForTesting(std::nullopt);
    EXPECT_EQ(ns::currentLocaleIdentifier(), "en_US");
    unsetenv("TZ");
}

} // namespace
