// The event info page's cells: the title cell (texts, looks, the Sell, Price alert and follow buttons) and the
// teams/artists cell with its performer rows (titles, heights, See all), on the info page that hosts them.

#include "EventPageSocialSupport.h"

#include "Source/Controllers/EventPage2/InfoPage/Cell/VLEventInfoSellAndPriceAlertCell.h"
#include "Source/Controllers/EventPage2/InfoPage/Cell/VLEventInfoTeamCell.h"
#include "Source/Controllers/EventPage2/InfoPage/VLEventPageInfoViewController.h"

#include "VLUIKit/Categories/VLEvent+VLUIKit.h"

#include "VLCore/Models/VLGrouping.h"
#include "VLCore/Models/VLPartnerConfig.h"
#include "VLCore/Models/VLPerformer.h"
#include "VLCore/Models/VLVenue.h"

#include "VLUtilities/Core/VLLogger.h"

#include "UIKit/Controllers/NavigationController.h"

#include "Foundation/IO/Data.h"

#include <fstream>
#include <sstream>

namespace {

using socialtest::SocialTest;
namespace uit = ui::testing;

// A sample event of the sandbox's catalogue, as the catalogue answers it.
std::shared_ptr<VLEvent> sampleEvent(const std::string& id) {
    static const ns::Value catalog = [] {
        std::ifstream in(sandbox::SandboxServer::defaultDataDir() + "/catalog.json", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return ns::Value::parseJSON(text.str()).value_or(ns::Value());
    }();
    for (const auto& event : catalog["events"].elements()) {
        if (event["id"].isString() && event["id"].stringValue() == id) {
            return VLEvent::initWithDictionary(event);
        }
    }
    ADD_FAILURE() << "no sample event " << id;
    return std::make_shared<VLEvent>();
}

std::shared_ptr<VLEvent> withPerformers(std::shared_ptr<VLEvent> event, std::size_t count) {
    VLEvent::Performers performers;
    for (std::size_t i = 0; i < count; ++i) {
        auto p = std::make_shared<VLPerformer>();
        p->setPerformerId("p" + std::to_string(i + 1));
        p->setName("Performer " + std::to_string(i + 1));
        performers.push_back(p);
    }
    event->setPerformers(performers);
    return event;
}

class InfoHost : public VLEventPageInfoViewControllerDelegate, public VLEventInfoSellAndPriceAlertCellDelegate {
public:
    void showSellFlow() override { calls.push_back("sell"); }
    void showPriceAlert() override { calls.push_back("priceAlert"); }
    void showAllPerformers(const std::shared_ptr<VLEvent>&, const std::string& title) override {
        calls.push_back("all: " + title);
    }
    void sellAction() override { calls.push_back("cell sell"); }
    void priceAlertAction() override {
        enabledDuringCall = cell.lock()->priceAlertButton()->isEnabled();
        calls.push_back("cell priceAlert");
    }
    std::vector<std::string> calls;
    std::weak_ptr<VLEventInfoSellAndPriceAlertCell> cell;
    bool enabledDuringCall = true;
};

} // namespace

TEST_F(SocialTest, TitleCellShowsTheEventAndItsButtons) {
    auto event = sampleEvent("9000001");
    auto cell = VLEventInfoSellAndPriceAlertCell::nibInstance();
    cell->setFrame({0, 0, 390, 200});
    cell->loadUIWithEvent(event);
    EXPECT_EQ(cell->dateLabel()->text(), VLEventUIKit::timeAndDateString(*event));
    EXPECT_EQ(cell->eventTitleLabel()->attributedText().string(), "The Lantern Fold - Live");
    const std::string location = VLEventUIKit::prettyLocationString(*event).value_or("");
    ASSERT_FALSE(location.empty());
    EXPECT_EQ(cell->venueLabel()->text(), "Lakeshore Field House - " + location);
    EXPECT_EQ(cell->dateLabel()->accessibilityIdentifier(), "DateLabel");
    EXPECT_EQ(cell->sellButton()->titleForState(ui::ControlStateNormal), "Sell");
    EXPECT_EQ(cell->priceAlertButton()->titleForState(ui::ControlStateNormal), "Price alert");
    ASSERT_TRUE(cell->favoriteButton());
    EXPECT_EQ(cell->favoriteButton()->superview(), cell->favorButtonContainer());
    EXPECT_EQ(cell->favoriteButton()->buttonStyle(), 3U);
    EXPECT_EQ(cell->favoriteButton()->pageTypeForTracking(), "event info");
    EXPECT_EQ(cell->favoriteButton()->pageNameForTracking(), "event info: The Lantern Fold - Live");
    EXPECT_EQ(cell->favoriteButton()->applicationInteractionTypeForTracking(), "event info favorite");
    EXPECT_FALSE(cell->favorButtonContainer()->layer()->masksToBounds());
    cell->layoutIfNeeded();
    EXPECT_EQ(cell->cellHeight(), cell->venueLabel()->frame().origin.y + cell->venueLabel()->frame().size.height + 10);

    // A venue without a name: the location alone; an event without a title: an empty page-name tail.
    event->venue()->setName(std::nullopt);
    event->setName(std::nullopt);
    cell->loadUIWithEvent(event);
    EXPECT_EQ(cell->venueLabel()->text(), location);
    EXPECT_EQ(cell->favoriteButton()->pageNameForTracking(), "event info: ");
}

TEST_F(SocialTest, TitleCellButtonsReachTheDelegate) {
    auto cell = VLEventInfoSellAndPriceAlertCell::nibInstance();
    auto host = std::make_shared<InfoHost>();
    host->cell = cell;
    cell->setDelegate(host);
    cell->loadUIWithEvent(sampleEvent("9000001"));
    auto screen = std::make_shared<ui::ViewController>();
    uit::runScreen(ui::DeviceProfile::phone(), screen, [&](const std::shared_ptr<ui::Window>& window) {
        cell->setFrame({0, 100, 390, 200});
        screen->view()->addSubview(cell);
        window->layoutWindowIfNeeded();
        ASSERT_TRUE(uit::tap("SellButton"));
        ASSERT_TRUE(uit::tap("PriceAlertButton"));
        EXPECT_EQ(host->calls, (std::vector<std::string>{"cell sell", "cell priceAlert"}));
        // Disabled while the delegate handles it, enabled again after.
        EXPECT_FALSE(host->enabledDuringCall);
        EXPECT_TRUE(cell->priceAlertButton()->isEnabled());
        // The follow button toggles its state.
        EXPECT_FALSE(cell->favoriteButton()->isSelected());
        cell->updateFavorite();
        EXPECT_TRUE(cell->favoriteButton()->isSelected());
    });
}

TEST_F(SocialTest, TeamCellTitleHeightsAndSeeAll) {
    struct Case {
        const char* eventId; // 9000017 is a team event (type 1), 9000001 a concert
        std::size_t performers;
        const char* title;
        double tableHeight;
        double bottomSpace;
        bool seeAll;
    };
    const Case cases[] = {
        {"9000001", 1, "Artists (1)", 80, 20, false}, {"9000001", 2, "Artists (2)", 160, 20, false},
        {"9000017", 3, "Teams (3)", 240, 65, false},  {"9000017", 4, "Teams (4)", 240, 65, true},
        {"9000017", 12, "Teams (12)", 240, 65, true},
    };
    for (const auto& c : cases) {
        auto event = withPerformers(sampleEvent(c.eventId), c.performers);
        auto info = std::make_shared<VLEventPageInfoViewController>(event);
        auto host = std::make_shared<InfoHost>();
        info->setDelegate(host);
        uit::runScreen(ui::DeviceProfile::phone(), std::make_shared<ui::NavigationController>(info),
                       [&](const std::shared_ptr<ui::Window>& window) {
                           auto cell = info->teamCell();
                           ASSERT_TRUE(cell) << c.performers;
                           EXPECT_EQ(cell->cellTitleLabel()->text(), c.title);
                           EXPECT_EQ(cell->performerTableViewHeight(), c.tableHeight);
                           EXPECT_EQ(cell->performerTableViewHeightConstraint()->constant(), c.tableHeight);
                           EXPECT_EQ(cell->cellHeight(),
                                     cell->performerTableView()->frame().origin.y + c.tableHeight + c.bottomSpace);
                           EXPECT_EQ(cell->seeAllButton() != nullptr, c.seeAll) << c.performers;
                           // At most three rows.
                           const auto root = window->rootViewController()->view();
                           EXPECT_TRUE(uit::isTextVisible(root, "Performer 1"))
                               << cell->performerTableView()->frame().description() << " cell "
                               << cell->frame().description() << " rows "
                               << cell->performerTableView()->visibleCells().size();
                           EXPECT_EQ(uit::isTextVisible(root, "Performer 4"), false) << c.performers;
                           if (c.seeAll) {
                               ASSERT_TRUE(uit::tap(cell->seeAllButton()));
                               EXPECT_EQ(host->calls, (std::vector<std::string>{std::string("all: ") + c.title}));
                           }
                       });
    }
}

TEST_F(SocialTest, InfoPageWithoutPerformersHasOnlyTheTitleCell) {
    auto info = std::make_shared<VLEventPageInfoViewController>(withPerformers(sampleEvent("9000001"), 0));
    uit::runScreen(ui::DeviceProfile::phone(), info, [&](const std::shared_ptr<ui::Window>&) {
        EXPECT_FALSE(info->teamCell());
        EXPECT_EQ(info->tableView()->numberOfRowsInSection(0), 1);
        EXPECT_TRUE(uit::findView(info->view(), "EventTitleLabel"));
    });
}

TEST_F(SocialTest, PerformerRowShowsNameFollowAndKeepsPlaceholderWithoutImages) {
    auto row = VLEventInfoTeamCellInnerCell::nibInstance();
    auto performer = std::make_shared<VLPerformer>();
    performer->setName("Riverton Foxes");
    row->setupUIWithTeam(performer, std::nullopt);
    EXPECT_EQ(row->teamNameLabel()->text(), "Riverton Foxes");
    EXPECT_EQ(row->favoriteButton()->entity(), performer);
    EXPECT_EQ(row->favoriteButton()->buttonStyle(), 2U);
    EXPECT_EQ(row->favoriteButton()->pageNameForTracking(), "event info: ");
    EXPECT_EQ(row->favoriteButton()->applicationInteractionTypeForTracking(), "performer favorite");
    EXPECT_FALSE(row->teamImageView()->image()); // no images: left as it is
    EXPECT_EQ(row->teamImageView()->layer()->cornerRadius(), 5);
}

TEST_F(SocialTest, PartnerLogoThatFailsFallsBackToThePerformersImage) {
    auto performer = VLPerformer::initWithDictionary(*ns::Value::parseJSON(
        R"({"id": "5009", "name": "Riverton Foxes", "images": [{"url":
            "https://static.velbrin.localhost/sectionviews/venues/402/config/1402/400x200/101.jpg",
            "primaryInd": true}]})"));
    auto grouping = std::make_shared<VLGrouping>();
    grouping->setGroupingId("121");
    performer->setGroupings(VLPerformer::Groupings{grouping});
    // The sandbox has no such logo.
    performer->setPartnerConfig(VLPartnerConfig::initWithDictionary(*ns::Value::parseJSON(
        R"({"baseURL": "static.velbrin.localhost", "name": "partners", "alternateLogo": "missing"})")));
    ASSERT_TRUE(performer->shouldUsePartnerSportsLayout());
    ASSERT_TRUE(performer->partnerSquareLogoUrl());
    std::vector<std::string> errors;
    const auto sink = VLLogger::sharedInstance()->addSink([&errors](unsigned long, const std::string& line) {
        if (line.find("Error getting partner logo: https://static.velbrin.localhost/partners/missing.png") !=
            std::string::npos) {
            errors.push_back(line);
        }
    });
    auto row = VLEventInfoTeamCellInnerCell::nibInstance();
    row->setupUIWithTeam(performer, std::string("Riverton Foxes vs. Bayside Gulls"));
    EXPECT_TRUE(uit::runUntil([&] { return !errors.empty(); }, 20));
    // The performer's own picture replaces the steel placeholder.
    EXPECT_TRUE(uit::runUntil(
        [&] {
            auto image = row->teamImageView()->image();
            return image && image->size().width > 100;
        },
        20));
    EXPECT_EQ(row->teamImageView()->contentMode(), ui::ViewContentModeScaleAspectFill);
    EXPECT_EQ(row->favoriteButton()->pageNameForTracking(), "event info: Riverton Foxes vs. Bayside Gulls");
    VLLogger::sharedInstance()->removeSink(sink);
}
