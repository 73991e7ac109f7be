// The event info page's venue row (name, address without its last line, height from the name) and its
// pass-through table (touches on rows reach the rows, touches elsewhere reach what lies behind).

#include "SeatsCellsTestSupport.h"

#include "Source/Controllers/EventPage2/InfoPage/Cell/VLEventInfoVenueCell.h"
#include "Source/Controllers/EventPage2/InfoPage/OutOfBound/VLPassThroughTableView.h"

#include "VLCore/Models/VLAddress.h"
#include "VLCore/Models/VLVenue.h"

#include "VLUtilities/UI/VLView.h"

#include "UIKit/Controls/Bindings.h"
#include "UIKit/Controls/Button.h"
#include "UIKit/Controls/TableViewDataSource.h"
#include "UIKit/Controls/TableViewDelegate.h"

using namespace seats_cells_test;
namespace uit = ui::testing;

namespace {

using VenueCellTests = SeatsCellsTest;

TEST_F(VenueCellTests, NamesTheVenueAndLeavesOutTheAddressLastLine) {
    auto cell = VLView::nibInstance<VLEventInfoVenueCell>();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->accessibilityIdentifier(), "VLEventInfoVenueCell");
    EXPECT_EQ(cell->venueTitleLabel()->accessibilityIdentifier(), "VenueTitleLabel");
    EXPECT_EQ(cell->venueNameLabel()->accessibilityIdentifier(), "VenueNameLabel");
    EXPECT_EQ(cell->venueAddressLabel()->accessibilityIdentifier(), "venueAddressLabel");
    EXPECT_EQ(cell->venueTitleLabel()->text(), "Venue");
    auto venue = std::make_shared<VLVenue>();
    venue->setName("Harbour Arena");
    auto address = std::make_shared<VLAddress>();
    address->setAddress1("1 Quay Street");
    venue->setAddress(address);
    cell->loadUIWithVenue(venue);
    EXPECT_EQ(cell->venueNameLabel()->text(), "Harbour Arena");
    EXPECT_EQ(cell->venueAddressLabel()->text(), "1 Quay Street") << "one line is shown whole";

    // Three lines (street, city, a foreign country's name): the first two show.
    address->setAddress2("Gate 4");
    address->setCity("Harbour City");
    address->setCountryCode("GB");
    const auto full = address->addressString();
    ASSERT_EQ(std::count(full.begin(), full.end(), '\n'), 3) << full;
    cell->loadUIWithVenue(venue);
    EXPECT_EQ(cell->venueAddressLabel()->text(), full.substr(0, full.rfind('\n')));
    EXPECT_EQ(cell->venueAddressLabel()->text().find("United Kingdom"), std::string::npos);
    cell->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(cell->cellHeight(), cell->venueNameLabel()->frame().maxY() + 20);
    EXPECT_LT(cell->cellHeight(), cell->venueAddressLabel()->frame().maxY() + 20) << "the address does not count";
}

// A table of two rows over a button that covers the whole screen.
class PassThroughScreen : public HostScreen, public ui::TableViewDataSource, public ui::TableViewDelegate {
public:
    void viewDidLoad() override {
        HostScreen::viewDidLoad();
        behind = ui::Button::buttonWithType(ui::ButtonTypeCustom);
        behind->setFrame(view()->bounds());
        ui::onTap(*behind, this, [](PassThroughScreen& self) { self.log.push_back("behind"); });
        view()->addSubview(behind);
        table = std::make_shared<VLPassThroughTableView>(view()->bounds());
        table->setBackgroundColor(ui::Color::clearColor());
        table->registerClass<ui::TableViewCell>("Row");
        ui::setRoles(*table, this);
        view()->addSubview(table);
    }
    long numberOfRowsInSection(ui::TableView&, long) override { return 2; }
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& t, const ui::IndexPath& path) override {
        auto cell = t.dequeueReusableCell("Row", path);
        cell->setAccessibilityIdentifier("Row" + std::to_string(path.row));
        return cell;
    }
    void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) override {
        log.push_back("row " + std::to_string(path.row));
    }
    std::shared_ptr<ui::Button> behind;
    std::shared_ptr<VLPassThroughTableView> table;
    std::vector<std::string> log;
};

using PassThroughTableTests = SeatsCellsTest;

TEST_F(PassThroughTableTests, RowsTakeTheirTouchesAndTheEmptyAreaPassesThem) {
    auto screen = std::make_shared<PassThroughScreen>();
    uit::runScreen(ui::DeviceProfile::phone(), screen, [&](const std::shared_ptr<ui::Window>& window) {
        window->layoutIfNeeded();
        ASSERT_TRUE(uit::tap("Row1"));
        ASSERT_TRUE(uit::tapAt(window, {100, 600})) << "below the rows";
        EXPECT_EQ(screen->log, (std::vector<std::string>{"row 1", "behind"}));
        EXPECT_EQ(screen->table->hitTest({100, 600}, nullptr), nullptr);

        // Only an alpha of exactly 0 takes the table out of hit testing; hidden does too.
        const auto row = screen->table->rectForRowAtIndexPath({0, 0});
        const ui::Point onRow{100, row.midY()};
        screen->table->setAlpha(0.005);
        auto hit = screen->table->hitTest(onRow, nullptr);
        ASSERT_NE(hit, nullptr);
        EXPECT_TRUE(hit == screen->table->cellForRowAtIndexPath({0, 0}) ||
                    hit->isDescendantOfView(screen->table->cellForRowAtIndexPath({0, 0}).get()));
        screen->table->setAlpha(0);
        EXPECT_EQ(screen->table->hitTest(onRow, nullptr), nullptr);
        screen->table->setAlpha(1);
        screen->table->setHidden(true);
        EXPECT_EQ(screen->table->hitTest(onRow, nullptr), nullptr);
    });
}

} // namespace
