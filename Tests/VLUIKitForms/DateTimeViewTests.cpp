#include "VLUIKit/Views/VLDateTimeView.h"

#include "VLCore/Dates/DateFormatterExtensions.h"
#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"

#include "Foundation/Core/CurrentLocale.h"

#include <gtest/gtest.h>

namespace {

// ICU writes a narrow no-break space before the day period.
#define NNBSP "\u202F"

// Thursday 17 December 2026, 22:30 in New York: Friday 18 December, 03:30 in GMT.
constexpr double kLateEvening = 1797564600;

class DateTimeViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        ns::setCurrentLocaleIdentifierForTesting("en_US");
        ns::setCurrentTimeZoneNameForTesting("America/New_York");
        view = std::make_shared<VLDateTimeView>(ui::Rect{0, 0, 120, 60});
    }
    // The shared device-zone formatters keep a zone once given one (as designed): give them back theirs.
    void TearDown() override {
        DateFormatterExtensions::dateFormatterWithoutGMT()->setTimeZone(std::nullopt);
        DateFormatterExtensions::timeFormatterWithoutGMT()->setTimeZone(std::nullopt);
    }
    [[nodiscard]] std::pair<std::string, std::string> lines() const {
        return {view->topLabel()->text(), view->bottomLabel()->text()};
    }

    std::shared_ptr<VLDateTimeView> view;
};

TEST_F(DateTimeViewTest, LinesFollowTheFlags) {
    const auto date = ns::Date(kLateEvening);
    const std::string dateTBD = VLString::dateTBDString();
    const std::string timeTBD = VLString::timeTBDString();
    struct Case {
        std::optional<ns::Date> date;
        bool hideDate, hideTime, timeOnTop;
        std::string top, bottom;
    };
    const std::vector<Case> cases{
        {date, false, false, false, "12/17/26", "THU 10:30" NNBSP "PM"},
        {date, false, true, false, "12/17/26", "THU " + timeTBD},
        {date, true, false, false, dateTBD, "10:30" NNBSP "PM"},
        {date, false, false, true, "10:30" NNBSP "PM", "THU 12/17/26"},
        {date, true, true, true, timeTBD, dateTBD},
        {std::nullopt, false, false, false, dateTBD, timeTBD},
        {std::nullopt, false, false, true, timeTBD, dateTBD},
    };
    for (const auto& c : cases) {
        view->setShowTimeOnTop(c.timeOnTop);
        view->setDate(c.date, c.hideDate, c.hideTime);
        EXPECT_EQ(lines(), std::make_pair(c.top, c.bottom)) << c.top;
    }
}

TEST_F(DateTimeViewTest, GMTFormattersShowTheNextDayAndAZoneMovesDateAndTimeButNotTheWeekday) {
    const auto date = ns::Date(kLateEvening);
    view->setUseGMTDateFormatter(true);
    view->setDate(date, false, false);
    EXPECT_EQ(lines(), std::make_pair(std::string("12/18/26"), std::string("FRI 3:30" NNBSP "AM")));

    view->setTimeZone(ns::TimeZone::timeZoneWithName("Asia/Tokyo"));
    view->setDate(date, false, false);
    EXPECT_EQ(lines(), std::make_pair(std::string("12/18/26"), std::string("FRI 12:30" NNBSP "PM")));
    view->setUseGMTDateFormatter(false);
    view->setTimeZone(ns::TimeZone::timeZoneWithName("Asia/Tokyo"));
    view->setDate(date, false, false);
    EXPECT_EQ(lines(), std::make_pair(std::string("12/18/26"), std::string("THU 12:30" NNBSP "PM")))
        << "the weekday stays in the device's zone";
}

TEST_F(DateTimeViewTest, PlainSettersWaitForTheNextRebuildAndTheSameOrderDoesNothing) {
    view->setDate(ns::Date(kLateEvening), false, false);
    view->setHideTime(true);
    view->setDate(std::optional<ns::Date>{});
    EXPECT_EQ(lines().first, "12/17/26");
    view->setShowTimeOnTop(false);
    EXPECT_EQ(lines().first, "12/17/26") << "same value: no rebuild";
    view->setShowTimeOnTop(true);
    EXPECT_EQ(lines(), std::make_pair(VLString::timeTBDString(), VLString::dateTBDString()));
}

TEST_F(DateTimeViewTest, TwoCentredLinesFourPointsFromTheSides) {
    view->setDate(ns::Date(kLateEvening), false, false);
    view->layoutIfNeeded();
    const auto top = view->topLabel()->frame();
    const auto bottom = view->bottomLabel()->frame();
    EXPECT_EQ(top.origin.x, 4);
    EXPECT_EQ(top.size.width, 112);
    EXPECT_EQ(bottom.origin.y, top.origin.y + top.size.height);
    EXPECT_EQ(top.origin.y, std::floor((60 - top.size.height - bottom.size.height) / 2));
    EXPECT_EQ(view->topLabel()->font(), VLFont::boldVelBrinFontOfSize(17));
    EXPECT_EQ(view->bottomLabel()->font(), VLFont::velBrinFontOfSize(12));
    EXPECT_EQ(view->topLabel()->textColor(), VLColor::velBrinDarkGrayTextColor());
    EXPECT_EQ(view->topLabel()->numberOfLines(), 1);
    auto backdrop = std::make_shared<ui::ImageView>();
    view->setBackgroundView(backdrop);
    view->setNeedsLayout();
    view->layoutIfNeeded();
    EXPECT_EQ(backdrop->frame(), view->bounds());
}

} // namespace
