#include "ModelsATestSupport.h"

#include "VLCore/Models/VLDiscount.h"

#include "Support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

class DiscountTest : public ::testing::Test {
protected:
    // The display formatter takes its arrangement from the locale of its first use.
    modelsa::PinnedLocale pinned_{"en_US", "America/New_York"};
    std::vector<std::shared_ptr<VLDiscount>> discounts() {
        const auto document = ns::Value::parseJSON(vltest::readFixture("VLCore/discounts.json"));
        std::vector<std::shared_ptr<VLDiscount>> out;
        for (const auto& element : (*document)["discounts"].elements()) {
            out.push_back(VLDiscount::initWithDictionary(element));
        }
        return out;
    }
};

TEST_F(DiscountTest, ReadsTheListShapes) {
    const auto list = discounts();
    ASSERT_EQ(list.size(), 5u);

    const auto& credit = list[0];
    ASSERT_TRUE(credit);
    EXPECT_EQ(credit->discountId(), "d1");
    EXPECT_EQ(credit->discountCode(), "SPRING");
    EXPECT_EQ(credit->customerContactId(), "G1");
    EXPECT_EQ(credit->terms(), "One per order");
    EXPECT_TRUE(credit->active());
    EXPECT_FALSE(credit->isStackable());
    EXPECT_EQ(credit->amountDescription(), "$12.00");
    EXPECT_EQ(credit->valueUsed(), ns::Decimal(0));
    // Real fractional seconds and zones are read, so the expiry shows as a date.
    ASSERT_TRUE(credit->expiryDate());
    EXPECT_EQ(credit->expiryDate()->timeIntervalSince1970(), 1614618000);
    EXPECT_EQ(credit->expiryDateDescription(), "Mar 1, 2021");

    const auto& giftCard = list[1];
    EXPECT_EQ(giftCard->valueUsed(), ns::Decimal::fromString("7.5"));
    EXPECT_EQ(giftCard->amountDescription(), "$12.50");
    EXPECT_EQ(giftCard->discountGroupType(), VLDiscountGroupTypeGiftCard);
    EXPECT_TRUE(giftCard->isStackable());
    EXPECT_FALSE(giftCard->expiryDate());
    EXPECT_EQ(giftCard->expiryDateDescription(), "Never");

    const auto& percentage = list[2];
    EXPECT_EQ(percentage->amountDescription(), "15% off");
    EXPECT_EQ(percentage->discountGroupType(), VLDiscountGroupTypeNone);
    EXPECT_FALSE(percentage->isStackable());
    EXPECT_TRUE(percentage->expiryDate());

    const auto& userOnly = list[3];
    EXPECT_EQ(userOnly->discountId(), "u4");
    EXPECT_EQ(userOnly->discountType(), 0);
    EXPECT_FALSE(userOnly->value());
    EXPECT_EQ(userOnly->expiryDateDescription(), "Never");
    EXPECT_EQ(userOnly->amountDescription(), "");

    EXPECT_FALSE(list[4]);
}

TEST_F(DiscountTest, AmountDescriptionByType) {
    struct Case {
        const char* object;
        std::optional<std::string> description;
    };
    const Case cases[] = {
        {R"({"id": "a", "type": 7, "value": {"amount": "1", "currency": "USD"}})", ""},
        {R"({"id": "a", "value": {"amount": "1", "currency": "USD"}})", ""},
        {R"({"id": "a", "type": 5})", std::nullopt},
        {R"({"id": "a", "type": 6, "value": {"amount": "1000", "currency": "EUR"}})", "€1,000.00"},
        {R"({"id": "a", "type": 4, "value": {"amount": "12.5", "currency": "USD"}})", "12.5% off"},
        {R"({"id": "a", "type": 1, "value": {"amount": "9", "currency": "USD"}, "expiryDate": "soon"})", "$9.00"},
    };
    for (const auto& c : cases) {
        const auto discount = VLDiscount::initWithDictionary(*ns::Value::parseJSON(c.object));
        ASSERT_TRUE(discount);
        EXPECT_EQ(discount->amountDescription(), c.description) << c.object;
    }
}

TEST_F(DiscountTest, AmountDescriptionInTheUserLocale) {
    // Amounts follow the user's locale; the percentage argument is plain decimal text everywhere.
    struct Case {
        const char* locale;
        const char* object;
        std::string description;
    };
    const Case cases[] = {
        {"en_GB", R"({"id": "a", "type": 1, "value": {"amount": "9", "currency": "USD"}})", "US$9.00"},
        {"en_GB", R"({"id": "a", "type": 2, "remainingValue": {"amount": "1234.5", "currency": "GBP"}})", "£1,234.50"},
        {"de_DE", R"({"id": "a", "type": 6, "value": {"amount": "1000", "currency": "EUR"}})", "1.000,00\u00A0€"},
        {"de_DE", R"({"id": "a", "type": 5, "value": {"amount": "20", "currency": "EUR"},
                      "usedDiscounts": [{"amount": {"amount": "7.50"}}]})",
         "12,50\u00A0€"},
        {"de_DE", R"({"id": "a", "type": 4, "value": {"amount": "12.5", "currency": "EUR"}})", "12.5% off"},
    };
    for (const auto& c : cases) {
        modelsa::PinnedLocale pinned(c.locale, "Europe/Berlin");
        const auto discount = VLDiscount::initWithDictionary(*ns::Value::parseJSON(c.object));
        ASSERT_TRUE(discount);
        EXPECT_EQ(discount->amountDescription(), c.description) << c.locale << " " << c.object;
    }
}

TEST_F(DiscountTest, ExtremeAmountsNeverFailTheInitialiser) {
    // What was used cannot be subtracted within the currency's rounding: no description, no failure.
    const auto wide = VLDiscount::initWithDictionary(*ns::Value::parseJSON(
        R"({"id": "w", "type": 1, "value": {"amount": "12345678901234567890123456789012345678", "currency": "USD"},
            "usedDiscounts": [{"amount": {"amount": "0.001"}}]})"));
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->amountDescription(), std::nullopt);

    // A used amount beyond the decimal range is left out of the total.
    const auto huge = VLDiscount::initWithDictionary(*ns::Value::parseJSON(
        R"({"id": "h", "type": 1, "value": {"amount": "10", "currency": "USD"},
            "usedDiscounts": [{"amount": {"amount": "99999999999999999999999999999999999999e127"}}, {"amount": {"amount": "99999999999999999999999999999999999999e127"}}, {"amount": {"amount": "x"}}]})"));
    ASSERT_TRUE(huge);
    ASSERT_TRUE(huge->valueUsed());
    EXPECT_EQ(*huge->valueUsed(), ns::Decimal::maximum());
}

TEST_F(DiscountTest, OrderDetailShapeGroupsAndEquality) {
    const auto order = VLDiscount::initWithDictionaryForOrderDetails(*ns::Value::parseJSON(
        R"({"usedDiscount": {"amount": "4.25", "currency": "USD"}, "type": 3, "description": "X"})"));
    ASSERT_TRUE(order);
    EXPECT_EQ(order->valueUsed(), ns::Decimal::fromString("4.25"));
    EXPECT_EQ(order->discountDescription(), "X");
    EXPECT_EQ(order->amountDescription(), "");
    EXPECT_TRUE(VLDiscount::initWithDictionaryForOrderDetails(ns::Value()));

    EXPECT_EQ(VLDiscount::converDiscountGroupTypeWithString("giftcertificate"), 2);
    EXPECT_EQ(VLDiscount::converDiscountGroupTypeWithString("giftcard"), 1);
    EXPECT_EQ(VLDiscount::converDiscountGroupTypeWithString("giftCard"), 0);
    EXPECT_EQ(VLDiscount::converDiscountGroupTypeWithString(std::nullopt), 0);

    const auto a = VLDiscount::initWithDictionary(*ns::Value::parseJSON(R"({"id": "same", "type": 1})"));
    const auto b = VLDiscount::initWithDictionary(*ns::Value::parseJSON(R"({"id": "same", "type": 3, "terms": "t"})"));
    EXPECT_TRUE(a->isEqual(b));
    EXPECT_EQ(a->hash(), b->hash());
    EXPECT_FALSE(std::make_shared<VLDiscount>()->isEqual(std::make_shared<VLDiscount>()));
}

} // namespace
