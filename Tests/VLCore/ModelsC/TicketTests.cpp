// Listings: response shapes, setter rules, purchase rules, delivery set-up, derived values and archive.
#include "ModelsCTestSupport.h"

#include "VLCore/Models/VLDeliveryMethod.h"
#include "VLCore/Models/VLFulfillmentWindow.h"
#include "VLCore/Models/VLTicket.h"
#include "VLCore/Models/VLTicketSeat.h"
#include "VLCore/Models/VLTicketTrait.h"

namespace {
using modelsc::json;
using modelsc::roundTrip;
using Quantities = std::vector<unsigned long long>;

class TicketTest : public modelsc::ListingModelTest {};

std::shared_ptr<VLTicket> inventoryListing() {
    return VLTicket::initWithDictionaryForListings(modelsc::fixture("listing_inventory.json"));
}

std::shared_ptr<VLDeliveryMethod> method(long long id, double amount, long long typeId = 0) {
    auto m = std::make_shared<VLDeliveryMethod>();
    m->setMethodID(id);
    m->setAmount(amount);
    m->setTypeID(typeId);
    return m;
}

std::shared_ptr<VLFulfillmentWindow> window(double amount, long long id = 1, long long typeId = 0) {
    auto w = std::make_shared<VLFulfillmentWindow>();
    w->setDeliveryMethod(method(id, amount, typeId));
    return w;
}

TEST_F(TicketTest, InventoryShapeReadsEveryKey) {
    const auto ticket = inventoryListing();
    EXPECT_EQ(ticket->ticketId(), "L-100");
    EXPECT_EQ(ticket->eventId(), "E-7");
    EXPECT_EQ(ticket->sectionName(), "Lower 112");
    EXPECT_EQ(ticket->sellerSectionName(), "112");
    EXPECT_EQ(ticket->sectionId(), "S-12");
    EXPECT_EQ(ticket->quantity(), 3U);
    EXPECT_EQ(ticket->split(), 3U);
    EXPECT_EQ(ticket->splitOption(), VLTicketSplitOptionMultiples);
    EXPECT_EQ(ticket->inHandDate()->timeIntervalSince1970(), 1903890600);
    ASSERT_TRUE(ticket->ticketTraits());
    EXPECT_EQ(ticket->ticketTraits()->size(), 2U);
    EXPECT_EQ(ticket->structuredComments(), (std::vector<std::string>{"Aisle seat", "Parking pass"}));
    EXPECT_TRUE(ticket->containsParkingPass());
    EXPECT_TRUE(ticket->hasComments());
    EXPECT_EQ(ticket->deliveryMethodIds(), (std::vector<std::string>{"1", "5"}));
    // Delivery methods came after the type list: no method 2, so not instant although type 5 is.
    EXPECT_FALSE(ticket->instantDownload());
    ASSERT_TRUE(ticket->deliveryMethod());
    EXPECT_EQ(ticket->deliveryMethod()->methodID(), 3);
    EXPECT_EQ(ticket->businessGuid(), "B-1");
    EXPECT_TRUE(ticket->isSloppedTicket());
    EXPECT_EQ(ticket->valueBar(), 5U);
    EXPECT_NE(ticket->price(), ticket->displayPrice());
    EXPECT_TRUE(ticket->price()->isEqual(ticket->displayPrice().get()));
    EXPECT_EQ(ticket->priceWithoutFee()->amount(), ns::Decimal(100));
    EXPECT_EQ(ticket->currencyCode(), "USD");
    EXPECT_EQ(ticket->contactGUID(), "C-9");
    EXPECT_EQ(ticket->type(), 0);

    // Seats in numeric order, carrying the listing's ids and, without their own, its face value.
    const auto& seats = *ticket->ticketSeats();
    ASSERT_EQ(seats.size(), 3U);
    EXPECT_EQ(seats[0]->seatNumber(), "1");
    EXPECT_EQ(seats[1]->seatNumber(), "2");
    EXPECT_EQ(seats[2]->seatNumber(), "10");
    EXPECT_EQ(seats[0]->listingId(), "L-100");
    EXPECT_EQ(seats[0]->sectionId(), "S-12");
    EXPECT_EQ(seats[0]->faceValue()->amount(), ns::Decimal(90));
    EXPECT_EQ(seats[1]->faceValue()->amount(), ns::Decimal(80));
    // Empty row and seat numbers come from the seats and are kept.
    EXPECT_EQ(ticket->row(), "12");
    EXPECT_EQ(ticket->seatNumbers(), "1,2,10");
    EXPECT_EQ(ticket->uniqueTicketNumbers(), (std::vector<std::string>{"U-1", "U-10"}));
    EXPECT_EQ(ticket->localizedRowInfo(), "Row 12");
}

TEST_F(TicketTest, SectionNamesSplitsAndValueBands) {
    struct SectionCase {
        const char* json;
        std::optional<std::string> name, seller;
    };
    const SectionCase sections[] = {
        {R"({"section": "112"})", "112", "112"},
        {R"({"section": "112", "scrubbedSectionName": "Lower 112"})", "Lower 112", "112"},
        {R"({"section": "112", "scrubbedSectionName": ""})", "112", "112"},
        {R"({"section": "", "scrubbedSectionName": "Lower"})", "Lower", std::nullopt},
    };
    for (const auto& c : sections) {
        SCOPED_TRACE(c.json);
        const auto ticket = VLTicket::initWithDictionaryForListings(json(c.json));
        EXPECT_EQ(ticket->sectionName(), c.name);
        EXPECT_EQ(ticket->sellerSectionName(), c.seller);
    }

    struct SplitCase {
        const char* json;
        unsigned long long split;
        long long option;
        std::vector<long long> vector;
    };
    const SplitCase splits[] = {
        {R"({"quantity": 4})", 4, 0, {}},
        {R"({"quantity": 4, "splitQuantity": 2, "splitOption": "NOSINGLES"})", 2, 2, {}},
        {R"({"quantity": 4, "splitOption": "multiples", "splitVector": "2, 4"})", 4, 0, {2, 4}},
        {R"({"splitOption": "BOGUS"})", 0, 0, {}},
        {R"({"quantity": 2, "splitVector": ""})", 2, 0, {}},
    };
    for (const auto& c : splits) {
        SCOPED_TRACE(c.json);
        const auto ticket = VLTicket::initWithDictionaryForListings(json(c.json));
        EXPECT_EQ(ticket->split(), c.split);
        EXPECT_EQ(ticket->splitOption(), c.option);
        EXPECT_EQ(ticket->splitVector(), c.vector);
    }

    VLTicket ticket;
    for (const auto& [percentage, band] : std::vector<std::pair<unsigned long long, unsigned long long>>{
             {0, 1}, {20, 1}, {21, 2}, {60, 3}, {80, 4}, {81, 5}, {100, 5}}) {
        ticket.setValuePercentage(percentage);
        EXPECT_EQ(ticket.valueBar(), band) << percentage;
    }
    // The split follows the quantity only while it is 0.
    VLTicket fresh;
    fresh.setSplit(0);
    EXPECT_EQ(fresh.split(), 0U);
    fresh.setQuantity(5);
    EXPECT_EQ(fresh.split(), 5U);
    fresh.setQuantity(8);
    EXPECT_EQ(fresh.split(), 5U);
}

TEST_F(TicketTest, PlainConstructionAndEmptyArrays) {
    VLTicket plain;
    EXPECT_EQ(plain.type(), 6);
    EXPECT_FALSE(plain.instantDownload());
    // "N/A" without seats reads as the empty first-seat row.
    EXPECT_EQ(plain.row(), "");

    const auto empty = VLTicket::initWithDictionaryForListings(
        json(R"({"ticketTraits": [], "deliveryMethods": ["x"], "products": [1]})"));
    EXPECT_EQ(empty->ticketTraits(), std::nullopt);
    EXPECT_EQ(empty->structuredComments(), std::nullopt);
    EXPECT_EQ(empty->deliveryMethodChoices(), std::nullopt);
    EXPECT_EQ(empty->ticketSeats(), std::nullopt);
    EXPECT_EQ(empty->seatNumbers(), std::nullopt);
    EXPECT_FALSE(empty->hasComments());
    const auto notAnObject = VLTicket::initWithDictionaryForListings(json("[1, 2]"));
    EXPECT_EQ(notAnObject->ticketId(), std::nullopt);
}

TEST_F(TicketTest, BuyableQuantitiesBySplitRule) {
    struct Case {
        unsigned long long quantity, split;
        long long option;
        Quantities expected;
    };
    const Case cases[] = {
        {2, 1, 0, {2}},
        {2, 1, 1, {1, 2}},
        {2, 1, 2, {2}},
        {3, 1, 2, {1, 3}},
        {6, 1, 1, {1, 2, 3, 4, 5, 6}},
        {6, 1, 2, {1, 2, 3, 4, 6}},
        {5, 2, 1, {1, 2, 3, 5}},
        {5, 2, 2, {1, 2, 3, 5}},
        {6, 3, 2, {3, 6}},
        {7, 3, 1, {1, 3, 4, 7}},
        {4, 4, 1, {4}},
        {6, 2, 9, {2, 4, 6}},
        {0, 0, 1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.quantity << "/" << c.split << "/" << c.option);
        VLTicket ticket;
        ticket.setQuantity(c.quantity);
        ticket.setSplit(c.split);
        ticket.setSplitOption(c.option);
        EXPECT_EQ(ticket.quantitiesAvailable(), c.expected);
        EXPECT_EQ(ticket.canSplitTickets(), c.expected.size() > 1);
        EXPECT_EQ(ticket.smallestAvailableQuantity(), c.expected.empty() ? c.quantity : c.expected.front());
    }
}

TEST_F(TicketTest, RemainingCountAndSplitVector) {
    VLTicket ticket;
    ticket.setQuantity(6);
    ticket.setSplit(1);
    ticket.setSplitOption(VLTicketSplitOptionNoSingles);
    EXPECT_FALSE(ticket.canPurchase(5));
    ticket.setQuantityRemain(ns::Value(4));
    EXPECT_EQ(ticket.quantitiesAvailable(), (Quantities{1, 2, 4, 5, 6}));

    ticket.setSplitVector({2, 4, 8});
    EXPECT_EQ(ticket.quantitiesAvailable(), (Quantities{2, 4}));
    EXPECT_TRUE(ticket.canPurchase(8));
    EXPECT_FALSE(ticket.canPurchase(6));
    EXPECT_EQ(ticket.smallestAvailableQuantity(), 2U);
    EXPECT_TRUE(ticket.canSplitTickets());

    auto none = std::make_shared<VLTicket>();
    none->setQuantity(4);
    auto multiples = std::make_shared<VLTicket>();
    multiples->setQuantity(6);
    multiples->setSplit(2);
    multiples->setSplitOption(VLTicketSplitOptionMultiples);
    EXPECT_EQ(VLTicket::quantitiesAvailableFrom({none, multiples}), (Quantities{2, 4, 6}));

    // A quantity only bad data has: the quantities are listed up to a bound, then the whole listing.
    VLTicket huge;
    huge.setQuantity(9223372036854775807ULL);
    huge.setSplit(1);
    huge.setSplitOption(VLTicketSplitOptionMultiples);
    const auto quantities = huge.quantitiesAvailable();
    ASSERT_EQ(quantities.size(), 10001U);
    EXPECT_EQ(quantities[9999], 10000U);
    EXPECT_EQ(quantities.back(), 9223372036854775807ULL);
    EXPECT_TRUE(huge.canSplitTickets());
}

TEST_F(TicketTest, SplitOptionAndVectorParsing) {
    EXPECT_EQ(VLTicket::parseSplitOptionWithData("nosingles"), 2);
    EXPECT_EQ(VLTicket::parseSplitOptionWithData("Multiples"), 1);
    EXPECT_EQ(VLTicket::parseSplitOptionWithData("other"), 0);
    EXPECT_EQ(VLTicket::nameForSplitOption(2), "NOSINGLES");
    EXPECT_EQ(VLTicket::parseSplitVectorWithData("2,4, 6"),
              (std::vector<ns::Decimal>{ns::Decimal(2), ns::Decimal(4), ns::Decimal(6)}));
    EXPECT_EQ(VLTicket::parseDeliveryMethodsData(json(R"([{"id": 2}, 3, {"id": 5}])")).size(), 2U);
}

TEST_F(TicketTest, DeliveryChoicesPickTheCheapestOnce) {
    VLTicket ticket;
    ticket.setDeliveryMethodChoices(std::vector{method(1, 10), method(3, 5), method(4, 5)});
    EXPECT_EQ(ticket.deliveryMethod()->methodID(), 3);
    EXPECT_FALSE(ticket.instantDownload());
    ticket.setDeliveryMethodChoices(std::vector{method(1, 10), method(2, 1)});
    EXPECT_TRUE(ticket.instantDownload());
    EXPECT_EQ(ticket.deliveryMethod()->methodID(), 3);
    // An empty list changes nothing.
    ticket.setDeliveryMethodChoices(std::vector<std::shared_ptr<VLDeliveryMethod>>{});
    EXPECT_TRUE(ticket.instantDownload());
    EXPECT_EQ(ticket.deliveryMethodChoices()->size(), 2U);

    VLTicket fromData;
    fromData.setDeliveryMethodChoices(json(R"([{"id": 4, "deliveryPrice": {"amount": 9}},
                                               {"id": 4, "deliveryPrice": {"amount": 7}},
                                               {"id": 2, "deliveryPrice": {"amount": 8}}])"));
    EXPECT_EQ(fromData.deliveryMethodChoices()->size(), 2U);
    EXPECT_TRUE(fromData.instantDownload());
    EXPECT_EQ(fromData.deliveryMethod()->amount(), 7);
}

TEST_F(TicketTest, InstantDownloadFromConfiguredTypes) {
    const auto typesOnly = VLTicket::initWithDictionaryForListings(json(R"({"deliveryTypeList": [1, 5]})"));
    EXPECT_TRUE(typesOnly->instantDownload());
    const auto notConfigured = VLTicket::initWithDictionaryForListings(json(R"({"deliveryTypeList": [1, 3]})"));
    EXPECT_FALSE(notConfigured->instantDownload());
    EXPECT_EQ(notConfigured->deliveryMethodIds(), (std::vector<std::string>{"1", "3"}));
    const auto absent = VLTicket::initWithDictionaryForListings(json(R"({})"));
    EXPECT_TRUE(absent->deliveryMethodIds().empty());
}

TEST_F(TicketTest, WindowsChooseTheFirstThenUndercutters) {
    VLTicket ticket;
    const std::vector windows{window(8, 1), window(5, 3), window(3, 4)};
    ticket.setFulfillmentWindows(windows);
    EXPECT_EQ(ticket.selectedFulfillmentWindow(), windows[0]);
    EXPECT_EQ(ticket.deliveryMethod(), windows[2]->deliveryMethod());
    ticket.setFulfillmentWindows(windows);
    EXPECT_EQ(ticket.selectedFulfillmentWindow(), windows[1]);
    ticket.setFulfillmentWindows(windows);
    EXPECT_EQ(ticket.selectedFulfillmentWindow(), windows[2]);
    EXPECT_FALSE(ticket.isMobileTransfer());

    VLTicket transfer;
    transfer.setFulfillmentWindows(std::vector{window(1, 43, 10)});
    EXPECT_TRUE(transfer.isMobileTransfer());
    transfer.setSelectedFulfillmentWindow(window(1, 43, 9));
    EXPECT_FALSE(transfer.isMobileTransfer());
}

TEST_F(TicketTest, TraitsFromTheEventTable) {
    auto known = VLTicketTrait::initWithDictionary(json(R"({"id": "1", "name": " Aisle ", "type": "Ticket Feature"})"));
    auto unknownType = VLTicketTrait::initWithDictionary(json(R"({"id": "2", "name": "Unknown", "type": "Unknown"})"));
    const std::map<std::string, std::shared_ptr<VLTicketTrait>> table{{"1", known}, {"2", unknownType}};
    VLTicket ticket;
    ticket.setupTicketTraitsWithTraitIds(std::vector<std::string>{"2", "9"}, table);
    EXPECT_EQ(ticket.ticketTraits(), std::nullopt);
    ticket.setupTicketTraitsWithTraitIds(std::vector<std::string>{"9", "1", "2"}, table);
    ASSERT_TRUE(ticket.ticketTraits());
    EXPECT_EQ(*ticket.ticketTraits(), (std::vector{known}));
    EXPECT_EQ(ticket.structuredComments(), (std::vector<std::string>{"Aisle"}));
    ticket.setupTicketTraitsWithTraitIds(std::vector<std::string>{"2"}, table);
    EXPECT_EQ(ticket.ticketTraits()->size(), 1U);
}

TEST_F(TicketTest, RowsSeatNumbersAndFaceValues) {
    const auto ticket = VLTicket::initWithDictionaryForListings(json(R"({
        "row": "N/A", "currencyCode": "x", "faceValue": {"amount": 25, "currency": "USD"},
        "pricePerProduct": {"currency": "USD"}, "buyerSeesPerProduct": {"amount": 30, "currency": "EUR"},
        "products": [{"seat": "2", "row": "12"}, {"row": "12"}, {"seat": "1", "row": "13"}]})"));
    EXPECT_EQ(ticket->row(), "12");
    EXPECT_EQ(ticket->seatNumbers(), "1,2");
    EXPECT_EQ(ticket->localizedFaceValueInfoForCountryCode("US", std::nullopt), "Face value $25.00 each");
    EXPECT_EQ(ticket->localizedFaceValueInfoForCountryCode("GB", std::nullopt), std::nullopt);
    const auto counted = ticket->faceValuesCountedForCountryCode("US", std::nullopt, "US");
    EXPECT_EQ(counted, (std::map<std::string, std::size_t>{{"$25.00", 3}}));
    const auto perTicket = ticket->perTicketAmount();
    EXPECT_EQ(perTicket->amount(), ns::Decimal(30));
    EXPECT_EQ(perTicket->currency(), "USD");
    ticket->faceValue()->setAmount(ns::Decimal(0));
    EXPECT_EQ(ticket->localizedFaceValueInfoForCountryCode("US", std::nullopt), std::nullopt);
}

TEST_F(TicketTest, FaceValueTextsInTheUserLocale) {
    struct Case {
        const char* locale;
        const char* currency;
        std::string info;
        std::string seatText;
    };
    const Case cases[] = {
        {"en_US", "USD", "Face value $1,234.50 each", "$1,234.50"},
        {"en_GB", "GBP", "Face value £1,234.50 each", "£1,234.50"},
        {"en_GB", "USD", "Face value US$1,234.50 each", "US$1,234.50"},
        {"de_DE", "EUR", "Face value 1.234,50\u00A0€ each", "1.234,50\u00A0€"},
    };
    for (const auto& c : cases) {
        // The money formatters keep the locale they were made in.
        ns::setCurrentLocaleIdentifierForTesting(c.locale);
        VLMoney::resetFormatterCachesForTesting();
        const auto ticket = VLTicket::initWithDictionaryForListings(
            json(std::string(R"({"faceValue": {"amount": 1234.5, "currency": ")") + c.currency +
                 R"("}, "pricePerProduct": {"currency": ")" + c.currency +
                 R"("}, "products": [{"seat": "1"}, {"seat": "2"}]})"));
        EXPECT_EQ(ticket->localizedFaceValueInfoForCountryCode("US", std::nullopt), c.info) << c.locale;
        EXPECT_EQ(ticket->faceValuesCountedForCountryCode("US", std::nullopt, "US"),
                  (std::map<std::string, std::size_t>{{c.seatText, 2}}))
            << c.locale;
    }
}

TEST_F(TicketTest, EqualityBySeatsRowAndSection) {
    const auto a = inventoryListing();
    auto b = VLTicket::initWithDictionaryForListings(json(R"({"id": "other", "section": "Lower 112",
        "venueConfigSectionId": "S-12", "row": "12", "seatNumbers": "1,2,10", "quantity": 9})"));
    EXPECT_TRUE(a->isEqual(b.get()));
    EXPECT_EQ(a->hash(), b->hash());
    b->setRow("13");
    EXPECT_FALSE(a->isEqual(b.get()));
    // Without seat numbers and seats a listing equals only itself.
    const auto bare = std::make_shared<VLTicket>();
    const auto bare2 = std::make_shared<VLTicket>();
    EXPECT_FALSE(bare->isEqual(bare2.get()));
    EXPECT_TRUE(bare->isEqual(bare.get()));
}

TEST_F(TicketTest, ArchiveRoundTripRunsTheSetters) {
    const auto ticket = inventoryListing();
    ticket->setFulfillmentWindows(std::vector{window(2)});
    ticket->setIsGeneralAdmission(true);
    ticket->setSellerComments("note");
    ticket->displayPrice()->setAmount(ns::Decimal(99));
    ticket->setSplitVector({2, 3});
    const auto decoded = roundTrip(ticket);
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(decoded->isEqual(ticket.get()));
    EXPECT_EQ(decoded->ticketId(), "L-100");
    EXPECT_EQ(decoded->sectionName(), "Lower 112");
    EXPECT_EQ(decoded->sellerSectionName(), "112");
    EXPECT_EQ(decoded->quantity(), 3U);
    EXPECT_EQ(decoded->split(), 3U);
    EXPECT_EQ(decoded->splitVector(), (std::vector<long long>{2, 3}));
    EXPECT_EQ(decoded->quantityRemain()->integerValue(), 3);
    EXPECT_EQ(decoded->ticketSeats()->size(), 3U);
    EXPECT_EQ(decoded->price()->amount(), ns::Decimal(99));
    EXPECT_EQ(decoded->displayPrice()->amount(), ns::Decimal(99));
    EXPECT_EQ(decoded->structuredComments(), (std::vector<std::string>{"Aisle seat", "Parking pass"}));
    EXPECT_EQ(decoded->valueBar(), 5U);
    EXPECT_EQ(decoded->deliveryMethodIds(), (std::vector<std::string>{"1", "5"}));
    EXPECT_TRUE(decoded->instantDownload());
    EXPECT_EQ(decoded->inHandDate(), ticket->inHandDate());
    EXPECT_EQ(decoded->contactGUID(), "C-9");
    EXPECT_EQ(decoded->currencyCode(), "USD");
    // Not archived.
    EXPECT_EQ(decoded->type(), 0);
    EXPECT_FALSE(decoded->isGeneralAdmission());
    EXPECT_EQ(decoded->sellerComments(), std::nullopt);
    EXPECT_EQ(decoded->deliveryMethod(), nullptr);
    EXPECT_EQ(decoded->selectedFulfillmentWindow(), nullptr);
    EXPECT_EQ(decoded->fulfillmentWindows(), std::nullopt);
}

} // namespace

namespace {

TEST_F(TicketTest, OddInputNeverStopsTheShapes) {
    for (const char* text : {"null", "7", R"(["x"])",
                             R"({"quantity": "abc", "splitQuantity": -3, "splitVector": 5, "splitOption": 7,
                                 "deliveryTypeList": {"a": 1}, "deliveryMethods": {"id": 2}, "products": [{"seat": 5}],
                                 "buyerSeesPerProduct": [1], "ticketTraits": [{"type": 5}], "inhandDate": "soon",
                                 "quantityRemain": "x", "valuePercentage": 1e300})",
                             R"({"ticketSplit": "2", "splitOption": "2", "deliveryMethodList": [null, {"id": "2"}],
                                 "listingAttributeList": [true, 1.5, null], "price": {"amount": "12.30"}})"}) {
        SCOPED_TRACE(text);
        for (const auto& ticket : {VLTicket::initWithDictionaryForListings(json(text)),
                                   VLTicket::initWithDictionaryForMultiTickets(json(text))}) {
            ASSERT_TRUE(ticket);
            (void)ticket->quantitiesAvailable();
            (void)ticket->row();
            (void)ticket->seatNumbers();
            (void)ticket->description();
            (void)ticket->localizedFaceValueInfoForCountryCode("US", std::nullopt);
            EXPECT_TRUE(roundTrip(ticket));
        }
    }
}

} // namespace
