#include "Foundation/Locale/DateFormatter.h"
#include "LocaleTestSupport.h"

#include <atomic>
#include <thread>
#include <vector>

using namespace nslocaletest;
using namespace ns;

namespace {

class DateFormatterTest : public PinnedLocaleTest {
protected:
    static std::shared_ptr<DateFormatter> formatter(std::string_view pattern, const char* zone,
                                                    const char* locale = "en_US_POSIX") {
        auto f = std::make_shared<DateFormatter>();
        f->setLocale(Locale(locale));
        f->setTimeZone(*TimeZone::timeZoneWithName(zone));
        f->setDateFormat(pattern);
        return f;
    }
};

struct PatternCase {
    const char* pattern;
    const char* zone;
    Date date;
    const char* text;
};

// Written and read back in every zone; the device zone is changed too, to show it plays no part.
TEST_F(DateFormatterTest, PatternsWrittenAndReadInSeveralZones) {
    const Date summer = utc(2024, 6, 5, 19, 30);
    const Date winter = utc(2024, 1, 15, 8, 5, 9);
    const PatternCase cases[] = {
        {"yyyy-MM-dd'T'HH:mm:ss", "GMT", summer, "2024-06-05T19:30:00"},
        {"yyyy-MM-dd'T'HH:mm:ss", "America/New_York", summer, "2024-06-05T15:30:00"},
        {"yyyy-MM-dd'T'HH:mm:ss", "Europe/London", summer, "2024-06-05T20:30:00"},
        {"yyyy-MM-dd'T'HH:mm:ss", "Asia/Tokyo", summer, "2024-06-06T04:30:00"},
        {"yyyy-MM-dd'T'HH:mm:ss", "Australia/Sydney", summer, "2024-06-06T05:30:00"},
        {"yyyy-MM-dd'T'HH:mm:ss", "Europe/London", winter, "2024-01-15T08:05:09"},
        {"yyyy-MM-dd'T'HH:mm:ssZ", "GMT", summer, "2024-06-05T19:30:00+0000"},
        {"yyyy-MM-dd'T'HH:mm:ssZ", "America/New_York", summer, "2024-06-05T15:30:00-0400"},
        {"yyyy-MM-dd'T'HH:mm:ssZ", "America/New_York", winter, "2024-01-15T03:05:09-0500"},
        {"yyyy-MM-dd'T'HH:mm:ssZ", "Australia/Sydney", winter, "2024-01-15T19:05:09+1100"},
        {"yyyy-MM-dd'T'HH:mm", "Asia/Tokyo", summer, "2024-06-06T04:30"},
        {"yyyy-MM-dd", "America/New_York", winter, "2024-01-15"},
        {"EE", "GMT", summer, "Wed"},
        {"EE", "Asia/Tokyo", summer, "Thu"},
        {"MMM d yyyy", "GMT", winter, "Jan 15 2024"},
        {"E, dd MMM yyyy - HH:mm", "Europe/London", summer, "Wed, 05 Jun 2024 - 20:30"},
    };
    for (const char* device : {"America/New_York", "Asia/Tokyo"}) {
        pin("en_US", device);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.pattern) + " in " + c.zone + ", device " + device);
            const auto f = formatter(c.pattern, c.zone);
            EXPECT_EQ(f->dateFormat(), c.pattern);
            EXPECT_EQ(f->stringFromDate(c.date), c.text);
            if (std::string_view(c.pattern).find("ss") != std::string_view::npos) {
                EXPECT_EQ(f->dateFromString(c.text), c.date);
            }
        }
    }
}

TEST_F(DateFormatterTest, ZoneOffsetInTheTextWinsWhenReading) {
    for (const char* zone : {"GMT", "Asia/Tokyo", "Australia/Sydney"}) {
        const auto f = formatter("yyyy-MM-dd'T'HH:mm:ssZ", zone);
        EXPECT_EQ(f->dateFromString("2024-06-05T19:30:00-0400"), utc(2024, 6, 5, 23, 30));
        EXPECT_EQ(f->dateFromString("2024-06-05T19:30:00+0000"), utc(2024, 6, 5, 19, 30));
    }
}

// The server's wall-clock convention: the first 19 characters read as GMT.
TEST_F(DateFormatterTest, NineteenCharacterGmtReading) {
    const auto read = [](std::string_view text) -> std::optional<Date> {
        if (text.size() < 19) {
            return std::nullopt;
        }
        return formatter("yyyy-MM-dd'T'HH:mm:ss", "GMT")->dateFromString(text.substr(0, 19));
    };
    for (const char* device : {"America/New_York", "Australia/Sydney"}) {
        pin("de_DE", device);
        EXPECT_EQ(read("2024-06-05T19:30:00.123Z"), utc(2024, 6, 5, 19, 30));
        EXPECT_EQ(read("2024-06-05T19:30:00-07:00"), utc(2024, 6, 5, 19, 30));
        EXPECT_EQ(read("2024-06-05T19:30:00"), utc(2024, 6, 5, 19, 30));
        EXPECT_EQ(read("2024-06-05T19:30:0"), std::nullopt);
        EXPECT_EQ(read(""), std::nullopt);
    }
}

TEST_F(DateFormatterTest, ReadingFailuresGiveNothing) {
    const auto f = formatter("yyyy-MM-dd'T'HH:mm:ss", "GMT");
    for (const char* text : {"2024-06-05T19:30:00.123Z", " 2024-06-05T19:30:00", "2024-06-05 19:30:00",
                             "2024-13-05T19:30:00", "2024-02-30T10:00:00", "2024-06-05T25:30:00", "tomorrow", ""}) {
        EXPECT_EQ(f->dateFromString(text), std::nullopt) << text;
    }
    // A quoted literal is matched as text, so real fractions and zones never read.
    const auto literal = formatter("yyyy-MM-dd'T'HH:mm:ss'.SSSZ'", "GMT");
    EXPECT_EQ(literal->dateFromString("2024-06-05T19:30:00.123Z"), std::nullopt);
    EXPECT_EQ(literal->dateFromString("2024-06-05T19:30:00.SSSZ"), utc(2024, 6, 5, 19, 30));
    EXPECT_EQ(literal->stringFromDate(utc(2024, 6, 5, 19, 30)), "2024-06-05T19:30:00.SSSZ");
    EXPECT_EQ(std::make_shared<DateFormatter>()->dateFromString("2024"), std::nullopt);
}

TEST_F(DateFormatterTest, LenientReadingAcceptsWhatStrictRefuses) {
    const auto f = formatter("yyyy-MM-dd", "GMT");
    EXPECT_EQ(f->dateFromString("2024-02-30"), std::nullopt);
    f->setLenient(true);
    EXPECT_EQ(f->dateFromString("2024-02-30"), utc(2024, 3, 1));
}

TEST_F(DateFormatterTest, TemplatesFollowTheLocale) {
    const struct {
        const char* dateTemplate;
        const char* locale;
        const char* pattern;
    } cases[] = {
        {"MMM d yyyy", "en_US", "MMM d, yyyy"},
        {"MMM d yyyy", "en_GB", "d MMM yyyy"},
        {"MMM d yyyy", "de_DE", "d. MMM yyyy"},
        {"MMMM d", "en_US", "MMMM d"},
        {"MMMM d", "en_GB", "d MMMM"},
        {"MMMM d", "de_DE", "d. MMMM"},
        {"EEE, MMM d, yyyy", "en_US", "EEE, MMM d, yyyy"},
        {"EEE, MMM d, yyyy", "en_GB", "EEE, d MMM yyyy"},
        {"EEE, MMM d, yyyy", "de_DE", "EEE, d. MMM yyyy"},
        {"MMMM d, yyyy", "en_GB", "d MMMM yyyy"},
        {"ccc", "en_US", "ccc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.dateTemplate) + " " + c.locale);
        EXPECT_EQ(DateFormatter::dateFormatFromTemplate(c.dateTemplate, 0, Locale(c.locale)), c.pattern);
    }
    const auto f = formatter("", "GMT", "de_DE");
    f->setLocalizedDateFormatFromTemplate("MMM d yyyy");
    EXPECT_EQ(f->stringFromDate(utc(2024, 3, 5)), "5. März 2024");
}

TEST_F(DateFormatterTest, StylesInLocales) {
    const Date date = utc(2024, 6, 5, 19, 30);
    const struct {
        const char* locale;
        NSDateFormatterStyle dateStyle;
        NSDateFormatterStyle timeStyle;
        const char* text;
    } cases[] = {
        {"en_US", NSDateFormatterShortStyle, NSDateFormatterNoStyle, "6/5/24"},
        {"en_US", NSDateFormatterMediumStyle, NSDateFormatterNoStyle, "Jun 5, 2024"},
        {"en_US", NSDateFormatterLongStyle, NSDateFormatterNoStyle, "June 5, 2024"},
        {"en_US", NSDateFormatterFullStyle, NSDateFormatterNoStyle, "Wednesday, June 5, 2024"},
        {"en_US", NSDateFormatterNoStyle, NSDateFormatterShortStyle, "7:30\u202fPM"},
        {"en_GB", NSDateFormatterShortStyle, NSDateFormatterShortStyle, "05/06/2024, 19:30"},
        {"de_DE", NSDateFormatterMediumStyle, NSDateFormatterNoStyle, "05.06.2024"},
        {"de_DE", NSDateFormatterFullStyle, NSDateFormatterNoStyle, "Mittwoch, 5. Juni 2024"},
        {"en_US", NSDateFormatterNoStyle, NSDateFormatterNoStyle, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto f = formatter("", "GMT", c.locale);
        f->setDateStyle(c.dateStyle);
        f->setTimeStyle(c.timeStyle);
        EXPECT_EQ(f->stringFromDate(date), c.text);
    }
    // A style pattern follows a later locale; a fixed pattern does not.
    const auto styled = formatter("", "GMT", "en_US");
    styled->setDateStyle(NSDateFormatterShortStyle);
    EXPECT_EQ(styled->dateFormat(), "M/d/yy");
    styled->setLocale(Locale("de_DE"));
    EXPECT_EQ(styled->dateFormat(), "dd.MM.yy");
    styled->setDateFormat("yyyy");
    styled->setLocale(Locale("en_GB"));
    EXPECT_EQ(styled->dateFormat(), "yyyy");
}

TEST_F(DateFormatterTest, DayPeriodSymbols) {
    const auto f = formatter("", "GMT", "en_US");
    f->setTimeStyle(NSDateFormatterShortStyle);
    EXPECT_EQ(f->AMSymbol(), "AM");
    EXPECT_EQ(f->PMSymbol(), "PM");
    f->setAMSymbol("am");
    f->setPMSymbol("pm");
    EXPECT_EQ(f->stringFromDate(utc(2024, 6, 5, 19, 30)), "7:30\u202fpm");
    EXPECT_EQ(f->stringFromDate(utc(2024, 6, 5, 9, 5)), "9:05\u202fam");
    EXPECT_EQ(formatter("", "GMT", "de_DE")->AMSymbol(), "AM");
}

TEST_F(DateFormatterTest, CreationTakesTheCurrentLocaleAndZone) {
    pin("en_GB", "Asia/Tokyo");
    auto f = std::make_shared<DateFormatter>();
    f->setDateFormat("HH:mm EEEE");
    pin("de_DE", "GMT");
    EXPECT_EQ(f->locale().localeIdentifier(), "en_GB");
    EXPECT_EQ(f->timeZone().name(), "Asia/Tokyo");
    EXPECT_EQ(f->stringFromDate(utc(2024, 6, 5, 19, 30)), "04:30 Thursday");
    f->setTimeZone(std::nullopt);
    EXPECT_EQ(f->timeZone().name(), "GMT");
}

TEST_F(DateFormatterTest, RelativeDaysAgainstTheInjectedNow) {
    freezeNow(utc(2024, 6, 5, 19, 30));
    const auto f = formatter("", "America/New_York", "en_US");
    f->setDateStyle(NSDateFormatterMediumStyle);
    f->setDoesRelativeDateFormatting(true);
    EXPECT_EQ(f->stringFromDate(utc(2024, 6, 5, 5)), "Today");
    EXPECT_EQ(f->stringFromDate(utc(2024, 6, 5, 3)), "Yesterday");
    EXPECT_EQ(f->stringFromDate(utc(2024, 6, 6, 12)), "Tomorrow");
    EXPECT_EQ(f->stringFromDate(utc(2024, 6, 8, 12)), "Jun 8, 2024");
    f->setTimeStyle(NSDateFormatterShortStyle);
    EXPECT_EQ(f->stringFromDate(utc(2024, 6, 5, 19, 30)), "Today, 3:30\u202fPM");
    const auto german = formatter("", "GMT", "de_DE");
    german->setDateStyle(NSDateFormatterFullStyle);
    german->setDoesRelativeDateFormatting(true);
    EXPECT_EQ(german->stringFromDate(utc(2024, 6, 4, 12)), "Gestern");
}

TEST_F(DateFormatterTest, OneInstanceSharedBetweenThreads) {
    const auto f = formatter("yyyy-MM-dd'T'HH:mm:ssZ", "Europe/London");
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i) {
                const Date date = utc(2020 + t, 1 + (i % 12), 1 + (i % 28), i % 24);
                const auto back = f->dateFromString(f->stringFromDate(date));
                if (back != date) {
                    ++wrong;
                }
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(wrong.load(), 0);
}

} // namespace
