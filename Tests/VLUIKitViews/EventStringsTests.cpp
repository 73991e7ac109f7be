#include "ViewsTestSupport.h"

#include "VLUIKit/Categories/VLEvent+VLUIKit.h"
#include "VLUIKit/Views/VLEventWithoutDateTableViewCell.h"
#include "VLUIKit/Views/VLEventWithoutDateView.h"

#include "VLCore/Models/VLAddress.h"
#include "VLCore/Models/VLEvent.h"
#include "VLCore/Models/VLEventDisplayAttributes.h"
#include "VLCore/Models/VLTicketInfo.h"
#include "VLCore/Models/VLVenue.h"

#include "Foundation/IO/NotificationCenter.h"
#include "Foundation/Locale/TimeZone.h"
#include "UIKit/Core/LayoutConstraint.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"
#include "VLUtilities/UI/VLView.h"

#include <cmath>

namespace vlviews_test {
namespace {

// Today is 20 November 2026; the device is in London.
class EventStringsTest : public ViewsTest {
protected:
    void SetUp() override {
        ViewsTest::SetUp();
        pin("en_US", "Europe/London");
        freezeNow(utc(2026, 11, 20, 12));
    }

    // A Saturday 19 December 2026 game at 7:30\u202fpm in Boston (00:30 on Sunday in UTC).
    static std::shared_ptr<VLEvent> game(bool hideDate = false, bool hideTime = false) {
        auto event = std::make_shared<VLEvent>();
        event->setName("Boston Celtics at New York Knicks");
        event->setDateLocal(utc(2026, 12, 20, 0, 30));
        event->setDisplayTimeZone(ns::TimeZone::timeZoneWithName("America/New_York"));
        auto attributes = std::make_shared<VLEventDisplayAttributes>();
        attributes->setHideDate(hideDate);
        attributes->setHideTime(hideTime);
        event->setDisplayAttributes(attributes);
        auto venue = std::make_shared<VLVenue>();
        venue->setName("Fenway Park");
        venue->address()->setCity("Boston");
        venue->address()->setState("MA");
        venue->address()->setCountryCode("US");
        event->setVenue(venue);
        auto info = std::make_shared<VLTicketInfo>();
        info->setCurrencyCode("USD");
        info->setMinPriceWithoutFee(ns::Decimal(45));
        info->setTotalTickets(3);
        event->setTicketInfo(info);
        return event;
    }
};

TEST_F(EventStringsTest, DateAndTimeTextsInTheDisplayZoneAndTheDevicesZone) {
    const auto event = game();
    EXPECT_EQ(VLEventUIKit::dateAndTimeString(*event), "Sun, Dec 20, 2026 - 12:30\u202fam");
    EXPECT_EQ(VLEventUIKit::timeAndDateString(*event), "Sat, Dec 19, 2026 - 7:30\u202fpm");
    EXPECT_EQ(VLEventUIKit::weekdayString(*event), "Sat");
    EXPECT_EQ(VLEventUIKit::dateString(*event), "Dec 19");
    EXPECT_EQ(VLEventUIKit::dateWithYearString(*event), "Sat, Dec 19, 2026");
    EXPECT_EQ(VLEventUIKit::timeString(*event), "7:30\u202fpm");
    EXPECT_EQ(VLEventUIKit::timeAndVenueString(*event), "7:30\u202fpm - Boston, MA - Fenway Park");

    struct Zone {
        std::optional<std::string> name;
        std::string timeAndDate;
    };
    const std::vector<Zone> zones{
        {"Asia/Tokyo", "Sun, Dec 20, 2026 - 9:30\u202fam"},
        {"America/Los_Angeles", "Sat, Dec 19, 2026 - 4:30\u202fpm"},
        {"Asia/Kolkata", "Sun, Dec 20, 2026 - 6:00\u202fam"},
        {std::nullopt, "Sun, Dec 20, 2026 - 12:30\u202fam"}, // no zone: GMT
    };
    for (const auto& zone : zones) {
        event->setDisplayTimeZone(zone.name ? ns::TimeZone::timeZoneWithName(*zone.name) : std::nullopt);
        EXPECT_EQ(VLEventUIKit::timeAndDateString(*event), zone.timeAndDate) << zone.name.value_or("GMT");
        EXPECT_EQ(VLEventUIKit::dateAndTimeString(*event), "Sun, Dec 20, 2026 - 12:30\u202fam") << "the device's zone";
    }
}

TEST_F(EventStringsTest, TextsFollowTheLocale) {
    struct Case {
        std::string locale;
        std::string timeAndDate;
        std::string time;
    };
    const std::vector<Case> cases{
        {"en_GB", "Sat, 19 Dec 2026 - 19:30", "19:30"},
        {"de_DE", "Sa., 19. Dez. 2026 - 19:30", "19:30"},
        {"fr_FR", "sam. 19 déc. 2026 - 19:30", "19:30"},
    };
    for (const auto& c : cases) {
        pin(c.locale, "Europe/London");
        const auto event = game();
        EXPECT_EQ(VLEventUIKit::timeAndDateString(*event), c.timeAndDate) << c.locale;
        EXPECT_EQ(VLEventUIKit::timeString(*event), c.time) << c.locale;
    }
}

TEST_F(EventStringsTest, HiddenPartsBecomeToBeDecided) {
    const auto neither = game(true, true);
    EXPECT_EQ(VLEventUIKit::dateAndTimeString(*neither), "Date and time TBD");
    EXPECT_EQ(VLEventUIKit::timeAndDateString(*neither), "Date and time TBD");
    EXPECT_EQ(VLEventUIKit::weekdayString(*neither), "TBD");
    EXPECT_EQ(VLEventUIKit::dateString(*neither), "");
    EXPECT_EQ(VLEventUIKit::dateWithYearString(*neither), "Date TBD");
    EXPECT_EQ(VLEventUIKit::timeString(*neither), "Time TBD");
    EXPECT_EQ(VLEventUIKit::timeAndVenueString(*neither), "Time TBD - Boston, MA - Fenway Park");

    const auto noTime = game(false, true);
    EXPECT_EQ(VLEventUIKit::timeAndDateString(*noTime), "Sat, Dec 19 - Time TBD");
    EXPECT_EQ(VLEventUIKit::dateAndTimeString(*noTime), "Dec 20 - Time TBD");
    noTime->setDateLocal(utc(2027, 3, 6, 1));
    EXPECT_EQ(VLEventUIKit::timeAndDateString(*noTime), "Fri, Mar 5, 2027 - Time TBD") << "another year";

    const auto noDate = game(true, false);
    EXPECT_EQ(VLEventUIKit::timeAndDateString(*noDate), "Date TBD - 7:30\u202fpm");
    EXPECT_EQ(VLEventUIKit::dateAndTimeString(*noDate), "Date TBD - 12:30\u202fam");
}

TEST_F(EventStringsTest, TimePlaceAndVenueLeaveOutMissingParts) {
    auto event = game();
    event->venue()->address()->setCountryCode("FR");
    event->venue()->address()->setCity("Paris");
    event->venue()->address()->setState(std::nullopt);
    EXPECT_EQ(VLEventUIKit::timeAndVenueString(*event), "7:30\u202fpm - Paris, France - Fenway Park");
    event->setVenue(std::make_shared<VLVenue>());
    event->venue()->setName("Fenway Park");
    EXPECT_EQ(VLEventUIKit::timeAndVenueString(*event), "7:30\u202fpm - Fenway Park");
    event->setVenue(nullptr);
    EXPECT_EQ(VLEventUIKit::timeAndVenueString(*event), "7:30\u202fpm");
    EXPECT_EQ(VLEventUIKit::prettyLocationString(*event), std::nullopt);
}

TEST_F(EventStringsTest, PriceLineNeedsACurrencyAndAPriceAboveZero) {
    auto event = game();
    const auto price = VLEventUIKit::priceString(*event);
    EXPECT_EQ(price.string(), "From $45");
    EXPECT_EQ(price.attributesAtIndex(0).font, VLFont::velBrinFontOfSize(12));
    EXPECT_EQ(price.attributesAtIndex(0).foregroundColor, VLColor::velBrinSecondaryColor());
    EXPECT_EQ(price.attributesAtIndex(5).font, VLFont::mediumVelbrinFontOfSize(12));

    event->ticketInfo()->setMinPriceWithoutFee(ns::Decimal(1234));
    event->ticketInfo()->setCurrencyCode("EUR");
    EXPECT_EQ(VLEventUIKit::priceString(*event).string(), "From €1,234");
    event->ticketInfo()->setMinPriceWithoutFee(ns::Decimal(0));
    EXPECT_TRUE(VLEventUIKit::priceString(*event).empty());
    event->ticketInfo()->setMinPriceWithoutFee(ns::Decimal(20));
    event->ticketInfo()->setCurrencyCode(std::nullopt);
    EXPECT_TRUE(VLEventUIKit::priceString(*event).empty());
}

TEST_F(EventStringsTest, TicketsLeftLineCountsZeroButNotAMissingTotal) {
    // The bundled regional configuration names its own tickets-left message.
    auto event = game();
    for (const long long count : {0LL, 1LL, 3LL}) {
        event->ticketInfo()->setTotalTickets(count);
        const auto text = VLEventUIKit::availabilityString(*event);
        EXPECT_EQ(text.string(), "Only a few tickets left") << count;
        EXPECT_EQ(text.attributesAtIndex(0).foregroundColor, VLColor::velBrinDarkGrayTextColor());
        EXPECT_EQ(text.attributesAtIndex(0).font, VLFont::velBrinFontOfSize(12));
    }
    event->ticketInfo()->setTotalTickets(std::nullopt);
    EXPECT_TRUE(VLEventUIKit::availabilityString(*event).empty());
    event->setTicketInfo(nullptr);
    EXPECT_TRUE(VLEventUIKit::availabilityString(*event).empty());
}

TEST_F(EventStringsTest, EachEventMadeForDisplayAnnouncesALocaleChange) {
    int posts = 0;
    auto token = ns::NotificationCenter::defaultCenter()->addObserverForName(
        VLEventDidChangeUIStringsNotification, nullptr, nullptr, [&posts](const ns::Notification&) { ++posts; });
    auto events = std::vector{VLEventUIKit::makeEvent(), VLEventUIKit::makeEvent(), VLEventUIKit::makeEvent()};
    auto plain = std::make_shared<VLEvent>();
    pin("de_DE", "Europe/London");
    EXPECT_EQ(posts, 3);
    events.pop_back();
    pin("fr_FR", "Europe/London");
    EXPECT_EQ(posts, 5) << "the registration ends with the event";
}

class EventRowTest : public EventStringsTest {
protected:
    void SetUp() override {
        EventStringsTest::SetUp();
        row = VLView::nibInstance<VLEventWithoutDateView>();
        ASSERT_NE(row, nullptr);
        show(row, {0, 0, 320, 100});
    }
    void layout() { window->layoutWindowIfNeeded(); }

    std::shared_ptr<VLEventWithoutDateView> row;
};

TEST_F(EventRowTest, WithoutAnEventAllLabelsAreEmpty) {
    row->setEvent(nullptr, 0, true);
    EXPECT_EQ(row->eventLabel()->text(), "");
    EXPECT_EQ(row->timeAndVenueLabel()->text(), "");
    EXPECT_EQ(row->availabilityLabel()->text(), "");
    EXPECT_EQ(row->priceLabel()->text(), "");
    EXPECT_DOUBLE_EQ(row->priceLabelWidthContraint()->constant(), 0);
    EXPECT_EQ(row->originalPriceLabelWidthContraint(), 80);
    EXPECT_EQ(row->eventLabel()->accessibilityIdentifier(), "EventLabel");
    EXPECT_EQ(row->priceLabel()->accessibilityIdentifier(), "PriceLabel");
}

TEST_F(EventRowTest, ShowsNameTimeVenueAndAvailabilityFollowedByThePrice) {
    row->setEvent(game(), 0, true);
    EXPECT_EQ(row->eventLabel()->text(), "Boston Celtics at New York Knicks");
    EXPECT_EQ(row->timeAndVenueLabel()->text(), "7:30\u202fpm - Boston, MA - Fenway Park");
    EXPECT_EQ(row->availabilityLabel()->text(), "Only a few tickets left   From $45");
    EXPECT_FALSE(row->availabilityLabel()->isHidden());
    EXPECT_TRUE(row->priceLabel()->isHidden());
    EXPECT_DOUBLE_EQ(row->priceLabelWidthContraint()->constant(), 0);

    row->setEvent(game(), 3, true);
    EXPECT_EQ(row->timeAndVenueLabel()->text(), "7:30\u202fpm");
    for (const long pageType : {1L, 2L, 4L}) {
        row->setEvent(game(), pageType, true);
        EXPECT_EQ(row->timeAndVenueLabel()->text(), "7:30\u202fpm - Boston, MA - Fenway Park") << pageType;
    }

    auto noTotal = game();
    noTotal->ticketInfo()->setTotalTickets(std::nullopt);
    row->setEvent(noTotal, 0, true);
    EXPECT_EQ(row->availabilityLabel()->text(), "   From $45");

    row->setEvent(game(), 0, false);
    EXPECT_TRUE(row->availabilityLabel()->isHidden());
    EXPECT_EQ(row->availabilityLabel()->text(), "");
    EXPECT_TRUE(row->priceLabel()->isHidden());
}

TEST_F(EventRowTest, LongNamesTakeTwoLines) {
    const double line = std::ceil(row->eventLabel()->font().lineHeight());
    auto event = game();
    event->setName("Celtics");
    row->setEvent(event, 0, true);
    layout();
    EXPECT_DOUBLE_EQ(row->eventHeightConstraint()->constant(), line + 6);
    EXPECT_DOUBLE_EQ(row->timeVenueLabelConstraint()->constant(), 2);
    event->setName("The Boston Celtics at the New York Knicks, regular season opening night");
    row->setEvent(event, 0, true);
    layout();
    EXPECT_DOUBLE_EQ(row->eventHeightConstraint()->constant(), 2 * line + 6);
    EXPECT_DOUBLE_EQ(row->timeVenueLabelConstraint()->constant(), 3);
}

TEST_F(EventRowTest, RebuildsItsTextsWhenTheLocaleChanges) {
    auto event = VLEventUIKit::makeEvent();
    event->setName("Hamlet");
    event->setDateLocal(utc(2026, 12, 20, 0, 30));
    event->setDisplayTimeZone(ns::TimeZone::timeZoneWithName("America/New_York"));
    row->setEvent(event, 3, true);
    EXPECT_EQ(row->timeAndVenueLabel()->text(), "7:30\u202fpm");
    pin("de_DE", "Europe/London");
    EXPECT_EQ(row->timeAndVenueLabel()->text(), "19:30");
}

TEST_F(EventRowTest, CellAlwaysShowsAvailabilityAndPrice) {
    VLEventWithoutDateTableViewCell cell;
    cell.setFrame({0, 0, 320, VLEventBaseTableViewCell::cellHeight()});
    cell.setEvent(game(), 3, false);
    EXPECT_EQ(cell.pageType(), 3);
    EXPECT_FALSE(cell.includeAvailabilityAndPrice());
    EXPECT_EQ(cell.eventView()->pageType(), 4);
    EXPECT_TRUE(cell.eventView()->includeAvailabilityAndPrice());
    EXPECT_EQ(cell.eventView()->availabilityLabel()->text(), "Only a few tickets left   From $45");
    EXPECT_FALSE(cell.eventView()->isUserInteractionEnabled());
    cell.layoutIfNeeded();
    EXPECT_DOUBLE_EQ(cell.eventView()->frame().size.height, cell.contentView()->bounds().size.height);

    cell.setEditing(true, false);
    EXPECT_NE(cell.multipleSelectionBackgroundView(), nullptr);
    cell.setEditing(false, false);
    EXPECT_EQ(cell.multipleSelectionBackgroundView(), nullptr);
}

} // namespace
} // namespace vlviews_test
