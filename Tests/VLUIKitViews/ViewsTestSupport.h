#pragma once
// Shared set-up of the view suites: a pinned locale, zone and clock, the UI kit's hooks, animations off,
// and a key window to put views in.

#include "VLUIKit/VLUIKitLibrary.h"

#include "Foundation/Core/CurrentLocale.h"
#include "Foundation/Core/Date.h"
#include "UIKit/Controllers/Window.h"
#include "UIKit/Core/View.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

namespace ns {
inline void PrintTo(const Date& date, std::ostream* out) {
    *out << date.description();
}
} // namespace ns

namespace vlviews_test {

// A UTC date and time (proleptic Gregorian, days from civil), built without the code under test.
inline ns::Date utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    const int y = year - (month <= 2 ? 1 : 0);
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const long long days = static_cast<long long>(era) * 146097 + doe - 719468;
    return ns::Date(static_cast<double>(days * 86400 + hour * 3600 + minute * 60 + second));
}

class ViewsTest : public ::testing::Test {
protected:
    void SetUp() override {
        pin("en_US", "UTC");
        ui::View::setAnimationsEnabled(false);
        VLUIKit::registerLibraryHooks();
    }
    void TearDown() override {
        if (window) {
            window->setHidden(true);
        }
        window.reset();
        ns::setNowProviderForTesting(nullptr);
        ns::setCurrentLocaleIdentifierForTesting(std::nullopt);
        ns::setCurrentTimeZoneNameForTesting(std::nullopt);
    }
    static void pin(const std::string& locale, const std::string& zone) {
        ns::setCurrentLocaleIdentifierForTesting(locale);
        ns::setCurrentTimeZoneNameForTesting(zone);
    }
    static void freezeNow(const ns::Date& now) {
        ns::setNowProviderForTesting([now] { return now.timeIntervalSince1970(); });
    }
    // A key phone-sized window holding `view` at `frame`, laid out.
    void show(const std::shared_ptr<ui::View>& view, const ui::Rect& frame) {
        window = std::make_shared<ui::Window>();
        window->makeKeyAndVisible();
        window->addSubview(view);
        view->setFrame(frame);
        window->layoutWindowIfNeeded();
    }

    std::shared_ptr<ui::Window> window;
};

} // namespace vlviews_test
