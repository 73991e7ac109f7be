#include "Foundation/Locale/NumberFormatter.h"
#include "LocaleTestSupport.h"

#include <cmath>

using namespace nslocaletest;
using namespace ns;

namespace {

class NumberFormatterTest : public PinnedLocaleTest {
protected:
    static std::shared_ptr<NumberFormatter> make(NSNumberFormatterStyle style, const char* locale) {
        auto f = std::make_shared<NumberFormatter>();
        f->setNumberStyle(style);
        f->setLocale(Locale(locale));
        return f;
    }
};

struct CurrencyCase {
    const char* locale;
    const char* code;
    long digits;
    const char* amount;
    const char* text;
};

TEST_F(NumberFormatterTest, CurrencyOfDecimals) {
    const CurrencyCase cases[] = {
        {"en_US", "USD", 2, "1234.5", "$1,234.50"},
        {"en_US", "GBP", 2, "1234.5", "£1,234.50"},
        {"en_US", "EUR", 2, "1234.5", "€1,234.50"},
        {"en_US", "JPY", 0, "1234.5", "¥1,234"},
        {"en_US", "JPY", 2, "1234.5", "¥1,234.50"},
        {"en_US", "USD", 3, "1234.5678", "$1,234.568"},
        {"en_US", "USD", 0, "10.5", "$10"},
        {"en_US", "USD", 0, "11.5", "$12"},
        {"en_US", "USD", 2, "10.125", "$10.12"},
        {"en_US", "USD", 2, "-2.345", "-$2.34"},
        {"en_US", "USD", 2, "0", "$0.00"},
        {"en_GB", "GBP", 2, "1234.5", "£1,234.50"},
        {"en_GB", "USD", 2, "1234.5", "US$1,234.50"},
        {"en_GB", "EUR", 3, "0.0005", "€0.000"},
        {"en_GB", "JPY", 0, "1235.5", "JP¥1,236"},
        {"de_DE", "EUR", 2, "1234.5", "1.234,50\u00a0€"},
        {"de_DE", "USD", 2, "1234.5", "1.234,50\u00a0$"},
        {"de_DE", "GBP", 0, "1234.5", "1.234\u00a0£"},
        {"de_DE", "JPY", 3, "1234.5", "1.234,500\u00a0¥"},
        // Twenty significant digits: a double would lose the cents.
        {"en_US", "USD", 2, "12345678901234567890.15", "$12,345,678,901,234,567,890.15"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.code + " " + c.amount);
        const auto f = make(NSNumberFormatterCurrencyStyle, c.locale);
        f->setCurrencyCode(c.code);
        f->setMinimumFractionDigits(c.digits);
        f->setMaximumFractionDigits(c.digits);
        EXPECT_EQ(f->stringFromDecimal(Decimal::fromString(c.amount)), c.text);
    }
}

TEST_F(NumberFormatterTest, CurrencyDefaultsFollowTheCurrency) {
    const auto f = make(NSNumberFormatterCurrencyStyle, "en_US");
    EXPECT_EQ(f->currencyCode(), "USD");
    EXPECT_EQ(f->minimumFractionDigits(), 2);
    f->setCurrencyCode("JPY");
    EXPECT_EQ(f->minimumFractionDigits(), 0);
    EXPECT_EQ(f->currencySymbol(), "¥");
    EXPECT_EQ(f->internationalCurrencySymbol(), "JPY");
    EXPECT_EQ(f->stringFromNumber(1234.5), "¥1,234");
    f->setCurrencyCode("GBP");
    f->setCurrencySymbol("GBP ");
    EXPECT_EQ(f->stringFromNumber(3.0), "GBP 3.00");
    // Not-a-number prints as the formatter's own text for it.
    EXPECT_EQ(f->stringFromDecimal(Decimal::notANumber()), f->stringFromNumber(std::nan("")));
}

TEST_F(NumberFormatterTest, DecimalAndPercentSettings) {
    const auto f = make(NSNumberFormatterDecimalStyle, "en_US");
    EXPECT_EQ(f->stringFromNumber(1234567.891), "1,234,567.891");
    f->setUsesGroupingSeparator(false);
    EXPECT_EQ(f->stringFromNumber(1234567.891), "1234567.891");
    f->setMaximumFractionDigits(0);
    EXPECT_EQ(f->stringFromNumber(2.5), "2");
    f->setRoundingMode(NSNumberFormatterRoundHalfUp);
    EXPECT_EQ(f->stringFromNumber(2.5), "3");
    f->setRoundingMode(NSNumberFormatterRoundUp);
    EXPECT_EQ(f->stringFromNumber(1.1), "2");
    f->setMinimumIntegerDigits(3);
    EXPECT_EQ(f->stringFromNumber(5LL), "005");

    EXPECT_EQ(make(NSNumberFormatterDecimalStyle, "de_DE")->stringFromNumber(1234567.891), "1.234.567,891");
    const auto plain = make(NSNumberFormatterNoStyle, "en_US");
    EXPECT_EQ(plain->stringFromNumber(1234.5), "1234");
    EXPECT_EQ(plain->stringFromNumber(1235.5), "1236");

    const auto percent = make(NSNumberFormatterPercentStyle, "en_US");
    percent->setMaximumFractionDigits(2);
    EXPECT_EQ(percent->stringFromNumber(0.125), "12.5%");
    percent->setMultiplier(1);
    EXPECT_EQ(percent->stringFromNumber(12.5), "12.5%");
    EXPECT_EQ(make(NSNumberFormatterPercentStyle, "de_DE")->stringFromNumber(0.5), "50\u00a0%");
}

TEST_F(NumberFormatterTest, OverriddenSymbolsAndAffixes) {
    const auto f = make(NSNumberFormatterDecimalStyle, "en_US");
    f->setGroupingSeparator(" ");
    f->setDecimalSeparator(",");
    EXPECT_EQ(f->stringFromNumber(1234.5), "1 234,5");
    EXPECT_EQ(f->numberFromString("1 234,5"), 1234.5);
    f->setNegativePrefix("(");
    f->setNegativeSuffix(")");
    EXPECT_EQ(f->stringFromNumber(-7.0), "(7)");
    EXPECT_EQ(make(NSNumberFormatterCurrencyStyle, "de_DE")->currencyDecimalSeparator(), ",");
    EXPECT_EQ(make(NSNumberFormatterDecimalStyle, "fr_FR")->groupingSeparator(), "\u202f");
}

TEST_F(NumberFormatterTest, ReadingNumbers) {
    const auto us = make(NSNumberFormatterDecimalStyle, "en_US");
    EXPECT_EQ(us->numberFromString("1,234.5"), 1234.5);
    EXPECT_EQ(us->numberFromString("-0.25"), -0.25);
    EXPECT_EQ(make(NSNumberFormatterDecimalStyle, "de_DE")->numberFromString("1.234,5"), 1234.5);
    EXPECT_EQ(make(NSNumberFormatterCurrencyStyle, "en_US")->numberFromString("$1,234.50"), 1234.5);
    EXPECT_EQ(make(NSNumberFormatterPercentStyle, "en_US")->numberFromString("12%"), 0.12);

    const auto exact = us->decimalFromString("12345678901234567890.15");
    ASSERT_TRUE(exact);
    EXPECT_EQ(exact->stringValue(), "12345678901234567890.15");
    EXPECT_EQ(us->decimalFromString("0.1"), Decimal::fromString("0.1"));
    EXPECT_EQ(us->decimalFromString("-0.000125"), Decimal::fromString("-0.000125"));
    EXPECT_EQ(us->decimalFromString("1,000,000"), Decimal(1000000));

    for (const char* text : {"", "abc", "12abc", "1.2.3", " 12", "12 ", "--1"}) {
        EXPECT_EQ(us->numberFromString(text), std::nullopt) << text;
        EXPECT_EQ(us->decimalFromString(text), std::nullopt) << text;
    }
}

TEST_F(NumberFormatterTest, LocaleDefaultsToTheCurrentOneAtCreation) {
    pin("de_DE", "Europe/Berlin");
    NumberFormatter f;
    f.setNumberStyle(NSNumberFormatterDecimalStyle);
    pin("en_US", "GMT");
    EXPECT_EQ(f.stringFromNumber(1.5), "1,5");
    f.setLocale(std::nullopt);
    EXPECT_EQ(f.stringFromNumber(1.5), "1.5");
}

} // namespace
