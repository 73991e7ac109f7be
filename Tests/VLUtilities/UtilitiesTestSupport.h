#pragma once
// Pins locale, zone and clock for the utilities suites, and resets the shared services between tests.

#include "Foundation/Core/CurrentLocale.h"
#include "Foundation/Core/Date.h"
#include "Foundation/IO/UserDefaults.h"

#include <gtest/gtest.h>

namespace vlutiltest {

class PinnedTest : public ::testing::Test {
protected:
    void SetUp() override {
        ns::setCurrentLocaleIdentifierForTesting("en_US");
        ns::setCurrentTimeZoneNameForTesting("America/New_York");
    }
    void TearDown() override {
        ns::setNowProviderForTesting(nullptr);
        ns::setCurrentLocaleIdentifierForTesting(std::nullopt);
        ns::setCurrentTimeZoneNameForTesting(std::nullopt);
    }
};

// Seconds since 1970 of a UTC date and time.
inline ns::Date utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    const int y = year - (month <= 2 ? 1 : 0);
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const long long days = static_cast<long long>(era) * 146097 + doe - 719468;
    return ns::Date(static_cast<double>(days * 86400 + hour * 3600 + minute * 60 + second));
}

} // namespace vlutiltest
