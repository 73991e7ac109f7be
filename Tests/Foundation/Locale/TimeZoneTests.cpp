#include "Foundation/Locale/TimeZone.h"
#include "LocaleTestSupport.h"

using namespace nslocaletest;
using ns::TimeZone;

namespace {

class TimeZoneTest : public PinnedLocaleTest {};

TEST_F(TimeZoneTest, UnknownNamesGiveNothing) {
    EXPECT_FALSE(TimeZone::timeZoneWithName("Mars/Olympus_Mons"));
    EXPECT_FALSE(TimeZone::timeZoneWithName(""));
    EXPECT_FALSE(TimeZone::timeZoneWithName("Etc/Unknown"));
    ASSERT_TRUE(TimeZone::timeZoneWithName("Europe/London"));
    EXPECT_EQ(TimeZone::timeZoneWithName("Europe/London")->name(), "Europe/London");
}

struct OffsetCase {
    const char* zone;
    ns::Date date;
    long seconds;
    bool daylight;
    const char* abbreviation;
};

TEST_F(TimeZoneTest, OffsetsAndAbbreviationsFollowTheRules) {
    const ns::Date winter = utc(2024, 1, 15, 12);
    const ns::Date summer = utc(2024, 7, 15, 12);
    const OffsetCase cases[] = {
        {"GMT", summer, 0, false, "GMT"},
        {"America/New_York", winter, -18000, false, "EST"},
        {"America/New_York", summer, -14400, true, "EDT"},
        {"Europe/London", winter, 0, false, "GMT"},
        {"Europe/London", summer, 3600, true, "GMT+1"},
        {"Asia/Tokyo", summer, 32400, false, "GMT+9"},
        {"Australia/Sydney", winter, 39600, true, "GMT+11"},
        {"Australia/Sydney", summer, 36000, false, "GMT+10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + c.date.description());
        const auto zone = TimeZone::timeZoneWithName(c.zone);
        ASSERT_TRUE(zone);
        EXPECT_EQ(zone->secondsFromGMT(c.date), c.seconds);
        EXPECT_EQ(zone->isDaylightSavingTime(c.date), c.daylight);
        EXPECT_EQ(zone->abbreviation(c.date), c.abbreviation);
    }
}

TEST_F(TimeZoneTest, FixedOffsets) {
    EXPECT_EQ(TimeZone::timeZoneForSecondsFromGMT(0)->name(), "GMT");
    EXPECT_EQ(*TimeZone::timeZoneForSecondsFromGMT(0), TimeZone::gmt());
    const auto india = TimeZone::timeZoneForSecondsFromGMT(19800);
    ASSERT_TRUE(india);
    EXPECT_EQ(india->name(), "GMT+0530");
    EXPECT_EQ(india->secondsFromGMT(utc(2024, 7, 1)), 19800);
    EXPECT_EQ(TimeZone::timeZoneForSecondsFromGMT(-3600)->name(), "GMT-0100");
    EXPECT_FALSE(TimeZone::timeZoneForSecondsFromGMT(19 * 3600));
}

TEST_F(TimeZoneTest, DefaultZoneFollowsTheDeviceSetting) {
    EXPECT_EQ(TimeZone::defaultTimeZone().name(), "America/New_York");
    pin("en_US", "Asia/Tokyo");
    EXPECT_EQ(TimeZone::defaultTimeZone().name(), "Asia/Tokyo");
    pin("en_US", "Nowhere/Special");
    EXPECT_EQ(TimeZone::defaultTimeZone().name(), "GMT");
}

TEST_F(TimeZoneTest, NextTransition) {
    const auto newYork = TimeZone::timeZoneWithName("America/New_York");
    EXPECT_EQ(newYork->nextDaylightSavingTimeTransition(utc(2024, 1, 1)), utc(2024, 3, 10, 7));
    EXPECT_FALSE(TimeZone::gmt().nextDaylightSavingTimeTransition(utc(2024, 1, 1)));
}

} // namespace
