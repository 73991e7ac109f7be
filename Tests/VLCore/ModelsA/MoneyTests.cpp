#include "ModelsATestSupport.h"

#include "VLCore/Models/VLCurrencyAmount.h"
#include "VLCore/Models/VLMoney.h"

#include "Foundation/Core/Exception.h"
#include "Foundation/IO/KeyedArchiver.h"
#include "Foundation/IO/KeyedUnarchiver.h"

#include <gtest/gtest.h>

namespace {

using modelsa::PinnedLocale;

ns::Decimal dec(std::string_view text) {
    return ns::Decimal::fromString(text);
}

ns::Value json(std::string_view text) {
    return *ns::Value::parseJSON(text);
}

std::shared_ptr<VLCurrencyAmount> amount(const std::string& text, const std::string& code = "USD") {
    return VLCurrencyAmount::initWithCurrencyCode(code, text);
}

// --- VLMoney ---

TEST(MoneyTest, ReadsPriceObjectsAndNeverFails) {
    const auto money = VLMoney::initWithDictionary(json(R"({"amount": 12.5, "currency": "USD"})"));
    EXPECT_EQ(money->amount(), dec("12.5"));
    EXPECT_EQ(money->currency(), "USD");
    const auto text = VLMoney::initWithDictionary(json(R"({"amount": "51.50", "currency": "EUR"})"));
    EXPECT_EQ(text->amount(), dec("51.5"));
    const auto empty = VLMoney::initWithDictionary(json("{}"));
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->amount());
    EXPECT_FALSE(empty->currency());
}

TEST(MoneyTest, ComparesWithinOneCurrency) {
    const auto five = VLMoney::moneyWithAmount(ns::Decimal(5), "USD");
    const auto fiveDouble = VLMoney::moneyWithAmount(ns::Decimal::fromDouble(5.0), "USD");
    const auto six = VLMoney::moneyWithAmount(ns::Decimal(6), "USD");
    EXPECT_TRUE(five->isEqual(fiveDouble));
    EXPECT_EQ(five->hash(), fiveDouble->hash());
    EXPECT_EQ(five->compare(six), ns::NSOrderedAscending);
    EXPECT_EQ(six->compare(five), ns::NSOrderedDescending);
    EXPECT_EQ(five->compare(nullptr), ns::NSOrderedSame);
    EXPECT_FALSE(five->isEqual(static_cast<const ns::Object*>(nullptr)));

    const auto euros = VLMoney::moneyWithAmount(ns::Decimal(5), "EUR");
    EXPECT_FALSE(five->canCompare(euros.get()));
    EXPECT_FALSE(five->isEqual(euros));
    try {
        (void)five->compare(euros);
        FAIL() << "different currencies compared";
    } catch (const ns::Exception& e) {
        EXPECT_EQ(e.name(), ns::NSInternalInconsistencyException);
        EXPECT_EQ(e.reason(), "Can't compare VLMoney instances");
    }

    // Without a currency a money matches nothing, itself included.
    const auto bare = VLMoney::moneyWithAmount(ns::Decimal(5), std::nullopt);
    EXPECT_FALSE(bare->canCompare(bare.get()));
    EXPECT_FALSE(bare->isEqual(bare));
}

TEST(MoneyTest, CopiesAndArchives) {
    VLCore::registerLibraryHooks();
    const auto money = VLMoney::moneyWithAmount(dec("1234.56"), "GBP");
    const auto copy = money->copy();
    EXPECT_NE(copy.get(), money.get());
    EXPECT_TRUE(copy->isEqual(money));
    copy->setAmount(ns::Decimal(1));
    EXPECT_EQ(money->amount(), dec("1234.56"));

    for (const auto& original : {money, VLMoney::moneyWithAmount(std::nullopt, std::nullopt)}) {
        const auto data = ns::KeyedArchiver::archivedDataWithRootObject(original);
        ASSERT_TRUE(data);
        const auto back = ns::KeyedUnarchiver::unarchivedObjectOfClass<VLMoney>(*data);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->amount(), original->amount());
        EXPECT_EQ(back->currency(), original->currency());
    }
}

TEST(MoneyTest, ReadsTypedText) {
    struct Case {
        const char* locale;
        std::string text;
        const char* expected;
    };
    const Case cases[] = {
        {"en_US", "", "0"},
        {"en_US", "nan", "0"},
        {"en_US", "abc", "0"},
        {"en_US", "1,234.50", "1234.5"},
        {"en_US", "12,50", "12"},
        {"en_US", " -3.25", "-3.25"},
        {"de_DE", "1.234,50", "1234"},
        {"en_GB", "1,000,000", "1000000"},
    };
    for (const auto& c : cases) {
        const auto money = VLMoney::moneyWithStringAmount(c.text, "USD", ns::Locale(c.locale));
        ASSERT_TRUE(money->amount()) << c.text;
        EXPECT_EQ(money->amount()->stringValue(), c.expected) << c.locale << " " << c.text;
        EXPECT_EQ(money->currency(), "USD");
    }
}

TEST(MoneyTest, RemovesGroupingSeparatorsOutsideTheLastThreeUnits) {
    EXPECT_EQ(VLMoney::stringByRemovingThousandsSeparatorsFromString("1,234,567", ns::Locale("en_US")), "1234567");
    EXPECT_EQ(VLMoney::stringByRemovingThousandsSeparatorsFromString("1,2,", ns::Locale("en_US")), "1,2,");
    EXPECT_EQ(VLMoney::stringByRemovingThousandsSeparatorsFromString("1,23,4", ns::Locale("en_US")), "123,4");
    EXPECT_EQ(VLMoney::stringByRemovingThousandsSeparatorsFromString(",5", ns::Locale("en_US")), ",5");
    // Without a locale the system locale (POSIX, "," grouping) is used.
    EXPECT_EQ(VLMoney::stringByRemovingThousandsSeparatorsFromString("9,999.99", std::nullopt), "9999.99");

    // A locale grouping with a no-break space also drops ordinary spaces typed in its place.
    std::optional<ns::Locale> nbsp;
    for (const char* id : {"fr_CH", "ru_RU", "cs_CZ", "sk_SK", "nb_NO", "fi_FI", "pl_PL"}) {
        if (ns::Locale(id).groupingSeparator() == "\u00A0") {
            nbsp = ns::Locale(id);
            break;
        }
    }
    ASSERT_TRUE(nbsp) << "no locale groups with U+00A0 in this ICU";
    EXPECT_EQ(VLMoney::stringByRemovingThousandsSeparatorsFromString("1 234 567", nbsp), "1234567");
    EXPECT_EQ(VLMoney::stringByRemovingThousandsSeparatorsFromString("1\u00A0234 567", nbsp), "1234567");
    EXPECT_EQ(VLMoney::moneyWithStringAmount("1 234 567", "EUR", nbsp)->amount(), ns::Decimal(1234567));
}

// --- VLCurrencyAmount ---

TEST(CurrencyAmountTest, ReadsAmountObjects) {
    const auto read = VLCurrencyAmount::initWithDictionary(json(R"({"amount": "1,234.56", "currency": "USD"})"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->amount(), dec("1234.56"));
    EXPECT_EQ(read->currencyCode(), "USD");
    EXPECT_FALSE(VLCurrencyAmount::initWithDictionary(json(R"({"amount": "1"})")));
    EXPECT_FALSE(VLCurrencyAmount::initWithDictionary(json(R"({"currency": "USD"})")));
    const auto unreadable = VLCurrencyAmount::initWithDictionary(json(R"({"amount": "abc", "currency": "USD"})"));
    ASSERT_TRUE(unreadable);
    EXPECT_TRUE(unreadable->amount().isNaN());
}

TEST(CurrencyAmountTest, SanitisesAmountText) {
    const ns::Locale posix = VLLocale::posixLocale();
    EXPECT_EQ(VLCurrencyAmount::sanitizeAmountString("$1,234.56", posix), "1234.56");
    EXPECT_EQ(VLCurrencyAmount::sanitizeAmountString("(12.50)", posix), "12.50");
    EXPECT_EQ(VLCurrencyAmount::sanitizeAmountString("12-5", posix), "125");
    EXPECT_EQ(VLCurrencyAmount::sanitizeAmountString("--5", posix), "-5");
    EXPECT_EQ(VLCurrencyAmount::sanitizeAmountString("USD", posix), "");
    EXPECT_EQ(VLCurrencyAmount::sanitizeAmountString("1.234,5 €", ns::Locale("de_DE")), "1234,5");
    const auto german = VLCurrencyAmount::initWithCurrencyCode("EUR", std::string("1.234,56 €"), ns::Locale("de_DE"));
    EXPECT_EQ(german->amount(), dec("1234.56"));
}

TEST(CurrencyAmountTest, ArithmeticRoundsByTheCurrency) {
    struct Case {
        std::string code, amount, op, argument, expected;
    };
    const Case cases[] = {
        {"USD", "10.129", "+", "0", "10.13"}, {"USD", "10.004", "+", "0.001", "10.01"},
        {"USD", "-2.345", "neg", "", "2.35"}, {"USD", "19.99", "*", "3", "59.97"},
        {"JPY", "100", "+", "0.5", "101"},    {"USD", "0", "neg", "", "0"},
        {"USD", "20", "-", "7.5", "12.5"},    {"KWD", "1.0005", "+", "0", "1.001"},
    };
    for (const auto& c : cases) {
        const auto start = amount(c.amount, c.code);
        std::shared_ptr<VLCurrencyAmount> result;
        if (c.op == "+") {
            result = start->moneyByAddingAmount(dec(c.argument));
        } else if (c.op == "-") {
            result = start->moneyBySubtractingAmount(dec(c.argument));
        } else if (c.op == "*") {
            result = start->moneyByMultiplyingAmount(dec(c.argument));
        } else {
            result = start->moneyByNegating();
        }
        EXPECT_EQ(result->amount().stringValue(), c.expected) << c.amount << " " << c.op << " " << c.argument;
        EXPECT_EQ(result->currencyCode(), c.code);
        EXPECT_EQ(start->amount(), dec(c.amount)); // unchanged
    }
    EXPECT_EQ(amount("10.129")->amount().stringValue(), "10.129");

    for (const auto& bad : {std::optional<ns::Decimal>(), std::optional<ns::Decimal>(ns::Decimal::notANumber())}) {
        try {
            (void)amount("1")->moneyByAddingAmount(bad);
            FAIL() << "a bad argument was accepted";
        } catch (const ns::AssertionFailure& e) {
            EXPECT_EQ(e.message(), "amount must be a good argument");
        }
    }
}

TEST(CurrencyAmountTest, RequiredArgumentsAssert) {
    EXPECT_THROW((void)VLCurrencyAmount::initWithCurrencyCode(std::nullopt, std::string("1")), ns::AssertionFailure);
    EXPECT_THROW((void)VLCurrencyAmount::initWithCurrencyCode(std::string("USD"), std::nullopt), ns::AssertionFailure);
    EXPECT_THROW((void)VLCurrencyAmount::initWithCurrency(nullptr, ns::Decimal(1)), ns::AssertionFailure);
    EXPECT_THROW((void)VLCurrencyAmount::initWithCurrency(VLCurrency::initWithCurrencyCode("USD"), std::nullopt),
                 ns::AssertionFailure);
}

TEST(CurrencyAmountTest, EqualityCopyAndArchive) {
    VLCore::registerLibraryHooks();
    EXPECT_TRUE(amount("1.5")->isEqual(amount("1.50")));
    EXPECT_EQ(amount("1.5")->hash(), amount("1.50")->hash());
    EXPECT_FALSE(amount("1.5")->isEqual(amount("1.5", "EUR")));
    const auto value = amount("-12.345", "KWD");
    EXPECT_EQ(value->copy().get(), value.get());
    EXPECT_TRUE(VLCurrencyAmount::zeroMoneyWithCurrencyCode("EUR")->isEqual(amount("0", "EUR")));

    const auto data = ns::KeyedArchiver::archivedDataWithRootObject(value);
    ASSERT_TRUE(data);
    const auto back = ns::KeyedUnarchiver::unarchivedObjectOfClass<VLCurrencyAmount>(*data);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->isEqual(value));
    EXPECT_EQ(back->currency()->fractionDigits(), 3u);
}

// --- Formatting, in three locales ---

TEST(MoneyFormatTest, FullAndShortFormsByLocale) {
    struct Case {
        const char* locale;
        const char* amount;
        const char* code;
        const char* full;
        const char* shortForm;
    };
    const Case cases[] = {
        {"en_US", "1234.5", "USD", "$1,234.50", "$1,234"},
        {"en_US", "10.5", "USD", "$10.50", "$10"},
        {"en_US", "11.5", "USD", "$11.50", "$12"},
        {"en_US", "100", "JPY", "¥100.00", "¥100"},
        {"en_GB", "1234.5", "GBP", "£1,234.50", "£1,234"},
        {"en_GB", "1234.5", "USD", "US$1,234.50", "US$1,234"},
        {"de_DE", "1234.5", "EUR", "1.234,50\u00A0€", "1.234\u00A0€"},
        {"de_DE", "-7.25", "EUR", "-7,25\u00A0€", "-7\u00A0€"},
    };
    for (const auto& c : cases) {
        PinnedLocale pinned(c.locale);
        const auto money = VLMoney::moneyWithAmount(dec(c.amount), c.code);
        EXPECT_EQ(money->formattedStringByUsingShortForm(false), c.full) << c.locale << " " << c.amount;
        EXPECT_EQ(money->formattedStringByUsingShortForm(true), c.shortForm) << c.locale << " " << c.amount;
        EXPECT_EQ(money->integralFormattedString(), money->formattedStringByUsingShortForm(true));
        EXPECT_EQ(VLMoney::formatCurrency(dec(c.amount), c.code), c.full);
        EXPECT_EQ(VLMoney::veryShortFormatCurrency(dec(c.amount), c.code), c.shortForm);
    }
}

TEST(MoneyFormatTest, MissingCodesAndCachedLocale) {
    PinnedLocale pinned("en_US");
    EXPECT_EQ(VLMoney::formatCurrency(dec("3"), std::nullopt), "$3.00");
    EXPECT_EQ(VLMoney::moneyWithAmount(dec("3"), std::nullopt)->formattedStringByUsingShortForm(false), std::nullopt);
    EXPECT_EQ(VLMoney::numberFormatterForCurrency(std::nullopt, false), nullptr);
    EXPECT_EQ(VLMoney::numberFormatterForCurrency("USD", false), VLMoney::numberFormatterForCurrency("USD", false));
    EXPECT_NE(VLMoney::numberFormatterForCurrency("USD", false), VLMoney::numberFormatterForCurrency("USD", true));

    // A formatter keeps the locale it was made in for the life of the process.
    const auto money = VLMoney::moneyWithAmount(dec("1234.5"), "EUR");
    EXPECT_EQ(money->formattedStringByUsingShortForm(false), "€1,234.50");
    ns::setCurrentLocaleIdentifierForTesting("de_DE");
    EXPECT_EQ(money->formattedStringByUsingShortForm(false), "€1,234.50");
}

TEST(CurrencyAmountFormatTest, CurrencyDigitsByLocale) {
    struct Case {
        const char* locale;
        const char* amount;
        const char* code;
        const char* value;
        const char* shortValue;
    };
    const Case cases[] = {
        {"en_US", "10.125", "USD", "$10.12", "$10"},
        {"en_US", "1234", "JPY", "¥1,234", "¥1,234"},
        {"en_US", "1.5", "KWD", "KWD\u00A01.500", "KWD\u00A02"},
        {"en_GB", "99.999", "GBP", "£100.00", "£100"},
        {"de_DE", "1234.5", "EUR", "1.234,50\u00A0€", "1.234\u00A0€"},
    };
    for (const auto& c : cases) {
        PinnedLocale pinned(c.locale);
        const auto value = amount(c.amount, c.code);
        EXPECT_EQ(value->formattedValue(), c.value) << c.locale << " " << c.amount;
        EXPECT_EQ(value->shortFormattedValue(), c.shortValue) << c.locale << " " << c.amount;
    }
    PinnedLocale pinned("de_DE");
    EXPECT_EQ(amount("1234.5")->formatInLocale(ns::Locale("en_US")), "$1,234.50");
    EXPECT_EQ(amount("1234.5")->apiAmountString(), "1234.5");
    EXPECT_EQ(amount("-0.05")->apiAmountString(), "-0.05");
    // Display rounds halves to even; arithmetic rounds them away from zero.
    EXPECT_EQ(amount("10.125")->moneyByAddingAmount(ns::Decimal(0))->formatInLocale(ns::Locale("en_US")), "$10.13");
}

} // namespace
