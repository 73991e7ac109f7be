#pragma once
// Shared set-up of the listing model tests: a pinned locale, time zone and device region, a small
// regional configuration, JSON fixtures and archive round trips.

#include "VLCore/Managers/VLI18nConfigurationManager.h"
#include "VLCore/Models/VLMoney.h"
#include "VLCore/VLCoreLibrary.h"

#include "Support/TestEnvironment.h"

#include "VLUtilities/Core/VLLocale.h"

#include "Foundation/Core/CurrentLocale.h"
#include "Foundation/Core/Error.h"
#include "Foundation/Core/Value.h"
#include "Foundation/IO/KeyedArchiver.h"
#include "Foundation/IO/KeyedUnarchiver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace modelsc {

// US device in en_US and UTC; instant delivery types 2 and 5; the US shows face values, GB does not.
class ListingModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        VLCore::registerLibraryHooks();
        ns::setCurrentLocaleIdentifierForTesting("en_US");
        ns::setCurrentTimeZoneNameForTesting("UTC");
        VLLocale::testWithDeviceRegion("US");
        VLI18nConfigurationManager::sharedInstance()->setConfigurations(*ns::Value::parseJSON(R"({
            "base": {"default": {"VLEventPage": {"instantDeliveryTypeIds": ["2", "5"]},
                                 "VLBuy": {"showTicketFaceValue": false},
                                 "VLOrderDetailsPage": {}}},
            "US": {"default": {"VLBuy": {"showTicketFaceValue": true}}},
            "GB": {"default": {}}
        })"),
                                                                        "1");
    }
};

inline ns::Value fixture(const std::string& name) {
    return *ns::Value::parseJSON(vltest::readFixture("VLCore/" + name));
}

inline ns::Value json(std::string_view text) {
    return ns::Value::parseJSON(text, true).value();
}

// Archives the object and reads it back as its class.
template <class T> std::shared_ptr<T> roundTrip(const std::shared_ptr<T>& object) {
    ns::ErrorPtr error;
    const auto data = ns::KeyedArchiver::archivedDataWithRootObject(object, true, &error);
    EXPECT_TRUE(data.has_value());
    if (!data) {
        return nullptr;
    }
    auto decoded = ns::KeyedUnarchiver::unarchivedObjectOfClass<T>(*data, &error);
    EXPECT_TRUE(decoded) << (error ? error->description() : "");
    return decoded;
}

} // namespace modelsc
