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

// en_US in New York; the test main gives each test new shared managers and empty stores.
class RegionalTest : public ::testing::Test {
protected:
    void SetUp() override {
        VLCore::registerLibraryHooks();
        ns::setCurrentLocaleIdentifierForTesting("en_US");
        ns::setCurrentTimeZoneNameForTesting("America/New_York");
    }
};

} // namespace regional
