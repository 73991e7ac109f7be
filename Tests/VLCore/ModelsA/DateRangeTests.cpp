#include "ModelsATestSupport.h"

#include "VLCore/Models/VLSearchDateRange.h"

#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/Core/VLTimeZone.h"

#include "Foundation/Core/Exception.h"
#include "Foundation/IO/NotificationCenter.h"
#include "Foundation/IO/UserDefaults.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

constexpr double kDay = 86400;
// 2021-03-10 15:00:00 UTC.
constexpr double kNow = 1615388400;

ns::Date at(double seconds) {
    return ns::Date(seconds);
}

class DateRangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ns::setNowProviderForTesting([] { return kNow; });
        ns::UserDefaults::standardUserDefaults()->setObject(std::nullopt, VLSearchDatesUserDefaultsKey);
        VLSearchDateRange::resetForTesting();
        token_ = ns::NotificationCenter::defaultCenter()->addObserverForName(
            VLSearchDatesNewSelectionNotification, nullptr, nullptr, [this](const ns::Notification&) { ++posts_; });
    }
    void TearDown() override {
        ns::setNowProviderForTesting(nullptr);
        VLSearchDateRange::resetForTesting();
    }
    static void store(std::optional<double> start, std::optional<double> end, std::optional<std::string> display) {
        ns::PropertyValue::Dictionary stored;
        if (start) {
            stored.emplace(VLSearchDatesStartDateKey, at(*start));
        }
        if (end) {
            stored.emplace(VLSearchDatesEndDateKey, at(*end));
        }
        if (display) {
            stored.emplace(VLSearchDatesDisplayKey, *display);
        }
        ns::UserDefaults::standardUserDefaults()->setObject(ns::PropertyValue(stored), VLSearchDatesUserDefaultsKey);
    }
    modelsa::PinnedLocale pinned_{"en_US", "America/New_York"};
    ns::ObserverToken token_;
    int posts_ = 0;
};

TEST_F(DateRangeTest, MembershipAndDescription) {
    const ns::Calendar calendar = VLTimeZone::gmtGregorianCalendar();
    const ns::Locale us("en_US");
    const ns::TimeZone gmt = ns::TimeZone::gmt();

    const VLDateRange startOnly(at(kNow), std::nullopt);
    EXPECT_TRUE(startOnly.intersectsDate(at(kNow - 15 * 3600), calendar));
    EXPECT_TRUE(startOnly.intersectsDate(at(kNow + 8 * 3600 + 3599), calendar));
    EXPECT_FALSE(startOnly.intersectsDate(at(kNow + 9 * 3600), calendar));
    EXPECT_EQ(startOnly.dateRangeDescriptionInLocale(us, gmt), "Mar 10, 2021");

    const VLDateRange bounded(at(kNow), at(kNow + 2 * kDay));
    EXPECT_TRUE(bounded.intersectsDate(at(kNow), calendar));
    EXPECT_TRUE(bounded.intersectsDate(at(kNow + 2 * kDay), calendar));
    EXPECT_FALSE(bounded.intersectsDate(at(kNow - 1), calendar));
    EXPECT_EQ(bounded.dateRangeDescriptionInLocale(us, gmt), "Mar 10, 2021 - Mar 12, 2021");
    EXPECT_EQ(VLDateRange(at(kNow), at(kNow + 60)).dateRangeDescriptionInLocale(us, gmt), "Mar 10, 2021");
    EXPECT_EQ(VLDateRange(at(kNow), at(kNow + kDay), "This weekend").dateRangeDescriptionInLocale(us, gmt),
              "This weekend");

    const VLDateRange all;
    EXPECT_TRUE(all.intersectsDate(at(0), calendar));
    EXPECT_EQ(all.dateRangeDescriptionInLocale(us, gmt), VLString::allDatesString());
    EXPECT_EQ(VLDateRange(std::nullopt, at(kNow)).dateRangeDescriptionInLocale(us, gmt), VLString::allDatesString());
}

TEST_F(DateRangeTest, DescriptionFollowsLocaleAndZone) {
    struct Case {
        const char* locale;
        const char* zone;
        std::string text;
    };
    const Case cases[] = {
        {"en_US", "GMT", "Mar 10, 2021 - Mar 12, 2021"},
        {"en_GB", "GMT", "10 Mar 2021 - 12 Mar 2021"},
        {"de_DE", "GMT", "10.03.2021 - 12.03.2021"},
        {"en_US", "Pacific/Auckland", "Mar 11, 2021 - Mar 13, 2021"},
    };
    const VLDateRange bounded(at(kNow), at(kNow + 2 * kDay));
    for (const auto& c : cases) {
        EXPECT_EQ(bounded.dateRangeDescriptionInLocale(ns::Locale(c.locale), *ns::TimeZone::timeZoneWithName(c.zone)),
                  c.text)
            << c.locale << " " << c.zone;
    }
}

TEST_F(DateRangeTest, EqualityAndCopy) {
    const VLDateRange a(at(kNow), at(kNow + kDay), "Text");
    const auto copy = a.copy();
    EXPECT_FALSE(copy->displayOverride());
    EXPECT_TRUE(copy->isEqual(&a));
    EXPECT_EQ(copy->hash(), a.hash());
    EXPECT_FALSE(VLDateRange(at(kNow), std::nullopt).isEqual(&a));
    // A missing date counts as the 1970 epoch.
    const VLDateRange openStart(std::nullopt, at(5));
    const VLDateRange epochStart(at(0), at(5));
    EXPECT_TRUE(openStart.isEqual(&epochStart));
    EXPECT_EQ(openStart.hash(), epochStart.hash());
}

TEST_F(DateRangeTest, LoadsTheStoredSelection) {
    struct Case {
        std::optional<double> start, end;
        std::optional<double> loadedStart, loadedEnd;
        std::optional<std::string> loadedDisplay;
    };
    const double today = kNow - 15 * 3600; // midnight GMT
    const Case cases[] = {
        {kNow - kDay, kNow + kDay, today, kNow + kDay, std::nullopt},             // started: from today
        {kNow - 2 * kDay, kNow - kDay, std::nullopt, std::nullopt, std::nullopt}, // ended
        {kNow + kDay, std::nullopt, std::nullopt, std::nullopt, std::nullopt},    // no end
        {kNow + kDay, kNow + kDay, std::nullopt, std::nullopt, std::nullopt},     // empty span
        {kNow + kDay, kNow + 3 * kDay, kNow + kDay, kNow + 3 * kDay, "Soon"},     // future: unchanged
        {std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        store(c.start, c.end, "Soon");
        VLSearchDateRange::resetForTesting();
        const auto range = VLSearchDateRange::sharedDateRange();
        ASSERT_TRUE(range);
        EXPECT_EQ(range->startingDate(), c.loadedStart ? std::optional<ns::Date>(at(*c.loadedStart)) : std::nullopt);
        EXPECT_EQ(range->endingDate(), c.loadedEnd ? std::optional<ns::Date>(at(*c.loadedEnd)) : std::nullopt);
        EXPECT_EQ(range->displayOverride(), c.loadedDisplay);
        EXPECT_EQ(VLSearchDateRange::sharedDateRange(), range);
    }
}

TEST_F(DateRangeTest, SelectingStoresAndAnnounces) {
    auto weekend = std::make_shared<VLDateRange>(at(kNow + kDay), at(kNow + 2 * kDay), "Weekend");
    VLSearchDateRange::setSharedDateRange(weekend);
    EXPECT_EQ(posts_, 1);
    EXPECT_EQ(VLSearchDateRange::sharedDateRange(), weekend);
    VLSearchDateRange::resetForTesting();
    EXPECT_EQ(VLSearchDateRange::sharedDateRange()->displayOverride(), "Weekend");

    // The same dates with another text change nothing.
    VLSearchDateRange::setSharedDateRange(std::make_shared<VLDateRange>(at(kNow + kDay), at(kNow + 2 * kDay), "Other"));
    EXPECT_EQ(posts_, 1);
    EXPECT_EQ(VLSearchDateRange::sharedDateRange()->displayOverride(), "Weekend");

    VLSearchDateRange::setSharedDateRange(nullptr);
    EXPECT_EQ(posts_, 2);
    const auto stored = ns::UserDefaults::standardUserDefaults()->dictionaryForKey(VLSearchDatesUserDefaultsKey);
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->empty());
    const auto cleared = VLSearchDateRange::sharedDateRange();
    EXPECT_FALSE(cleared->startingDate());
    // None again while nothing is selected does nothing.
    VLSearchDateRange::setSharedDateRange(nullptr);
    EXPECT_EQ(posts_, 2);
}

TEST_F(DateRangeTest, OtherThreadsAreRefused) {
    std::string message;
    std::thread([&] {
        try {
            (void)VLSearchDateRange::sharedDateRange();
        } catch (const ns::AssertionFailure& e) {
            message = e.message();
        }
    }).join();
    EXPECT_EQ(message, "Must call from main thread only");
}

} // namespace
