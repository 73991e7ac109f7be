#pragma once
// Shared set-up of the event page's filter, sheet and zero-inventory suites: US English, the libraries'
// hooks, animations on a manual clock, a sample filter of an event page, and recording services that stand
// where the page's service controllers will.

#include "Source/Controllers/EventPage2/VLServiceProvider.h"

#include "VLTracking/Models/VLOptimizelyConstants.h"
#include "VLTracking/Models/VLOptimizelyManager.h"

#include "VLCore/Models/VLDeliveryMethod.h"
#include "VLCore/Models/VLSeatFilterParameter.h"
#include "VLCore/Models/VLTicketTrait.h"
#include "VLCore/VLCoreLibrary.h"
#include "VLUIKit/VLUIKitLibrary.h"

#include "Foundation/Core/CurrentLocale.h"
#include "Foundation/Dispatch/Clock.h"
#include "Foundation/IO/Data.h"
#include "UIKit/Controllers/DeviceProfile.h"
#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Controllers/Window.h"
#include "UIKit/Controls/Button.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Core/Layer.h"
#include "UIKit/Testing/UITesting.h"

#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>

#include <memory>
#include <string>
#include <vector>

namespace eventpagetest {

namespace uit = ui::testing;

class EventPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ns::setCurrentLocaleIdentifierForTesting("en_US");
        VLCore::registerLibraryHooks();
        VLUIKit::registerLibraryHooks();
        clock = std::make_shared<ns::ManualClock>();
        ns::Clock::setCurrentForTesting(clock);
    }
    void TearDown() override { ns::setCurrentLocaleIdentifierForTesting(std::nullopt); }

    // The filter-forward variation the page keeps for the chips and bars.
    static void setFilterForwardVariation(const std::string& variation) {
        VLOptimizelyManager::sharedInstance()->setVariantKeysDictionary(
            std::map<std::string, std::string>{{VLFilterForwardABTestVariantKey, variation}});
    }

    // The experiments answer `variation` for the experiment (everyone is in it).
    static void forceVariation(const std::string& key, const std::string& id, const std::string& variation) {
        const std::string datafile = R"({"revision": "1", "experiments": [{"id": ")" + id + R"(", "key": ")" + key +
                                     R"(", "status": "Running", "variations": [{"id": "1", "key": ")" + variation +
                                     R"("}], "trafficAllocation": [{"entityId": "1", "endOfRange": 10000}],
                                     "forcedVariations": {}}], "groups": [], "featureFlags": []})";
        VLOptimizelyManager::sharedInstance()->setupWithSDKKey("sdk-key-test-0000000000",
                                                               ns::Data::fromString(datafile));
    }

    // An event page's filter in US dollars: quantities 1 to 4 and 6, 120 tickets, prices 40 to 400 without
    // fees and 48 to 460 with them, nothing chosen, two delivery methods and two seat features on offer.
    static std::shared_ptr<VLSeatFilterParameter> sampleFilter() {
        auto filter = VLSeatFilterParameter::initWithDictionary(ns::Value::parseJSON(R"({
            "deliveryFilter": {"availableDeliveryMethods": [
                {"deliveryTypeId": 9, "deliveryMethodDisplayName": "Mobile"},
                {"deliveryTypeId": 1, "deliveryMethodDisplayName": "E-ticket"}]},
            "seatFeatureFilter": {"availableTicketTraitCategories": [1, 4]}
        })")
                                                                    .value_or(ns::Value::object()));
        filter->setCurrency("USD");
        filter->setAvailableQuantities(
            ns::Value::array({ns::Value(1), ns::Value(2), ns::Value(3), ns::Value(4), ns::Value(6)}));
        filter->setAvailableTickets(120);
        filter->setOriginMinimumPrice(40);
        filter->setOriginMaximumPrice(400);
        filter->setOriginMinimumPriceWithFee(48);
        filter->setOriginMaximumPriceWithFee(460);
        filter->resetFilter();
        return filter;
    }

    // Shows the screen in a phone window, runs `body`, and lets the window go.
    static void show(const std::shared_ptr<ui::ViewController>& screen, const std::function<void()>& body) {
        uit::runScreen(ui::DeviceProfile::phone(), screen, [&](const std::shared_ptr<ui::Window>&) { body(); });
    }

    std::shared_ptr<ns::ManualClock> clock;
};

} // namespace eventpagetest

#include "VLTracking/Tealium/TealiumHelper.h"

namespace eventpagetest {

// The data layers of the impressions recorded under `name`.
inline std::vector<ns::Value> impressions(const std::string& name) {
    std::vector<ns::Value> found;
    for (const auto& dispatch : TealiumHelper::shared()->tracker().recordedDispatches()) {
        if (dispatch.name == name) {
            found.push_back(dispatch.dataLayer);
        }
    }
    return found;
}

} // namespace eventpagetest

#include "UIKit/Core/Image.h"

namespace eventpagetest {

// The same picture, pixel for pixel (drawn icons are made afresh on every call).
inline bool samePicture(const std::shared_ptr<ui::Image>& a, const std::shared_ptr<ui::Image>& b) {
    return a && b && a->bitmap() && b->bitmap() && a->bitmap()->pixels == b->bitmap()->pixels;
}

} // namespace eventpagetest
