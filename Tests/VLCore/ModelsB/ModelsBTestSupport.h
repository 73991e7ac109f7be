#pragma once
// Shared set-up of the model tests: pinned locale, zone and device region, registered archive classes,
// a small regional configuration document, fixtures and archive round trips.

#include "Support/TestEnvironment.h"

#include "VLCore/Managers/VLI18nConfigurationManager.h"
#include "VLCore/VLCoreLibrary.h"

#include "VLUtilities/Core/VLLocale.h"

#include "Foundation/Core/CurrentLocale.h"
#include "Foundation/Core/Error.h"
#include "Foundation/Core/Value.h"
#include "Foundation/IO/KeyedArchiver.h"
#include "Foundation/IO/KeyedUnarchiver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace modelstest {

inline ns::Value json(const std::string& text) {
    auto value = ns::Value::parseJSON(text, true);
    EXPECT_TRUE(value.has_value()) << text;
    return value.value_or(ns::Value());
}

inline ns::Value fixture(const std::string& name) {
    return json(vltest::readFixture("VLCore/" + name));
}

// Archives and reads back through the registered class names.
template <class T> std::shared_ptr<T> roundTrip(const std::shared_ptr<T>& object) {
    ns::ErrorPtr error;
    auto data = ns::KeyedArchiver::archivedDataWithRootObject(object, true, &error);
    EXPECT_TRUE(data.has_value()) << (error ? error->description() : "");
    if (!data) {
        return nullptr;
    }
    auto decoded = ns::KeyedUnarchiver::unarchiveObjectWithData(*data, &error);
    EXPECT_TRUE(decoded) << (error ? error->description() : "");
    return std::dynamic_pointer_cast<T>(decoded);
}

// Web addresses, partner blacklist and redirect rules of the test configuration (device region US).
inline ns::Value configurationDocument() {
    return json(R"({
      "base": {"default": {
        "VLUtilities": {"siteId": "1", "urls": {"velBrinWebpageUrl": "https://www.example.test",
          "sellEventUrl": "https://www.example.test/sell/", "performerDomain": "https://www.example.test",
          "performerUrl": "https://www.example.test/performer/", "venueDomain": "https://www.example.test",
          "venueUrl": "https://www.example.test/venue/"}},
        "VLBuy": {}, "VLEventPage": {"preselectIncludeFees": false}, "VLOrderDetailsPage": {},
        "VLExplore": {"partnerBrandingGroupingBlacklist": []}, "VLSell": {"requireTicketFaceValue": false},
        "VLBusinessLogic": {"redirectEventToWeb": {"excludedSourceIds": {"77": ""},
                                                   "excludedCountryCodes": {"FR": ""}}}}},
      "US": {"default": {"VLEventPage": {"preselectIncludeFees": true}}},
      "GB": {"default": {"VLSell": {"requireTicketFaceValue": true},
                         "VLExplore": {"partnerBrandingGroupingBlacklist": ["81"]}}}
    })");
}

class ModelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        VLCore::registerLibraryHooks();
        ns::setCurrentLocaleIdentifierForTesting("en_US");
        ns::setCurrentTimeZoneNameForTesting("America/New_York");
        VLLocale::testWithDeviceRegion("US");
        VLI18nConfigurationManager::sharedInstance()->setConfigurations(configurationDocument(), "1");
    }
};

} // namespace modelstest
