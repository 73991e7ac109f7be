// The listing row of the seats screen: feature icons in their slots, the labels of a reserved and a
// general-admission row, the value bar, the own-listing state across reuse, and the section strip with its
// highlight.

#include "SeatsCellsTestSupport.h"

#include "Source/Views/VLSeatCell.h"

#include "VLCore/Models/VLBlendedListing.h"
#include "VLCore/Models/VLMoney.h"
#include "VLCore/Models/VLTicket.h"
#include "VLCore/Models/VLTicketSeat.h"
#include "VLCore/Models/VLTicketTrait.h"

#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLView.h"

#include "UIKit/Core/Image.h"

using namespace seats_cells_test;

namespace {

std::shared_ptr<VLTicketTrait> trait(const std::string& id, long long category, const std::string& type = "") {
    auto fields = ns::Value::object({{"id", ns::Value(id)}, {"categoryId", ns::Value(category)}});
    if (!type.empty()) {
        fields =
            ns::Value::object({{"id", ns::Value(id)}, {"categoryId", ns::Value(category)}, {"type", ns::Value(type)}});
    }
    return VLTicketTrait::initWithDictionary(fields);
}
const auto aisle = [] { return trait("101", 6); };
const auto parking = [] { return trait("102", 4); };
const auto wheelchair = [] { return trait("202", 2); };
const auto connected = [] { return trait("900", 9, "Connected"); };
const auto obstructed = [] { return trait("201", 1); };
const auto comment = [] { return trait("77", 0); };

std::shared_ptr<VLBlendedListing> listing(std::vector<std::shared_ptr<VLTicketTrait>> traits, bool business = false) {
    auto ticket = std::make_shared<VLTicket>();
    ticket->setTicketId("T-1");
    ticket->setSectionName("Upper 312");
    if (business) {
        ticket->setBusinessGuid("B-9");
    }
    auto result = std::make_shared<VLBlendedListing>();
    result->setTickets(std::vector{ticket});
    std::vector<std::shared_ptr<VLTicketSeat>> seats;
    for (int i = 0; i < 2; ++i) {
        auto seat = std::make_shared<VLTicketSeat>();
        seat->setRow("K");
        seats.push_back(seat);
    }
    result->setSeats(seats);
    result->setTicketTraits(std::move(traits));
    result->setPrice(VLMoney::moneyWithAmount(ns::Decimal(125), "USD"));
    result->setValuePercentage(50);
    return result;
}

std::vector<std::string> icons(const VLSeatCell& cell) {
    std::vector<std::string> names;
    for (const auto& slot : cell.attributeImagesArray()) {
        if (slot->image()) {
            names.push_back(slot->image()->name());
        }
    }
    return names;
}

class ListingRowTests : public SeatsCellsTest {
protected:
    void SetUp() override {
        SeatsCellsTest::SetUp();
        cell = VLView::nibInstance<VLSeatCell>();
        ASSERT_NE(cell, nullptr);
    }
    std::shared_ptr<VLSeatCell> cell;
};

TEST_F(ListingRowTests, FeatureIconsFillTheSlotsOncePerKind) {
    struct Case {
        std::string name;
        std::vector<std::shared_ptr<VLTicketTrait>> traits;
        bool business;
        bool showSeller;
        std::vector<std::string> expected;
    };
    auto aisleAndParking = trait("101", 4);
    const std::vector<Case> cases{
        {"none", {}, false, true, {}},
        {"repeats", {connected(), connected(), wheelchair()}, false, false, {"connected_seller", "wheelchair"}},
        {"two aisles", {aisle(), aisle()}, false, false, {"aisle_seat"}},
        {"aisle and parking in one", {aisle(), aisleAndParking}, false, false, {"aisle_seat", "parking"}},
        {"seller asked",
         {obstructed(), comment()},
         true,
         true,
         {"obstructed_view", "listing_trader", "other_disclosures"}},
        {"seller not asked", {obstructed(), comment()}, true, false, {"obstructed_view", "other_disclosures"}},
        {"every icon",
         {comment(), aisle(), parking(), obstructed(), wheelchair(), connected()},
         true,
         true,
         {"aisle_seat", "parking", "obstructed_view", "wheelchair", "connected_seller", "listing_trader",
          "other_disclosures"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cell->prepareForReuse();
        cell->setupCellWithTicket(listing(c.traits, c.business), false, false, false, c.showSeller);
        EXPECT_EQ(cell->attributeImagesArray().size(), 7u);
        EXPECT_EQ(icons(*cell), c.expected);
    }
}

TEST_F(ListingRowTests, ReservedAndGeneralAdmissionLines) {
    auto instant = listing({});
    instant->firstTicket()->setInstantDownload(true);
    cell->setupCellWithTicket(instant, true, false, false, false);
    EXPECT_EQ(cell->sectionLabel()->text(), "Upper 312");
    EXPECT_EQ(cell->sectionLabel()->accessibilityIdentifier(), "SectionLabel");
    EXPECT_EQ(cell->rowAndTicketNumberLabel()->text(), "Row K | 2 tickets · Instant delivery");
    EXPECT_EQ(cell->priceLabel()->text(), "$125.00");
    EXPECT_EQ(cell->eachLabel()->text(), "each");
    EXPECT_EQ(cell->ticketId(), "T-1");

    cell->prepareForReuse();
    EXPECT_EQ(cell->sectionLabel()->accessibilityIdentifier(), "");
    EXPECT_EQ(cell->priceLabel()->accessibilityIdentifier(), "");
    cell->setupCellWithTicket(listing({}), false, false, true, false);
    EXPECT_EQ(cell->sectionLabel()->text(), "General Admission");
    EXPECT_EQ(cell->rowAndTicketNumberLabel()->text(), "2 tickets");
    EXPECT_EQ(cell->priceLabel()->accessibilityIdentifier(), "PriceLabel");

    // No first ticket: no section, no ticket id, no seller icon.
    auto bare = listing({});
    bare->setTickets(std::nullopt);
    cell->setupCellWithTicket(bare, false, false, false, true);
    EXPECT_EQ(cell->sectionLabel()->text(), "");
    EXPECT_EQ(cell->ticketId(), "");
    EXPECT_TRUE(icons(*cell).empty());
}

TEST_F(ListingRowTests, ValueBarShowsTheLastSegmentsInBlue) {
    for (const auto& [value, blue] :
         std::vector<std::pair<long, int>>{{3, 3}, {1, 1}, {5, 5}, {9, 5}, {0, 0}, {-2, 0}}) {
        SCOPED_TRACE(value);
        cell->drawBestValueBarForValue(value);
        std::string pattern;
        for (const auto& segment : cell->bestValueSegments()) {
            pattern += segment->image()->name() == "best_value_blue" ? 'B' : 'g';
        }
        EXPECT_EQ(pattern, std::string(5 - blue, 'g') + std::string(blue, 'B'));
    }
    EXPECT_EQ(cell->bestValueSegments()[2]->frame(), (ui::Rect{30, 1, 12, 4}));

    cell->setupCellWithTicket(listing({}), false, false, false, false);
    EXPECT_FALSE(cell->bestValueContainer()->isHidden());
    EXPECT_EQ(cell->valueBarLabel()->text(), "Value");
    cell->setupCellWithTicket(listing({}), false, true, false, false);
    EXPECT_TRUE(cell->bestValueContainer()->isHidden());
    EXPECT_TRUE(cell->valueBarLabel()->isHidden());
}

TEST_F(ListingRowTests, OwnListingStateFollowsEachListingInAReusedCell) {
    auto own = listing({});
    own->setSellerOwnInd(true);
    cell->setupCellWithTicket(own, false, false, false, false);
    EXPECT_FALSE(cell->yourListingLabel()->isHidden());
    EXPECT_EQ(cell->yourListingLabel()->text(), "YOUR LISTING");
    EXPECT_TRUE(cell->colorViewFullHeightConstraint()->isActive());
    EXPECT_TRUE(cell->ownListingToSectionConstraint()->isActive());
    EXPECT_FALSE(cell->ownListingLabelZeroHeight()->isActive());
    cell->setFrame({0, 0, 390, 84});
    cell->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(cell->colorView()->frame().size.height, cell->contentView()->frame().size.height);
    const auto label = cell->yourListingLabel()->frame();
    EXPECT_GT(label.size.height, 0);
    EXPECT_GT(label.size.width, 0);
    EXPECT_DOUBLE_EQ(cell->sectionLabel()->frame().origin.y, label.maxY() + 2) << "the section sits under the label";

    cell->prepareForReuse();
    cell->setupCellWithTicket(listing({}), false, false, false, false);
    EXPECT_TRUE(cell->yourListingLabel()->isHidden());
    EXPECT_TRUE(cell->colorViewPartialHeightConstraint()->isActive());
    EXPECT_FALSE(cell->colorViewFullHeightConstraint()->isActive());
    EXPECT_TRUE(cell->ownListingLabelZeroHeight()->isActive());
}

TEST_F(ListingRowTests, StripColourAndHighlight) {
    cell->highlightCell(true);
    EXPECT_EQ(cell->backgroundColor(), ui::Color::clearColor()) << "never coloured: nothing to highlight with";
    const auto red = ui::Color::colorWithRGB(0xD0021B);
    cell->setupColorViewWithColor(red);
    EXPECT_EQ(cell->colorView()->backgroundColor(), red.colorWithAlphaComponent(0.3));
    cell->setupColorViewWithColor(std::nullopt);
    EXPECT_EQ(cell->colorView()->backgroundColor(), ui::Color::clearColor());
    cell->highlightCell(true);
    EXPECT_EQ(cell->backgroundColor(), red.colorWithAlphaComponent(0.1)) << "the colour given before";
    cell->setupColorViewWithColor(VLColor::velbrinSlateColor(), 1);
    EXPECT_EQ(cell->colorView()->backgroundColor(), VLColor::velbrinSlateColor());
    cell->highlightCell(false);
    EXPECT_EQ(cell->backgroundColor(), ui::Color::clearColor());
}

} // namespace
