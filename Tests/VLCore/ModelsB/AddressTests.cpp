#include "ModelsBTestSupport.h"

#include "VLCore/Models/VLAddress.h"

using namespace modelstest;

namespace {
class AddressTest : public ModelsTest {};

std::shared_ptr<VLAddress> address(std::optional<std::string> a1, std::optional<std::string> a2,
                                   std::optional<std::string> city, std::optional<std::string> state,
                                   std::optional<std::string> postal, std::optional<std::string> country) {
    auto result = std::make_shared<VLAddress>();
    result->setAddress1(std::move(a1));
    result->setAddress2(std::move(a2));
    result->setCity(std::move(city));
    result->setState(std::move(state));
    result->setPostalCode(std::move(postal));
    result->setCountryCode(country);
    return result;
}
} // namespace

TEST_F(AddressTest, ResponseShapes) {
    const auto nested = VLAddress::initWithDictionary(
        json(R"({"address1": "outer", "address": {"addressLine1": "1 Main St", "locality": "Springfield",
                 "zipOrPostalCode": "12345", "country": "us"}})"));
    EXPECT_EQ(nested->address1(), "1 Main St");
    EXPECT_EQ(nested->city(), "Springfield");
    EXPECT_EQ(nested->postalCode(), "12345");
    EXPECT_EQ(nested->countryCode(), "US");

    const auto both = VLAddress::initWithDictionary(
        json(R"({"address1": "A", "addressLine1": "B", "city": "C", "locality": "D", "postalCode": "E",
                 "zipOrPostalCode": "F", "state": "NY", "address2": "Unit 2"})"));
    EXPECT_EQ(both->address1(), "A");
    EXPECT_EQ(both->city(), "C");
    EXPECT_EQ(both->postalCode(), "E");
    EXPECT_FALSE(both->countryCode());

    const auto contact = VLAddress::initWithContactsResponse(
        json(R"({"line1": "L1", "line2": "L2", "city": "C", "state": "S", "zipOrPostalCode": "Z", "country": "gb",
                 "address1": "ignored"})"));
    EXPECT_EQ(contact->address1(), "L1");
    EXPECT_EQ(contact->address2(), "L2");
    EXPECT_EQ(contact->postalCode(), "Z");
    EXPECT_EQ(contact->countryCode(), "GB");

    const auto business =
        VLAddress::initWithBusinessInfoResponse(json(R"({"address1": "B1", "postcode": "P", "postalCode": "x"})"));
    EXPECT_EQ(business->postalCode(), "P");

    const auto order =
        VLAddress::initWithOrderItemResponse(json(R"({"city": "C", "state": "S", "country": "de", "address1": "x"})"));
    EXPECT_EQ(order->countryCode(), "de");
    EXPECT_FALSE(order->address1());
}

TEST_F(AddressTest, EqualityIgnoresCaseAndHashAgrees) {
    const auto a = address("1 Main St", std::nullopt, "Springfield", "IL", "62701", "US");
    const auto b = address("1 MAIN ST", std::nullopt, "springfield", "il", "62701", "us");
    EXPECT_TRUE(a->isEqual(b.get()));
    EXPECT_EQ(a->hash(), b->hash());
    EXPECT_FALSE(a->isEqual(address("1 Main St", "", "Springfield", "IL", "62701", "US").get()));
    // Full case folding: equal streets beyond ASCII must hash alike too.
    const auto german = address("Hauptstraße 1", std::nullopt, "Köln", std::nullopt, "50667", "DE");
    const auto shouted = address("HAUPTSTRASSE 1", std::nullopt, "KÖLN", std::nullopt, "50667", "de");
    EXPECT_TRUE(german->isEqual(shouted.get()));
    EXPECT_EQ(german->hash(), shouted->hash());
    EXPECT_FALSE(a->isEqual(static_cast<const ns::Object*>(nullptr)));
    ns::Object unrelated;
    EXPECT_FALSE(a->isEqual(&unrelated));
}

TEST_F(AddressTest, OneLineSummary) {
    struct Case {
        std::shared_ptr<VLAddress> address;
        std::string summary;
    } cases[] = {
        {address("x", std::nullopt, "Springfield", "IL", std::nullopt, "US"), "Springfield, IL"},
        {address(std::nullopt, std::nullopt, "Berlin", "BE", std::nullopt, "DE"), "Berlin, Germany"},
        {address(std::nullopt, std::nullopt, std::nullopt, "IL", std::nullopt, "US"), "IL"},
        {address(std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, "DE"), "Germany"},
        {address(std::nullopt, std::nullopt, "Tokyo", "13", std::nullopt, "JP"), "Tokyo, Japan"},
        {address(std::nullopt, std::nullopt, "Nowhere", "ST", std::nullopt, std::nullopt), "Nowhere, ST"},
        {address(std::nullopt, std::nullopt, "Nowhere", "ST", std::nullopt, ""), "Nowhere, ST"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.address->oneLineSummary(), c.summary) << c.address->description();
    }
}

TEST_F(AddressTest, FullAddressFollowsTheCountryRules) {
    struct Case {
        std::shared_ptr<VLAddress> address;
        bool full;
    } cases[] = {
        {address("1 Main St", std::nullopt, "Springfield", "IL", "62701", std::nullopt), false},
        {address("1 Main St", std::nullopt, "Springfield", "IL", "62701", "US"), true},
        {address("1 Main St", std::nullopt, "Springfield", std::nullopt, "62701", "US"), false},
        {address("1 Main St", std::nullopt, "Berlin", std::nullopt, "10115", "DE"), true},
        {address("", std::nullopt, "Berlin", std::nullopt, "", "DE"), true},
        {address("1 Main St", std::nullopt, "Tokyo", "13", "100", "JP"), false},
        {address("1 Main St", "Flat 2", "Tokyo", "13", "100", "JP"), true},
        {address("1", "2", "3", "4", "5", ""), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.address->isFullAddress(), c.full) << c.address->description();
    }
}

TEST_F(AddressTest, MailingFormHasNoEmptyLines) {
    EXPECT_EQ(address("1 Main St", "", "Springfield", "IL", "62701", "US")->addressString(),
              "1 Main St\nSpringfield IL 62701");
    EXPECT_EQ(address("1 Main St", "Suite 5", "Springfield", "IL", "627011234", "US")->addressString(),
              "1 Main St\nSuite 5\nSpringfield IL 62701-1234");
    // A country without a state list shows no state; a foreign country is named.
    EXPECT_EQ(address("Hauptstr. 1", std::nullopt, "Berlin", "BE", "10115", "DE")->addressString(),
              "Hauptstr. 1\n10115 Berlin\nGermany");
    // Without a first line the second is not shown either.
    EXPECT_EQ(address(std::nullopt, "Suite 5", "Springfield", std::nullopt, std::nullopt, "US")->addressString(),
              "Springfield");
    EXPECT_EQ(VLAddress().addressString(), "");
}

TEST_F(AddressTest, ArchiveAndCopyKeepFieldsWithUpperCaseCountry) {
    const auto order = VLAddress::initWithOrderItemResponse(json(R"({"city": "Lyon", "country": "fr"})"));
    for (const auto& copy : {roundTrip(order), order->copy()}) {
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->city(), "Lyon");
        EXPECT_EQ(copy->countryCode(), "FR");
        EXPECT_TRUE(copy->isEqual(order.get()));
    }
    const auto full = address("a", "b", "c", "d", "e", "us");
    const auto back = roundTrip(full);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->isEqual(full.get()));
    EXPECT_EQ(back->address2(), "b");
}
