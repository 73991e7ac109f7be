#include "ModelsATestSupport.h"

#include "VLCore/Models/VLFees.h"
#include "VLCore/Models/VLTax.h"
#include "VLCore/Models/VLTicketInfo.h"

#include "Support/TestEnvironment.h"

#include "Foundation/IO/KeyedArchiver.h"
#include "Foundation/IO/KeyedUnarchiver.h"

#include <gtest/gtest.h>

namespace {

ns::Value json(std::string_view text) {
    return *ns::Value::parseJSON(text);
}

template <class T> std::shared_ptr<T> roundTrip(const std::shared_ptr<T>& object) {
    VLCore::registerLibraryHooks();
    const auto data = ns::KeyedArchiver::archivedDataWithRootObject(object);
    EXPECT_TRUE(data);
    return data ? ns::KeyedUnarchiver::unarchivedObjectOfClass<T>(*data) : nullptr;
}

bool sameMoney(const std::shared_ptr<VLMoney>& a, const std::shared_ptr<VLMoney>& b) {
    return (!a && !b) || (a && b && a->isEqual(b));
}

TEST(FeesTest, ReadsTheSellPriceAndArchives) {
    const auto fees = VLFees::initWithDictionary(json(vltest::readFixture("VLCore/sell_price.json")));
    ASSERT_TRUE(fees->buyFee());
    EXPECT_EQ(fees->buyFee()->amount(), ns::Decimal::fromString("4.5"));
    EXPECT_EQ(fees->totalSellFee()->currency(), "GBP");
    EXPECT_FALSE(fees->deliveryFee());
    EXPECT_FALSE(fees->vatDeliveryFee());
    EXPECT_FALSE(fees->totalDeliveryFee());
    ASSERT_TRUE(fees->additionalSellFees());
    ASSERT_EQ(fees->additionalSellFees()->size(), 1u);
    EXPECT_EQ(fees->additionalSellFees()->front()->amount(), ns::Decimal::fromString("1.25"));

    const auto back = roundTrip(fees);
    ASSERT_TRUE(back);
    EXPECT_TRUE(sameMoney(back->buyFee(), fees->buyFee()));
    EXPECT_TRUE(sameMoney(back->vatBuyFee(), fees->vatBuyFee()));
    EXPECT_TRUE(sameMoney(back->totalBuyFee(), fees->totalBuyFee()));
    EXPECT_TRUE(sameMoney(back->deliveryFee(), nullptr));
    EXPECT_TRUE(sameMoney(back->sellFee(), fees->sellFee()));
    EXPECT_TRUE(sameMoney(back->vatSellFee(), fees->vatSellFee()));
    EXPECT_TRUE(sameMoney(back->totalSellFee(), fees->totalSellFee()));
    ASSERT_TRUE(back->additionalSellFees());
    EXPECT_TRUE(sameMoney(back->additionalSellFees()->front(), fees->additionalSellFees()->front()));
}

TEST(FeesTest, AdditionalFeesWithoutAnyFeeStayUnset) {
    const auto fees = VLFees::initWithDictionary(
        json(R"({"sellFees": {"additionalSellFees": [{"x": 1}, {"additionalSellFee": 3}]}})"));
    EXPECT_FALSE(fees->additionalSellFees());
    EXPECT_FALSE(VLFees::initWithDictionary(json("[]"))->buyFee());
    EXPECT_FALSE(roundTrip(std::make_shared<VLFees>())->additionalSellFees());
}

TEST(TaxTest, AmountsAndPercentagesByLocale) {
    struct Case {
        const char* locale;
        float rate;
        const char* percentage;
        const char* zeroUSD;
        const char* zeroEUR;
    };
    const Case cases[] = {
        {"en_US", 0.13f, "13.00%", "$0.00", "€0.00"},
        {"en_GB", 0.2f, "20.00%", "US$0.00", "€0.00"},
        {"de_DE", 0.075f, "7,50\u00A0%", "0,00\u00A0$", "0,00\u00A0€"},
    };
    for (const auto& c : cases) {
        modelsa::PinnedLocale pinned(c.locale);
        const auto tax =
            VLTax::initWithAmount(VLCurrencyAmount::initWithCurrencyCode("USD", std::string("0")), c.rate, "VAT");
        EXPECT_EQ(tax->formattedPercentage(), c.percentage) << c.locale;
        EXPECT_EQ(VLTax::noTaxFormattedAmountWithCurrencyCode(std::nullopt), c.zeroUSD) << c.locale;
        EXPECT_EQ(VLTax::noTaxFormattedAmountWithCurrencyCode(std::string()), c.zeroUSD) << c.locale;
        EXPECT_EQ(VLTax::noTaxFormattedAmountWithCurrencyCode("EUR"), c.zeroEUR) << c.locale;
    }
    modelsa::PinnedLocale pinned("en_US");
    EXPECT_EQ(VLTax::noTaxFormattedPercentage(), "0.00%");
    EXPECT_EQ(VLTax::noTaxFormattedAmountWithCurrencyCode("JPY"), "¥0");
    const auto tax =
        VLTax::initWithAmount(VLCurrencyAmount::initWithCurrencyCode("USD", std::string("12.5")), 0.1f, "Tax");
    EXPECT_EQ(tax->formattedAmount(), "$12.50");
    EXPECT_EQ(tax->title(), "Tax");
}

TEST(TicketInfoTest, ShapesAndArchiveKeys) {
    const ns::Value object = json(
        R"({"minPrice": 10.5, "maxPrice": "99", "minListPrice": 9, "maxListPrice": 90, "totalTickets": 42, "currencyCode": "USD"})");
    const auto info = VLTicketInfo::initWithDictionary(object);
    EXPECT_EQ(info->minPrice(), ns::Decimal::fromString("10.5"));
    EXPECT_EQ(info->maxPrice(), ns::Decimal(99));
    EXPECT_EQ(info->minPriceWithoutFee(), ns::Decimal(9));
    EXPECT_EQ(info->maxPriceWithoutFee(), ns::Decimal(90));
    EXPECT_EQ(info->totalTickets(), 42);
    EXPECT_EQ(info->currencyCode(), "USD");

    const auto suggestion = VLTicketInfo::initWithDictionaryForSuggestion(object);
    EXPECT_EQ(suggestion->minPrice(), ns::Decimal::fromString("10.5"));
    EXPECT_FALSE(suggestion->maxPrice());
    EXPECT_FALSE(suggestion->maxPriceWithoutFee());
    EXPECT_EQ(suggestion->totalTickets(), 42);

    const auto empty = std::make_shared<VLTicketInfo>();
    EXPECT_FALSE(empty->minPrice());
    EXPECT_FALSE(empty->totalTickets());

    // The archive is keyed by the JSON names.
    VLCore::registerLibraryHooks();
    const auto data = ns::KeyedArchiver::archivedDataWithRootObject(info);
    ASSERT_TRUE(data);
    ns::KeyedUnarchiver coder(*data);
    const auto back = coder.decodeObjectOfClass<VLTicketInfo>("root");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->minPriceWithoutFee(), ns::Decimal(9));
    EXPECT_EQ(back->maxPriceWithoutFee(), ns::Decimal(90));
    EXPECT_EQ(back->totalTickets(), 42);
    EXPECT_EQ(back->currencyCode(), "USD");
    const auto emptyBack = roundTrip(empty);
    ASSERT_TRUE(emptyBack);
    EXPECT_FALSE(emptyBack->totalTickets());
    EXPECT_FALSE(emptyBack->minPrice());
}

} // namespace
