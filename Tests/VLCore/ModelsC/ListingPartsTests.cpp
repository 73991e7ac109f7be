// Traits, delivery methods, delivery windows with their pick-up locations, and seats.
#include "ModelsCTestSupport.h"

#include "VLCore/Managers/VLFulfillmentWindowManager.h"
#include "VLCore/Models/VLDeliveryMethod.h"
#include "VLCore/Models/VLFulfillmentMethod.h"
#include "VLCore/Models/VLFulfillmentWindow.h"
#include "VLCore/Models/VLLMSLocation.h"
#include "VLCore/Models/VLTicketSeat.h"
#include "VLCore/Models/VLTicketTrait.h"

#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/UI/VLColor.h"

#include "Foundation/Core/Text.h"

namespace {
using modelsc::json;
using modelsc::roundTrip;

class ListingPartsTest : public modelsc::ListingModelTest {};

std::vector<std::shared_ptr<VLFulfillmentWindow>> windowsFromFixture() {
    std::vector<std::shared_ptr<VLFulfillmentWindow>> windows;
    for (const auto& element : modelsc::fixture("fulfillment_windows.json").elements()) {
        windows.push_back(VLFulfillmentWindow::initWithDictionary(element));
    }
    return windows;
}

// --- Traits ---

TEST_F(ListingPartsTest, TraitFlagsByCategoryIdAndType) {
    struct Case {
        const char* json;
        bool aisle, parking, obstructed, wheelchair, connected, restriction;
        long long type;
        const char* tracking;
    };
    const Case cases[] = {
        {R"({"id": "201", "categoryId": 0})", false, false, true, false, false, false, 0, ""},
        {R"({"id": "999", "categoryId": 6})", true, false, false, false, false, false, 0, "Aisle"},
        {R"({"id": "102"})", false, true, false, false, false, false, 0, ""},
        {R"({"id": "14541", "categoryId": 4})", false, true, false, true, false, false, 0, "Parking pass included"},
        {R"({"id": "1", "categoryId": 1, "type": "Connected"})", false, false, true, false, true, false, 5,
         "Exclude obstructed view"},
        {R"({"id": "1", "categoryId": 2, "type": "connected"})", false, false, false, true, false, false, 0,
         "Wheelchair accessible"},
        {R"({"id": "1", "categoryId": 3, "type": "Listing Restrictions"})", false, false, false, false, false, true, 4,
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const auto trait = VLTicketTrait::initWithDictionary(json(c.json));
        EXPECT_EQ(trait->isAisle(), c.aisle);
        EXPECT_EQ(trait->isParkingPass(), c.parking);
        EXPECT_EQ(trait->isObstructedView(), c.obstructed);
        EXPECT_EQ(trait->isWheelChair(), c.wheelchair);
        EXPECT_EQ(trait->isConnected(), c.connected);
        EXPECT_EQ(trait->isListingRestriction(), c.restriction);
        EXPECT_EQ(trait->type(), c.type);
        EXPECT_EQ(trait->trackingName(), c.tracking);
    }
}

TEST_F(ListingPartsTest, TraitArchiveKeepsIconNameAndEqualityIsIdentity) {
    const auto trait = VLTicketTrait::initWithDictionary(
        json(R"({"id": "101", "name": "Aisle", "type": "Ticket Feature", "active": true, "categoryId": 6})"));
    EXPECT_EQ(trait->iconName(), std::nullopt);
    trait->setIconName("aisle_seat");
    const auto decoded = roundTrip(trait);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->traitId(), "101");
    EXPECT_EQ(decoded->name(), "Aisle");
    EXPECT_EQ(decoded->type(), 3);
    EXPECT_TRUE(decoded->isActive());
    EXPECT_EQ(decoded->categoryId(), 6);
    EXPECT_EQ(decoded->iconName(), "aisle_seat");
    // Same id and name: same hash, yet only equal to itself.
    EXPECT_EQ(decoded->hash(), trait->hash());
    EXPECT_FALSE(decoded->isEqual(trait.get()));
    EXPECT_TRUE(trait->isEqual(trait.get()));
}

// --- Delivery methods ---

TEST_F(ListingPartsTest, MillisecondDatesDropTheirFraction) {
    struct Case {
        const char* value;
        std::optional<double> seconds;
    };
    const Case cases[] = {{"999", 0},           {"-999", 0},  {"61999", 61},
                          {"\"61999abc\"", 61}, {"\"x\"", 0}, {"null", std::nullopt},
                          {"[1]", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const auto method =
            VLDeliveryMethod::initWithDictionary(json(std::string(R"({"estimatedDeliveryTime": )") + c.value + "}"));
        EXPECT_EQ(method->date() ? std::optional(method->date()->timeIntervalSince1970()) : std::nullopt, c.seconds);
    }
    // The generic shape reads a text as a GMT date-time instead.
    const auto generic =
        VLDeliveryMethod::deliveryMethodWithData(json(R"({"estimatedDeliveryTime": "1970-01-01T00:01:01.500Z"})"));
    ASSERT_TRUE(generic && generic->date());
    EXPECT_EQ(generic->date()->timeIntervalSince1970(), 61);
    EXPECT_FALSE(VLDeliveryMethod::deliveryMethodWithData(json(R"({"estimatedDeliveryTime": "1970-01"})"))->date());
}

TEST_F(ListingPartsTest, DeliveryMethodShapes) {
    const auto method = VLDeliveryMethod::initWithDictionary(json(R"({
        "id": "3", "deliveryTypeId": 17, "name": "Courier", "deliveryPrice": {"amount": 4.5},
        "shortAppInstruction": "app short", "shortInstruction": "short", "longInstruction": "long", "iconKey": "truck"})"));
    EXPECT_EQ(method->methodID(), 3);
    EXPECT_EQ(method->typeID(), 17);
    EXPECT_EQ(method->amount(), 4.5);
    EXPECT_EQ(method->shortInstruction(), "app short");
    EXPECT_EQ(method->longInstruction(), "long");
    EXPECT_EQ(method->iconKey(), "truck");

    const auto generic = VLDeliveryMethod::deliveryMethodWithData(
        json(R"({"id": 2, "name": "Instant", "shortInstruction": "ignored", "estimatedDeliveryTime": 61999})"));
    EXPECT_EQ(generic->shortInstruction(), std::nullopt);
    EXPECT_EQ(generic->date()->timeIntervalSince1970(), 61);

    const auto expected = VLDeliveryMethod::initWithDictionaryForEstimatedDeliveryDate(
        json(R"({"deliveryMethodId": 5, "estimatedDeliveryDateTime": "2030-01-02T03:04:05+01:00", "iconKey": "k"})"));
    EXPECT_EQ(expected->methodID(), 5);
    EXPECT_EQ(expected->date()->timeIntervalSince1970(), 1893553445);

    const auto filter = VLDeliveryMethod::initWithDictionaryForEventFilterPage(
        json(R"({"deliveryMethodDisplayName": "Mobile", "deliveryTypeId": 9, "iconKey": "phone"})"));
    EXPECT_EQ(filter->methodID(), 0);
    EXPECT_EQ(filter->deliveryMethodName(), "Any");
    EXPECT_EQ(filter->deliveryTypeName(), "Mobile ticket");
}

TEST_F(ListingPartsTest, DeliveryNamesAndSeatInfo) {
    VLDeliveryMethod method;
    method.setName("Server name");
    struct Case {
        long long id;
        std::string methodName, typeName, tracking;
    };
    const Case cases[] = {{1, "Electronic tickets", "Electronic", "Electronic"},
                          {7, "Deutsche Post (EU)", "Deutsche Post", "Deutsche Post"},
                          {8, "FedEx Saturday delivery", "Mobile ID", ""},
                          {10, "Server name", "External transfer", ""},
                          {17, "Server name", "Server name", ""},
                          {-1, "Server name", "Server name", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        method.setMethodID(c.id);
        method.setTypeID(c.id);
        EXPECT_EQ(method.deliveryMethodName(), c.methodName);
        EXPECT_EQ(method.deliveryTypeName(), c.typeName);
        EXPECT_EQ(method.trackingDeliveryTypeName(), c.tracking);
    }
    method.setName(std::nullopt);
    method.setMethodID(10);
    EXPECT_EQ(method.deliveryMethodName(), "");

    const ns::Date date(1893456000); // 1 Jan 2030 UTC
    EXPECT_EQ(VLDeliveryMethod::stringForDeliveryMethodDate(date), "Jan 1, 2030");
    EXPECT_EQ(VLDeliveryMethod::localizedSeatInfoForMethodId(1, date), "Available for download by Jan 1, 2030");
    EXPECT_EQ(VLDeliveryMethod::localizedSeatInfoForMethodId(27, date), "Delivered by Jan 1, 2030");
    EXPECT_EQ(VLDeliveryMethod::localizedSeatInfoForMethodId(13, date), "");
    EXPECT_EQ(VLDeliveryMethod::localizedSeatInfoForMethodId(12, std::nullopt),
              VLDeliveryMethod::localizedSeatInfoForMethodId(19, std::nullopt));

    // The date text follows the user's locale and zone at every call.
    struct DateCase {
        const char* locale;
        const char* zone;
        const char* text;
    };
    for (const auto& c : {DateCase{"en_GB", "UTC", "1 Jan 2030"}, DateCase{"de_DE", "UTC", "1. Jan. 2030"},
                          DateCase{"en_US", "America/New_York", "Dec 31, 2029"}}) {
        ns::setCurrentLocaleIdentifierForTesting(c.locale);
        ns::setCurrentTimeZoneNameForTesting(c.zone);
        EXPECT_EQ(VLDeliveryMethod::stringForDeliveryMethodDate(date), c.text) << c.locale << " " << c.zone;
    }
    EXPECT_EQ(VLDeliveryMethod::localizedSeatInfoForMethodId(2, std::nullopt), "Download within minutes of purchase");
}

TEST_F(ListingPartsTest, DeliveryMethodArchiveKeepsEveryStoredValue) {
    const auto method = VLDeliveryMethod::initWithDictionary(json(R"({
        "id": 4, "deliveryTypeId": 4, "name": "Pick-up", "deliveryPrice": {"amount": 2.25},
        "shortInstruction": "s", "longInstruction": "l", "iconKey": "i"})"));
    method->setDate(ns::Date(1893456000.123));
    const auto decoded = roundTrip(method);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->methodID(), 4);
    EXPECT_EQ(decoded->typeID(), 4);
    EXPECT_EQ(decoded->name(), "Pick-up");
    EXPECT_EQ(decoded->date()->timeIntervalSince1970(), 1893456000.123);
    EXPECT_EQ(decoded->amount(), 2.25);
    EXPECT_EQ(decoded->shortInstruction(), "s");
    EXPECT_EQ(decoded->longInstruction(), "l");
    EXPECT_EQ(decoded->iconKey(), "i");
}

// --- Delivery windows ---

TEST_F(ListingPartsTest, FulfillmentTypeClassification) {
    struct Case {
        long long typeId;
        bool shipping, lms, electronic, transfer;
    };
    const Case cases[] = {{3, true, false, false, false},  {5, false, true, false, false},
                          {10, false, false, true, true},  {11, false, false, false, false},
                          {12, false, false, true, false}, {-1, false, false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typeId);
        VLFulfillmentMethod method;
        method.setTypeId(c.typeId);
        EXPECT_EQ(method.requireShippingAddress(), c.shipping);
        EXPECT_EQ(method.isLMS(), c.lms);
        EXPECT_EQ(method.isElectronic(), c.electronic);
        EXPECT_EQ(method.isTMTransfer(), c.transfer);
    }
}

TEST_F(ListingPartsTest, WindowsReadTheirPartsAndFillPlaceholders) {
    const auto windows = windowsFromFixture();
    ASSERT_EQ(windows.size(), 4U);
    const auto& pickUp = windows[0];
    EXPECT_TRUE(pickUp->isLMS());
    EXPECT_FALSE(pickUp->requiresShippingAddress());
    EXPECT_EQ(pickUp->startTime()->timeIntervalSince1970(), 1903860000);
    EXPECT_EQ(pickUp->fulfillmentMethod()->ticketMedium(), "paper");
    EXPECT_EQ(pickUp->baseCost()->currency(), "USD");
    EXPECT_EQ(pickUp->lmsLocation()->buyerInstruction(), "Bring ID");
    // "lms" wins; the text after the bracket is dropped; a blank and a break go before the address, whose
    // street line keeps its trailing blank.
    EXPECT_EQ(pickUp->shortInstruction(), "Collect at  \n1 Example Road \nSpringfield IL 62701");
    EXPECT_EQ(pickUp->attributedShortInstruction()->string(), "Collect at \n1 Example Road \nSpringfield IL 62701");
    // No date on the pick-up method: the placeholder goes with nothing in its place.
    EXPECT_EQ(pickUp->longInstruction(), "Ready on ");
    EXPECT_TRUE(windows[1]->requiresShippingAddress());
    EXPECT_FALSE(windows[3]->isLMS());
    EXPECT_EQ(windows[3]->shortInstruction(), std::nullopt);
    EXPECT_EQ(windows[3]->attributedShortInstruction(), std::nullopt);

    // Without a pick-up location the "lms" placeholder leaves the prefix alone.
    pickUp->setLmsLocation(nullptr);
    EXPECT_EQ(pickUp->shortInstruction(), "Collect at ");

    const auto& courier = windows[1];
    courier->deliveryMethod()->setDate(ns::Date(1893456000));
    EXPECT_EQ(courier->shortInstruction(), "Arrives by Jan 1, 2030");
    const auto attributed = *courier->attributedShortInstruction();
    EXPECT_EQ(attributed.string(), "Arrives by Jan 1, 2030");
    EXPECT_EQ(attributed.attributesAtIndex(0).foregroundColor, std::nullopt);
    EXPECT_EQ(attributed.attributesAtIndex(12).foregroundColor, VLColor::velbrinPinkColor());

    struct Case {
        const char* text;
        const char* filled;
    };
    const Case cases[] = {
        {"No placeholder", "No placeholder"}, {"Keep [other] tail", "Keep "}, {"[date", "Jan 1, 2030"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(courier->formatStringWithPlaceHolderWithString(std::string(c.text)), c.filled);
        EXPECT_EQ(courier->formatAttributedStringWithPlaceHolderWithString(std::string(c.text))->string(), c.filled);
    }
    EXPECT_EQ(courier->attributedShortInstruction()->attributesAtIndex(0).foregroundColor, std::nullopt);
}

TEST_F(ListingPartsTest, PickUpLocationPostalAddress) {
    const auto location = VLLMSLocation::createFromDictionary(
        json(R"({"address1": "Title", "address2": "2 Second St", "city": "Springfield", "state": "IL",
                 "zip": "62701", "country": "USA"})"));
    auto address = location->postalAddress();
    EXPECT_EQ(address.street, "2 Second St \n");
    EXPECT_EQ(address.state, "IL");
    EXPECT_EQ(address.postalCode, "62701");
    EXPECT_EQ(address.ISOCountryCode, "");
    EXPECT_EQ(address.country, "");

    location->setAddress2(std::nullopt);
    location->setAddress3("Floor 3");
    EXPECT_EQ(location->postalAddress().street, "Title \nFloor 3 \n");

    // A two-letter country brings its rules; the device's own country gets no country name.
    location->setCountry("US");
    address = location->postalAddress();
    EXPECT_EQ(address.ISOCountryCode, "US");
    EXPECT_EQ(address.country, "");
    location->setCountry("GB");
    location->setZip("sw1a1aa");
    address = location->postalAddress();
    EXPECT_EQ(address.ISOCountryCode, "GB");
    EXPECT_EQ(address.country, "United Kingdom");
    const auto full = location->fullAddress();
    EXPECT_EQ(full.find("\n\n"), std::string::npos) << full;
    EXPECT_NE(full.find("United Kingdom"), std::string::npos) << full;
}

TEST_F(ListingPartsTest, WindowArchiveKeepsItsParts) {
    const auto window = windowsFromFixture()[0];
    const auto decoded = roundTrip(window);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->deliveryMethodDisplayName(), "Pick up at the box office");
    EXPECT_EQ(decoded->startTime(), window->startTime());
    EXPECT_EQ(decoded->endTime(), window->endTime());
    EXPECT_EQ(decoded->fulfillmentMethod()->typeId(), 4);
    EXPECT_EQ(decoded->deliveryMethod()->shortInstruction(), "Collect at [LMS location] today");
    EXPECT_TRUE(decoded->baseCost()->isEqual(window->baseCost().get()));
    ASSERT_TRUE(decoded->lmsLocation());
    EXPECT_EQ(decoded->lmsLocation()->fullAddress(), window->lmsLocation()->fullAddress());
    EXPECT_EQ(decoded->shortInstruction(), window->shortInstruction());
}

TEST_F(ListingPartsTest, DeliveryMethodsFromWindowsAreTheWindowsOwn) {
    const auto windows = windowsFromFixture();
    const auto methods = VLFulfillmentWindowManager::deliveryMethodsFromFulfillmentWindows(windows);
    ASSERT_EQ(methods.size(), 3U);
    EXPECT_EQ(methods[0], windows[0]->deliveryMethod());
    EXPECT_EQ(methods[0]->name(), "Pick up at the box office");
    EXPECT_EQ(methods[0]->date(), windows[0]->endTime());
    // A method with a date of its own keeps it, and one without a window name keeps its name.
    EXPECT_EQ(methods[2]->date()->timeIntervalSince1970(), 1893456000);
    EXPECT_EQ(methods[2]->name(), std::nullopt);
}

// --- Seats ---

TEST_F(ListingPartsTest, SeatReadsSecondKeysAndDates) {
    const auto seat = VLTicketSeat::initWithDictionary(json(R"({
        "seatNumber": "5", "ticketSeatId": "T-5", "isGA": true, "eventDateUTC": "2030-01-01T20:00:00.000-05:00",
        "type": "parking pass", "faceValue": {"amount": 40, "currency": "GBP"}})"));
    EXPECT_EQ(seat->seatNumber(), "5");
    EXPECT_EQ(seat->seatId(), "T-5");
    EXPECT_TRUE(seat->isGASeat());
    EXPECT_EQ(seat->eventDate()->timeIntervalSince1970(), 1893528000);
    EXPECT_FALSE(seat->isParkingPass());
    EXPECT_EQ(seat->faceValue()->currency(), "GBP");

    const auto preferred =
        VLTicketSeat::initWithDictionary(json(R"({"seat": "1", "seatNumber": "2", "GA": false, "isGA": false,
                                                  "eventDateUTC": "2030-01-01", "type": "Parking Pass"})"));
    EXPECT_EQ(preferred->seatNumber(), "1");
    EXPECT_FALSE(preferred->isGASeat());
    EXPECT_EQ(preferred->eventDate(), std::nullopt);
    EXPECT_TRUE(preferred->isParkingPass());
}

TEST_F(ListingPartsTest, SeatEqualityHashCopyAndArchive) {
    const auto seat = VLTicketSeat::initWithDictionary(
        json(R"({"seat": "5", "row": "B", "listingId": "L1", "faceValue": {"amount": 40, "currency": "GBP"}})"));
    seat->setSectionId("S");
    seat->setOrderId("O-1");
    seat->setTicketNumber(77);
    seat->setGenre("rock");
    seat->setPerformerId("P");
    seat->setIsMobileOnly(true);

    const auto copy = seat->copy();
    EXPECT_NE(copy.get(), seat.get());
    EXPECT_NE(copy->faceValue().get(), seat->faceValue().get());
    EXPECT_TRUE(copy->isEqual(seat.get()));
    EXPECT_EQ(copy->genre(), "rock");
    EXPECT_EQ(copy->performerId(), "P");
    EXPECT_TRUE(copy->isMobileOnly());
    EXPECT_EQ(copy->listingId(), "L1");

    // Listing id, event date and the GA flag take no part; the face value changes equality, not the hash.
    copy->setListingId("L2");
    copy->setEventDate(ns::Date(5));
    copy->setIsGASeat(true);
    EXPECT_TRUE(copy->isEqual(seat.get()));
    copy->faceValue()->setAmount(ns::Decimal(41));
    EXPECT_FALSE(copy->isEqual(seat.get()));
    EXPECT_EQ(copy->hash(), seat->hash());

    // Equal values in two fields don't cancel out of the hash, and which field holds a value counts.
    VLTicketSeat twice, first, second;
    twice.setSeatNumber("X");
    twice.setRow("X");
    EXPECT_NE(twice.hash(), VLTicketSeat().hash());
    first.setSeatNumber("1");
    first.setRow("2");
    second.setSeatNumber("2");
    second.setRow("1");
    EXPECT_NE(first.hash(), second.hash());

    EXPECT_TRUE(seat->sameTicket(copy.get()));
    VLTicketSeat withoutOrder;
    withoutOrder.setTicketNumber(77);
    EXPECT_FALSE(withoutOrder.sameTicket(seat.get()));

    const auto decoded = roundTrip(seat);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->seatNumber(), "5");
    EXPECT_EQ(decoded->row(), "B");
    EXPECT_TRUE(decoded->faceValue()->isEqual(seat->faceValue().get()));
    EXPECT_EQ(decoded->listingId(), std::nullopt);
    EXPECT_EQ(decoded->sectionId(), std::nullopt);
    EXPECT_EQ(decoded->orderId(), std::nullopt);
}

TEST_F(ListingPartsTest, SeatFaceValueFollowsConfigurationAndCurrency) {
    const auto seat = VLTicketSeat::initWithDictionary(json(R"({"faceValue": {"amount": 40}})"));
    EXPECT_EQ(seat->localizedFaceValueForCountryCode("US", std::nullopt, "GB"), "£40.00");
    EXPECT_EQ(seat->localizedFaceValueForCountryCode("US", std::nullopt, std::nullopt), std::nullopt);
    EXPECT_EQ(seat->localizedFaceValueForCountryCode("GB", std::nullopt, "GB"), std::nullopt);
    seat->faceValue()->setAmount(ns::Decimal(0));
    EXPECT_EQ(seat->localizedFaceValueForCountryCode("US", std::nullopt, "GB"), std::nullopt);
}

} // namespace
