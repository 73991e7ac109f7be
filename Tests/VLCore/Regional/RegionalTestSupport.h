#pragma once
// Shared set-up of the regional configuration and user tests: library hooks, a pinned locale and time
// zone, fresh shared instances, and JSON from raw text.

#include "VLCore/Managers/VLI18nConfigurationManager.h"
#include "VLCore/VLCoreLibrary.h"

#include "VLUtilities/Core/VLDiskUtilities.h"
#include "VLUtilities/Core/VLFirebaseManager.h"
#include "VLUtilities/Core/VLKeychainManager.h"
#include "VLUtilities/Core/VLLocale.h"

#include "Foundation/Core/CurrentLocale.h"
#include "Foundation/Core/Value.h"
#include "Foundation/IO/UserDefaults.h"
#include "Foundation/Locale/Locale.h"

#include <gtest/gtest.h>

#include <string>

namespace regional {

inline ns::Value json(std::string_view text) {
    auto value = ns::Value::parseJSON(text);
    EXPECT_TRUE(value) << text;
    return value.value_or(ns::Value());
}

// A fresh process state for each test: en_US in New York, new shared managers, empty stores.
class RegionalTest : public ::testing::Test {
protected:
    void SetUp() override {
        VLCore::registerLibraryHooks();
        ns::setCurrentLocaleIdentifierForTesting("en_US");
        ns::setCurrentTimeZoneNameForTesting("America/New_York");
        resetShared();
    }
    void TearDown() override {
        resetShared();
        VLLocale::testWithDeviceRegion(std::nullopt);
        ns::Locale::setPreferredLanguagesForTesting(std::nullopt);
        ns::setCurrentLocaleIdentifierForTesting(std::nullopt);
        ns::setCurrentTimeZoneNameForTesting(std::nullopt);
    }
    static void resetShared() {
        VLI18nConfigurationManager::resetSharedInstanceForTesting();
        VLFirebaseManager::resetSharedInstanceForTesting();
        VLDiskUtilities::sharedInstance()->removeObjectForKey(VLI18nConfigurationManagerKeyConfigurations);
        VLDiskUtilities::resetSharedInstanceForTesting();
        VLKeychainManager::manager()->wipeAllData();
        VLKeychainManager::resetSharedInstanceForTesting();
        ns::UserDefaults::removePersistentDomainForName(ns::UserDefaults::standardSuiteName());
        ns::UserDefaults::resetStandardUserDefaults();
    }
};

} // namespace regional
