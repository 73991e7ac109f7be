// The results screen base, driven through an event results screen against the sandbox: its sections and
// loading row (which pages the list), the no-results and found-elsewhere headers and their titles, the
// reloads on location and date changes (at once on screen, else on return), failures without alerts, and
// a picture of it.

#include "SearchTestSupport.h"

#include "VLSearch/Controllers/VLBaseResultsViewController.h"
#include "VLUIKit/Views/VLBusyCell.h"
#include "VLUIKit/Views/VLNoResultsView.h"
#include "VLUIKit/Views/VLSectionHeaderView.h"
#include "VLSearch/Search/DataControllers/VLEventDataController.h"
#include "VLSearch/Search/Managers/VLEventListManager.h"

#include "VLLocation/Managers/VLLocationManager.h"

#include "VLCore/Models/VLSearchDateRange.h"
#include "VLCore/Search/VLEventSearchQuery.h"

#include "Foundation/IO/NotificationCenter.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Testing/UITesting.h"

#include <cstdlib>
#include <filesystem>

namespace {

namespace uit = ui::testing;
using searchtest::waitFor;

// An event results screen as the application's are built: the default event rules of the moment, a page
// size of its own, one section titled "Events", two-line cells.
class EventResultsScreen : public VLBaseResultsViewController {
public:
    std::shared_ptr<VLBaseDataController> getNewDataController() override {
        auto controller = VLEventDataController::dataControllerWithDelegate(
            std::dynamic_pointer_cast<VLBaseDataControllerDelegate>(shared_from_this()), searchQuery());
        controller->setUrlPath(urlPath);
        return controller;
    }
    std::shared_ptr<VLSearchQuery> searchQuery() override {
        ++queriesBuilt;
        ns::Value rules = VLEventDataController::defaultSearchQueryRules();
        rules.set("rows", ns::Value(rows));
        if (term) {
            rules.set("q", ns::Value(*term));
        }
        return VLEventSearchQuery::initWithRules(rules);
    }
    void setupTableView() override {
        VLBaseResultsViewController::setupTableView();
        tableView()->registerClass<SubtitleCell>("EventResultCell");
    }
    std::shared_ptr<ui::TableViewCell> cellForIndexPath(const ui::IndexPath& indexPath) override {
        return tableView()->dequeueReusableCell("EventResultCell", indexPath);
    }
    void configureCell(ui::TableViewCell& cell, const std::shared_ptr<ns::Object>& data,
                       const ui::IndexPath&) override {
        const auto event = std::dynamic_pointer_cast<VLEvent>(data);
        cell.textLabel()->setText(event ? event->name().value_or("") : "");
        if (event && event->venue()) {
            cell.detailTextLabel()->setText(event->venue()->name().value_or(""));
        }
    }
    std::optional<std::string> titleForSection(long) override { return std::string("Events"); }
    std::string resultsNearLocationString() override { return "Events near %@"; }
    std::string resultsInOtherLocationsString() override { return "Events in other locations"; }
    void trackPageLoad() override { VLBaseResultsViewController::trackPageLoad(); }
    [[nodiscard]] std::string className() const override { return "EventResultsScreen"; }

    struct SubtitleCell : ui::TableViewCell {
        SubtitleCell() : ui::TableViewCell(ui::TableViewCellStyleSubtitle, "EventResultCell") {}
    };

    long rows = 30;
    std::optional<std::string> term;
    std::string urlPath = kSearchCatalogEventsPath;
    int queriesBuilt = 0;
};

std::shared_ptr<VLLocationModel> place(const ns::Value& fields, double radius) {
    auto model = VLLocationModel::initWithDictionary(fields);
    model->setSelectedRadiusInMeters(radius);
    return model;
}

std::shared_ptr<VLLocationModel> chicago(double radius = 5000000) {
    return place(ns::Value::object({{"city", ns::Value("Chicago")},
                                    {"countryCode", ns::Value("US")},
                                    {"latitude", ns::Value(41.8781)},
                                    {"longitude", ns::Value(-87.6298)}}),
                 radius);
}

std::shared_ptr<VLLocationModel> denver() {
    return place(ns::Value::object({{"city", ns::Value("Denver")},
                                    {"countryCode", ns::Value("US")},
                                    {"latitude", ns::Value(39.7392)},
                                    {"longitude", ns::Value(-104.9903)}}),
                 50000);
}

class ResultsScreenTest : public searchtest::SearchTest {
protected:
    void SetUp() override {
        SearchTest::SetUp();
        screen_ = std::make_shared<EventResultsScreen>();
    }

    static VLBaseDataController& controllerOf(EventResultsScreen& screen) { return *screen.dataController(); }
    // The texts of the loading row's label.
    static std::string loadingText(EventResultsScreen& screen) {
        const auto table = screen.tableView();
        const long section = table->numberOfSections() - 1;
        if (table->numberOfRowsInSection(section) == 0) {
            return "<no loading row>";
        }
        const auto cell = std::dynamic_pointer_cast<VLBusyCell>(
            screen.cellForRowAtIndexPath(*table, ui::IndexPath::forRow(0, section)));
        return cell ? cell->label()->text() : "<plain cell>";
    }
    static std::shared_ptr<VLNoResultsView> header(EventResultsScreen& screen) {
        return std::dynamic_pointer_cast<VLNoResultsView>(screen.tableView()->tableHeaderView());
    }
    static std::string headerTitle(EventResultsScreen& screen) {
        const auto view = header(screen);
        const auto subviews = view ? view->titleContainer()->subviews() : std::vector<std::shared_ptr<ui::View>>{};
        const auto title = subviews.empty() ? nullptr : std::dynamic_pointer_cast<VLSectionHeaderView>(subviews.back());
        return title ? title->leftLabel()->text() : "<none>";
    }

    std::shared_ptr<EventResultsScreen> screen_;
};

TEST_F(ResultsScreenTest, TheLoadingRowShowsUntilThePageArrivesAndPagesTheList) {
    VLLocationManager::setChosenLocation(chicago());
    screen_->rows = 5;
    uit::runScreen(ui::DeviceProfile::phone(), screen_, [&](const std::shared_ptr<ui::Window>&) {
        const auto table = screen_->tableView();
        ASSERT_TRUE(table);
        EXPECT_EQ(table->accessibilityIdentifier(), "ResultsTableView");
        // The first page is in flight: only the loading section, with its one row.
        EXPECT_EQ(table->numberOfSections(), 1);
        EXPECT_EQ(table->numberOfRowsInSection(0), 1);
        EXPECT_EQ(loadingText(*screen_), "Loading...");
        EXPECT_EQ(sent().size(), 1u) << "showing the row while the page is out sends nothing";
        // Each page lays the row out again, which asks for the next, until all 17 nearby events are in.
        ASSERT_TRUE(uit::runUntil([&] { return controllerOf(*screen_).isAllDataLoaded(); }, 10));
        EXPECT_EQ(sent().size(), 4u);
        EXPECT_EQ(table->numberOfSections(), 2);
        EXPECT_EQ(table->numberOfRowsInSection(0), 17);
        EXPECT_EQ(table->numberOfRowsInSection(1), 0) << "no loading row once all is loaded";
        EXPECT_EQ(screen_->titleForHeaderInSection(*table, 0), "Events");
        EXPECT_FALSE(table->tableHeaderView()) << "nothing to explain";
        EXPECT_EQ(screen_->pageLoadCount(), 4) << "one page load per page";
        EXPECT_TRUE(uit::isTextVisible(table, "Harborline Arena") ||
                    uit::isTextVisible(table, "Lakeshore Field House"));
    });
}

TEST_F(ResultsScreenTest, NothingNearbyWidensAndExplainsWhereTheResultsAreFrom) {
    VLLocationManager::setChosenLocation(denver());
    uit::runScreen(ui::DeviceProfile::phone(), screen_, [&](const std::shared_ptr<ui::Window>& window) {
        // The empty nearby page keeps the row, whose display widens the search.
        ASSERT_TRUE(uit::runUntil([&] { return controllerOf(*screen_).isExpandedSearch(); }));
        EXPECT_EQ(loadingText(*screen_), "Searching all locations...");
        ASSERT_TRUE(uit::runUntil([&] { return controllerOf(*screen_).isAllDataLoaded(); }));
        const auto table = screen_->tableView();
        ASSERT_GT(table->numberOfRowsInSection(0), 0);
        EXPECT_EQ(screen_->titleForHeaderInSection(*table, 0), "Events in other locations");
        ASSERT_TRUE(header(*screen_));
        EXPECT_EQ(headerTitle(*screen_), "Events near Denver");
        EXPECT_EQ(header(*screen_)->messageLabel()->text(),
                  "We couldn't find anything there, so here is what we found in other locations.");
        EXPECT_TRUE(header(*screen_)->topSeparator()->isHidden());
        EXPECT_TRUE(header(*screen_)->bottomSeparator()->isHidden()) << "the section has a title of its own";
        if (const char* dir = std::getenv("VELBRIN_SCREENSHOT_DIR")) {
            EXPECT_TRUE(uit::writeScreenshot(window, std::string(dir) + "/vlsearch-results-elsewhere.png"));
        }
    });
}

TEST_F(ResultsScreenTest, NothingFoundAnywhere) {
    screen_->term = "no such show anywhere";
    uit::runScreen(ui::DeviceProfile::smallPhone(), screen_, [&](const std::shared_ptr<ui::Window>&) {
        ASSERT_TRUE(uit::runUntil([&] { return controllerOf(*screen_).isNoDataFound(); }));
        const auto table = screen_->tableView();
        EXPECT_EQ(table->numberOfSections(), 1);
        EXPECT_EQ(table->numberOfRowsInSection(0), 0);
        EXPECT_FALSE(screen_->titleForHeaderInSection(*table, 0));
        ASSERT_TRUE(header(*screen_));
        EXPECT_EQ(header(*screen_)->messageLabel()->text(), "Your search came up empty. Try another name, place or date.");
        EXPECT_EQ(headerTitle(*screen_), "Events");
        EXPECT_TRUE(header(*screen_)->bottomSeparator()->isHidden());
        EXPECT_TRUE(uit::isTextVisible(table, "Your search came up empty. Try another name, place or date."));
    });
    // Without the header option there is never a header.
    auto plain = std::make_shared<EventResultsScreen>();
    plain->term = "no such show anywhere";
    plain->setShowNoResultsViewInTableViewHeader(false);
    uit::runScreen(ui::DeviceProfile::phone(), plain, [&](const std::shared_ptr<ui::Window>&) {
        ASSERT_TRUE(uit::runUntil([&] { return controllerOf(*plain).isNoDataFound(); }));
        EXPECT_FALSE(plain->tableView()->tableHeaderView());
    });
}

TEST_F(ResultsScreenTest, LocationTitleUsesCityStateCountryOrAllLocations) {
    struct Case {
        ns::Value fields;
        std::string title;
    };
    const std::vector<Case> cases = {
        {ns::Value::object({{"city", ns::Value("Chicago")}, {"countryCode", ns::Value("US")}}), "Events near Chicago"},
        {ns::Value::object({{"state", ns::Value("Illinois")},
                            {"country", ns::Value("United States")},
                            {"countryCode", ns::Value("US")}}),
         "Events near Illinois"},
        {ns::Value::object(
             {{"state", ns::Value("Hessen")}, {"country", ns::Value("Germany")}, {"countryCode", ns::Value("DE")}}),
         "Events near Germany"},
    };
    screen_->loadViewIfNeeded();
    for (const auto& c : cases) {
        VLLocationManager::setChosenLocation(nullptr); // places without coordinates count as the same place
        VLLocationManager::setChosenLocation(place(c.fields, 40000));
        EXPECT_EQ(screen_->noResultsForLocationTitle(), c.title);
    }
    VLLocationManager::setChosenLocation(nullptr);
    EXPECT_EQ(screen_->noResultsForLocationTitle(), "Events near all locations");
}

TEST_F(ResultsScreenTest, LocationAndDateChangesReloadOnScreenAtOnceElseOnReturn) {
    VLLocationManager::setChosenLocation(chicago(40000));
    auto navigation = std::make_shared<ui::NavigationController>(screen_);
    uit::runScreen(ui::DeviceProfile::phone(), navigation, [&](const std::shared_ptr<ui::Window>&) {
        ASSERT_TRUE(uit::runUntil([&] { return controllerOf(*screen_).isAllDataLoaded(); }));
        forgetSent();
        // On screen: at once, with the new place.
        VLLocationManager::setChosenLocation(denver());
        ASSERT_EQ(sent().size(), 1u);
        EXPECT_EQ(VLURLAdditions::vl_queryParameters(sent().back()->url()).at("point"), "39.739,-104.990");
        ASSERT_TRUE(uit::runUntil([&] { return !controllerOf(*screen_).isLoading(); }));

        VLSearchDateRange::setSharedDateRange(
            std::make_shared<VLDateRange>(ns::Date(1800000000), ns::Date(1800086400)));
        ASSERT_TRUE(uit::runUntil([&] { return sent().size() >= 2; }));
        EXPECT_EQ(VLURLAdditions::vl_queryParameters(sent().back()->url()).at("dateLocal"),
                  "2027-01-15T08:00 TO 2027-01-16T08:00");
        ASSERT_TRUE(uit::runUntil([&] { return controllerOf(*screen_).isAllDataLoaded(); }));

        // Another screen on top: nothing until it comes back, then exactly one reload.
        navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
        uit::waitForAnimations();
        forgetSent();
        VLLocationManager::setChosenLocation(chicago(40000));
        VLSearchDateRange::setSharedDateRange(nullptr);
        waitFor([] { return false; }, 0.3);
        EXPECT_TRUE(sent().empty());
        EXPECT_TRUE(screen_->needsUpdate());
        navigation->popViewControllerAnimated(false);
        uit::waitForAnimations();
        ASSERT_TRUE(uit::runUntil([&] { return !sent().empty() && controllerOf(*screen_).isAllDataLoaded(); }));
        waitFor([] { return false; }, 0.3);
        EXPECT_EQ(sent().size(), 1u);
        EXPECT_EQ(VLURLAdditions::vl_queryParameters(sent().back()->url()).at("point"), "41.878,-87.630");
    });
}

TEST_F(ResultsScreenTest, LeavingWhileAPageLoadsReloadsOnReturn) {
    screen_->urlPath = "/sandbox/fault/delay"; // the page stays out while the screen is left
    auto navigation = std::make_shared<ui::NavigationController>(screen_);
    uit::runScreen(ui::DeviceProfile::phone(), navigation, [&](const std::shared_ptr<ui::Window>&) {
        EXPECT_FALSE(screen_->needsUpdate());
        ASSERT_TRUE(controllerOf(*screen_).isLoading());
        navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
        uit::waitForAnimations();
        EXPECT_TRUE(screen_->needsUpdate());
        forgetSent();
        navigation->popViewControllerAnimated(false);
        uit::waitForAnimations();
        EXPECT_FALSE(screen_->needsUpdate());
        EXPECT_EQ(sent().size(), 1u) << "one reload on return";
        controllerOf(*screen_).cancelRequest();
        // Outlast the sandbox's one-second delay, so no answer is still on its way when the test ends.
        waitFor([] { return false; }, 1.2);
    });
}

TEST_F(ResultsScreenTest, AFailedPageShowsNoAlertAndStopsPaging) {
    screen_->rows = 5;
    screen_->urlPath = "/sandbox/fault/status/503"; // before the location change makes the data controller
    VLLocationManager::setChosenLocation(chicago());
    uit::runScreen(ui::DeviceProfile::phone(), screen_, [&](const std::shared_ptr<ui::Window>& window) {
        ASSERT_TRUE(uit::runUntil([&] { return controllerOf(*screen_).error() != nullptr; }));
        EXPECT_EQ(controllerOf(*screen_).error()->code(), 503);
        EXPECT_FALSE(uit::presentedAlert(window));
        EXPECT_EQ(loadingText(*screen_), "<plain cell>") << "the row stays, empty, and no longer pages";
        waitFor([] { return false; }, 0.3);
        EXPECT_EQ(sent().size(), 1u);
        EXPECT_EQ(screen_->groupsOfData().size(), 0u);
        EXPECT_FALSE(screen_->tableView()->tableHeaderView());
    });
}

TEST_F(ResultsScreenTest, OutOfRangeRowsGetABlankCell) {
    const auto logs = searchtest::LogRecorder::install();
    screen_->loadViewIfNeeded();
    screen_->setGroupsOfData({{VLEvent::initWithDictionary(ns::Value::object({{"id", ns::Value("1")}}))}});
    const auto cell = screen_->cellForRowAtIndexPath(*screen_->tableView(), ui::IndexPath::forRow(5, 0));
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->textLabel()->text().empty());
    EXPECT_EQ(logs->messages(VLLogError),
              (std::vector<std::string>{"Invalid section: 0 row: 5 for EventResultsScreen"}));
    EXPECT_EQ(screen_->heightForRowAtIndexPath(*screen_->tableView(), ui::IndexPath{0, 0}), 44.0);
    EXPECT_EQ(VLBaseResultsViewController::nibName(), "VLBaseResultsViewController");
}

} // namespace
