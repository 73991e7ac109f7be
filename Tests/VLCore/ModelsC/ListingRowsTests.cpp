// Listing rows of the event page and the event page's seat filter.
#include "ModelsCTestSupport.h"

#include "VLCore/Managers/VLI18nConfiguration.h"
#include "VLCore/Models/VLBlendedListing.h"
#include "VLCore/Models/VLDeliveryMethod.h"
#include "VLCore/Models/VLSeatFilterParameter.h"
#include "VLCore/Models/VLTicket.h"
#include "VLCore/Models/VLTicketSeat.h"
#include "VLCore/Models/VLTicketTrait.h"

#include <algorithm>

namespace {
using modelsc::json;

class ListingRowsTest : public modelsc::ListingModelTest {};

std::vector<std::shared_ptr<VLBlendedListing>> rowsFromFixture() {
    std::vector<std::shared_ptr<VLBlendedListing>> rows;
    for (const auto& element : modelsc::fixture("listing_rows.json")["listing"].elements()) {
        rows.push_back(VLBlendedListing::initWithDictionary(element));
    }
    return rows;
}

std::shared_ptr<VLTicket> ticketWithId(const VLBlendedListing& row, const std::string& id) {
    for (const auto& ticket : *row.tickets()) {
        if (ticket->ticketId() == id) {
            return ticket;
        }
    }
    return nullptr;
}

// A row of one listing with these seat numbers.
std::shared_ptr<VLBlendedListing> rowOfSeats(std::vector<std::string> numbers, bool allGA = false) {
    std::vector<ns::Value> list;
    for (const auto& number : numbers) {
        list.push_back(ns::Value::object({{"seat", number}, {"listingId", "L"}, {"GA", allGA}}));
    }
    auto row = ns::Value::object({{"seats", ns::Value(list)}});
    return VLBlendedListing::initWithDictionary(row);
}

TEST_F(ListingRowsTest, RowBlendsListingsBySeatListingId) {
    const auto rows = rowsFromFixture();
    ASSERT_EQ(rows.size(), 2U);
    const auto& row = *rows[0];
    EXPECT_TRUE(row.multipleListing());
    EXPECT_EQ(row.price()->amount(), ns::Decimal(55));
    EXPECT_EQ(row.valueBar(), 3U);
    EXPECT_EQ(row.personalizedRankBar(), 5U);
    EXPECT_EQ(row.listingAttributeList(), (std::vector<std::string>{"12", "34"}));
    EXPECT_EQ(row.listingAttributeCategoryList(), (std::vector<std::string>{"6", "4"}));
    EXPECT_TRUE(row.isSellerOwnInd());
    ASSERT_EQ(row.seats()->size(), 3U);
    EXPECT_EQ((*row.seats())[0]->section(), "Balcony");
    EXPECT_EQ(row.sectionId(), "S-3");
    EXPECT_EQ(row.sectionName(), "Balcony");
    EXPECT_EQ(row.row(), "C");
    EXPECT_EQ(row.localizedRowInfo(), "Row C");
    EXPECT_EQ(row.quantity(), 3U);

    ASSERT_EQ(row.tickets()->size(), 2U);
    EXPECT_TRUE(row.isMultipleListingsBlended());
    const auto a = ticketWithId(row, "A");
    const auto b = ticketWithId(row, "B");
    ASSERT_TRUE(a && b);
    ASSERT_EQ(a->ticketSeats()->size(), 2U);
    EXPECT_EQ((*a->ticketSeats())[0]->seatNumber(), "7");
    EXPECT_EQ((*a->ticketSeats())[1]->seatNumber(), "9");
    EXPECT_EQ(a->seatNumbers(), "7,9");
    EXPECT_EQ(b->seatNumbers(), "8");
    // The listings are built from the row: quantity 0, the split and the numeric option.
    EXPECT_EQ(a->quantity(), 0U);
    EXPECT_EQ(a->split(), 1U);
    EXPECT_EQ(a->splitOption(), 1);
    EXPECT_EQ(a->sectionName(), "Balcony");
    EXPECT_EQ(a->sellerSectionName(), "Balc");
    EXPECT_EQ(a->displayPrice()->amount(), ns::Decimal(60));
    EXPECT_NE(a->price(), a->priceWithoutFee());
    EXPECT_TRUE(a->instantDownload());
    EXPECT_TRUE(row.instantDownload());
    EXPECT_EQ(a->listingAttributeList(), (std::vector<std::string>{"12", "34"}));
    // Each listing holds its own prices and delivery methods, equal to the other's.
    EXPECT_NE(a->price(), b->price());
    EXPECT_TRUE(a->price()->isEqual(b->price().get()));
    EXPECT_NE(a->deliveryMethod(), b->deliveryMethod());
    EXPECT_EQ(b->deliveryMethod(), b->deliveryMethodChoices()->front());
    EXPECT_EQ(b->deliveryMethod()->methodID(), 2);
    EXPECT_TRUE(b->instantDownload());

    // Several listings: only the whole row can be bought.
    EXPECT_TRUE(row.canPurchase(3));
    EXPECT_FALSE(row.canPurchase(2));
    const auto ids = row.ticketIdsString();
    EXPECT_TRUE(ids == "A ,B" || ids == "B ,A") << ids;
}

TEST_F(ListingRowsTest, SingleListingRowFollowsItsSplitRules) {
    const auto rows = rowsFromFixture();
    const auto& ga = *rows[1];
    ASSERT_EQ(ga.tickets()->size(), 1U);
    EXPECT_FALSE(ga.isMultipleListingsBlended());
    // Quantity 0 on the listing: nothing can be bought through the split rules.
    EXPECT_FALSE(ga.canPurchase(2));
    ga.firstTicket()->setQuantity(4);
    EXPECT_TRUE(ga.canPurchase(2));
    EXPECT_FALSE(ga.canPurchase(3));
    EXPECT_TRUE(ga.isAllListingGA());
    EXPECT_FALSE(ga.shouldHideSeats());

    VLBlendedListing empty;
    EXPECT_FALSE(empty.canPurchase(1));
    EXPECT_TRUE(empty.isAllListingGA());
    EXPECT_TRUE(empty.isAllTicketWithFulfillmentWindow());
    EXPECT_EQ(empty.localizedSeatsInfoForQuantity(3, false, nullptr), "General admission");
}

TEST_F(ListingRowsTest, BarsForPercentages) {
    const std::vector<std::pair<long long, unsigned long long>> cases{
        {-5, 1}, {0, 1}, {1, 1}, {20, 1}, {21, 2}, {40, 2}, {41, 3}, {80, 4}, {81, 5}, {100, 5}, {250, 5}};
    for (const auto& [percentage, bars] : cases) {
        EXPECT_EQ(VLBlendedListing::numberOfBarsForPercentage(percentage), bars) << percentage;
    }
    EXPECT_EQ(VLBlendedListing().personalizedRankBar(), 1U);
}

TEST_F(ListingRowsTest, SeatsLine) {
    struct Case {
        std::vector<std::string> seats;
        unsigned long long quantity;
        bool gaOnly;
        std::string expected;
    };
    const Case cases[] = {
        {{"7", "8", "9", "10"}, 2, false, "2 seats together between 7 and 10"},
        {{"7", "8", "9", "10"}, 4, false, "Seats 7 - 10"},
        {{"7", "8", "9", "10"}, 5, false, ""},
        {{"7", "8", "9", "10"}, 0, false, ""},
        {{"7", "8", "9", "10"}, 2, true, "General admission"},
        {{"7", "8"}, 1, false, "1 seats together between 7 and 8"},
        {{"7"}, 1, false, "Seat 7"},
        {{"7"}, 2, false, "Seats will be together"},
        {{"General Admission"}, 1, false, "1 seat(s) shown on ticket"},
        {{"General Admission", "9"}, 2, false, "Seats will be together"},
        {{"7", ""}, 1, false, "Seat number printed on ticket"},
        {{"7", ""}, 2, false, "Seats will be together"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.seats.size() << " seats, quantity " << c.quantity);
        EXPECT_EQ(rowOfSeats(c.seats)->localizedSeatsInfoForQuantity(c.quantity, c.gaOnly, nullptr), c.expected);
    }
    // Every seat flagged general admission wins over the number.
    EXPECT_EQ(rowOfSeats({"General Admission"}, true)->localizedSeatsInfoForQuantity(1, false, nullptr),
              "General admission");
    // The configuration may name another seats-together text.
    const auto configuration = VLI18nConfiguration::initWithDictionary(
        json("{}"), json(R"({"VLOrderDetailsPage": {"seatsTogetherNumbersMessage": "velbrin_core_seats_numbers"}})"),
        ns::Value());
    ASSERT_EQ(configuration->seatsTogetherNumbersMessage(), "velbrin_core_seats_numbers");
    EXPECT_EQ(rowOfSeats({"7", "8", "9"})->localizedSeatsInfoForQuantity(2, false, configuration), "Seats 2 - 7");
}

TEST_F(ListingRowsTest, TraitsTicketsAndFees) {
    const auto rows = rowsFromFixture();
    auto& row = *rows[0];
    auto aisle = VLTicketTrait::initWithDictionary(json(R"({"id": "12", "type": "Ticket Feature", "categoryId": 6})"));
    auto unknown = VLTicketTrait::initWithDictionary(json(R"({"id": "34", "type": "Unknown"})"));
    const std::map<std::string, std::shared_ptr<VLTicketTrait>> table{{"12", aisle}, {"34", unknown}};
    row.setupTicketTraitsWithTraitIds(std::vector<std::string>{"34", "99"}, table);
    EXPECT_EQ(row.ticketTraits(), std::nullopt);
    row.setupTicketTraitsWithTraitIds(row.listingAttributeList(), table);
    EXPECT_EQ(row.ticketTraits(), (std::vector{aisle}));
    EXPECT_TRUE(row.shouldShowAssurixRestrictiveMessage(std::vector<std::string>{"5", "12"}));
    EXPECT_FALSE(row.shouldShowAssurixRestrictiveMessage(std::vector<std::string>{"5"}));
    EXPECT_FALSE(row.shouldShowAssurixRestrictiveMessage(std::nullopt));

    const auto before = *row.tickets();
    auto stranger = std::make_shared<VLTicket>();
    stranger->setTicketId("Z");
    row.updateTicketArrayWithTicket(stranger);
    EXPECT_EQ(*row.tickets(), before);
    auto replacement = std::make_shared<VLTicket>();
    replacement->setTicketId("B");
    row.updateTicketArrayWithTicket(replacement);
    EXPECT_EQ(ticketWithId(row, "B"), replacement);
    EXPECT_EQ(row.tickets()->size(), 2U);
    EXPECT_FALSE(row.isAllTicketWithFulfillmentWindow());

    row.setPriceWithFee(VLMoney::moneyWithAmount(ns::Decimal(110), "EUR"));
    row.setPriceWithoutFee(VLMoney::moneyWithAmount(ns::Decimal(100), "EUR"));
    EXPECT_DOUBLE_EQ(row.serviceFeeForQuantity(3), 30);
    row.setPriceWithFee(nullptr);
    EXPECT_DOUBLE_EQ(row.serviceFeeForQuantity(3), -300);
}

TEST_F(ListingRowsTest, RowFromOneListing) {
    EXPECT_EQ(VLBlendedListing::initBlendedListingWithTicket(nullptr), nullptr);
    const auto ticket = VLTicket::initWithDictionaryForListings(modelsc::fixture("listing_inventory.json"));
    const auto row = VLBlendedListing::initBlendedListingWithTicket(ticket);
    EXPECT_EQ(row->firstTicket(), ticket);
    EXPECT_EQ(row->price(), ticket->priceWithoutFee());
    EXPECT_EQ(row->eventId(), "E-7");
    EXPECT_EQ(row->quantity(), 3U);
    EXPECT_EQ(row->valuePercentage(), 81);
    EXPECT_TRUE(row->isDirtyTicket());
    EXPECT_TRUE(row->isSloppedTicket());
    EXPECT_TRUE(row->containsParkingPass());
    EXPECT_EQ(row->ticketTraits(), std::nullopt);
    // One listing: its split rules decide (quantity 3, split 3, MULTIPLES).
    EXPECT_TRUE(row->canPurchase(3));
    EXPECT_FALSE(row->canPurchase(1));
}

TEST_F(ListingRowsTest, RowsSurviveOddInput) {
    for (const char* text : {"null", "[]", R"({"seats": 5, "price": "x", "pRankPct": "abc"})",
                             R"({"seats": [{"seat": "1"}, {"listingId": 7}]})"}) {
        SCOPED_TRACE(text);
        const auto row = VLBlendedListing::initWithDictionary(json(text));
        ASSERT_TRUE(row);
        EXPECT_TRUE(row->price());
        (void)row->localizedSeatsInfoForQuantity(1, false, nullptr);
        (void)row->ticketIdsString();
    }
}

// --- Seat filter ---

TEST_F(ListingRowsTest, FilterReadsOffersAndResets) {
    const auto filter = VLSeatFilterParameter::initWithDictionary(modelsc::fixture("filter_attributes.json"));
    EXPECT_EQ(filter->availableQuantities()->size(), 3U);
    const auto& methods = filter->deliveryMethods();
    EXPECT_EQ(methods.size(), 3U);
    EXPECT_EQ(methods.at("2")->name(), "Second");
    EXPECT_EQ(methods.at("0")->methodID(), 0);
    const auto& features = filter->seatFeatures();
    ASSERT_EQ(features.size(), 2U);
    EXPECT_EQ(features.at("6")->iconName(), "aisle_seat");
    EXPECT_EQ(features.at("6")->name(), "Aisle");
    EXPECT_EQ(features.at("1")->iconName(), "obstructed_view");
    EXPECT_TRUE(filter->isEqualToOriginalFilterParameter());

    VLSeatFilterParameter fresh;
    EXPECT_EQ(fresh.selectedQuantity(), 0);
    EXPECT_EQ(fresh.selectedDeliveryMethodIds(), (std::vector<std::string>{"0"}));
    EXPECT_TRUE(fresh.selectedSeatFeatureIds().empty());
    EXPECT_FALSE(fresh.isAllInPrice());
    EXPECT_TRUE(fresh.isEqualToOriginalFilterParameter());

    const auto bare = VLSeatFilterParameter::initWithDictionary(json(R"({"deliveryFilter": 3})"));
    EXPECT_EQ(bare->deliveryMethods().size(), 1U);
    EXPECT_TRUE(bare->seatFeatures().empty());
}

TEST_F(ListingRowsTest, FilterAllInPriceMovesBoundsOnTheEnds) {
    VLSeatFilterParameter filter;
    filter.setOriginMinimumPrice(20);
    filter.setOriginMaximumPrice(180);
    filter.setOriginMinimumPriceWithFee(25);
    filter.setOriginMaximumPriceWithFee(210);
    filter.resetFilter();
    EXPECT_EQ(filter.selectedMinimumPrice(), 20);
    filter.setIsAllInPrice(true);
    EXPECT_EQ(filter.selectedMinimumPrice(), 25);
    EXPECT_EQ(filter.selectedMaximumPrice(), 210);
    filter.setIsAllInPrice(false);
    filter.setSelectedMinimumPrice(30);
    filter.setIsAllInPrice(true);
    EXPECT_EQ(filter.selectedMinimumPrice(), 30);
    EXPECT_EQ(filter.selectedMaximumPrice(), 210);

    filter.setOriginalIsAllInPrice(true);
    filter.resetFilter();
    EXPECT_EQ(filter.selectedMinimumPrice(), 25);
    EXPECT_TRUE(filter.isEqualToOriginalFilterParameter());
    filter.setIsAllInPrice(false);
    EXPECT_FALSE(filter.isEqualToOriginalFilterParameter());
}

TEST_F(ListingRowsTest, FilterOriginalStateAndEquality) {
    VLSeatFilterParameter filter;
    filter.setSelectedDeliveryMethodIds({"0", "2"});
    EXPECT_TRUE(filter.isEqualToOriginalFilterParameter());
    filter.setSelectedDeliveryMethodIds({"2"});
    EXPECT_FALSE(filter.isEqualToOriginalFilterParameter());
    filter.resetFilter();
    filter.setSelectedSeatFeatureIds({"6"});
    EXPECT_FALSE(filter.isEqualToOriginalFilterParameter());

    VLSeatFilterParameter a;
    const auto b = VLSeatFilterParameter::initWithDictionary(modelsc::fixture("filter_attributes.json"));
    b->setOriginMaximumPrice(500);
    b->setCurrency("USD");
    b->setAvailableTickets(40);
    EXPECT_TRUE(a.isEqual(b.get()));
    EXPECT_EQ(a.hash(), b->hash());
    b->setSelectedQuantity(2);
    EXPECT_FALSE(a.isEqual(b.get()));
}

} // namespace
