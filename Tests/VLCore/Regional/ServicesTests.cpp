#include "RegionalTestSupport.h"

#include "VLCore/Managers/VLDeliveryMethodManager.h"
#include "VLCore/Managers/VLFulfillmentWindowManager.h"
#include "VLCore/Managers/VLLocationModelManager.h"
#include "VLCore/Managers/VLTicketManager.h"
#include "VLCore/Models/VLBlendedListing.h"
#include "VLCore/Models/VLDeliveryMethod.h"
#include "VLCore/Models/VLFulfillmentMethod.h"
#include "VLCore/Models/VLFulfillmentWindow.h"
#include "VLCore/Models/VLTicket.h"

#include "VLNetwork/VLNetwork.h"
#include "VLNetwork/VLNetworkConstants.h"

#include "Foundation/Core/Format.h"
#include "Foundation/Dispatch/DispatchQueue.h"
#include "Foundation/Dispatch/RunLoop.h"
#include "Foundation/Net/URLSessionConfiguration.h"
#include "Sandbox/SandboxServer.h"
#include "Foundation/Net/SandboxRouting.h"

#include <cstdlib>
#include <set>

namespace {

using Windows = VLFulfillmentWindowManager::Windows;

void configureSandbox() {
    (void)vltest::routeClientsToSandbox();
}

bool waitFor(const std::function<bool()>& predicate) {
    return ns::RunLoop::main().runUntil(predicate, 20);
}

std::set<long long> kindsOf(const Windows& windows) {
    std::set<long long> types;
    for (const auto& window : windows) {
        types.insert(window->fulfillmentMethod()->typeId());
    }
    return types;
}

class ServicesTest : public regional::RegionalTest {
protected:
    void SetUp() override {
        regional::RegionalTest::SetUp();
        configureSandbox();
        const auto network = VLNetwork::sharedInstance();
        network->setDomain("velbrin.localhost");
        network->setApplicationToken("app-token-A1");
    }
};

TEST_F(ServicesTest, ListingWindowsOnePerKindWithEstimatedDates) {
    std::optional<Windows> windows;
    VLNetworkErrorPtr error;
    bool done = false;
    VLFulfillmentWindowManager::sharedInstance()->getFulfillmentWindowWithEstimatedDeliveryDateForListingId(
        "700000001", std::nullopt, std::nullopt, std::nullopt, std::nullopt,
        [&](const std::optional<Windows>& found) {
            windows = found;
            done = true;
        },
        [&](const VLNetworkErrorPtr& e) {
            error = e;
            done = true;
        });
    ASSERT_TRUE(waitFor([&] { return done; }));
    ASSERT_FALSE(error);
    ASSERT_TRUE(windows);
    // Two electronic windows reduce to one; shipping and the unknown kind stay.
    EXPECT_EQ(windows->size(), 3u);
    EXPECT_EQ(kindsOf(*windows).count(3), 1u);
    EXPECT_EQ(kindsOf(*windows).count(99), 1u);
    for (const auto& window : *windows) {
        if (window->deliveryMethod()->methodID() == 2) {
            ASSERT_TRUE(window->deliveryMethod()->date());
            EXPECT_EQ(window->deliveryMethod()->date()->timeIntervalSince1970(), 1797760800);
        } else {
            EXPECT_FALSE(window->deliveryMethod()->date());
        }
    }

    // No windows: code 5, and no estimate is asked for.
    done = false;
    error = nullptr;
    VLFulfillmentWindowManager::sharedInstance()->getFulfillmentWindowWithEstimatedDeliveryDateForListingId(
        "700000002", std::nullopt, std::nullopt, std::nullopt, std::nullopt,
        [&](const std::optional<Windows>&) { done = true; },
        [&](const VLNetworkErrorPtr& e) {
            error = e;
            done = true;
        });
    ASSERT_TRUE(waitFor([&] { return done; }));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->domain(), VLErrorDomain);
    EXPECT_EQ(error->code(), VLFulfillmentWindowErrorNoWindows);

    // A failed estimate is no failure.
    done = false;
    windows.reset();
    VLFulfillmentWindowManager::sharedInstance()->getFulfillmentWindowWithEstimatedDeliveryDateForListingId(
        "700000003", std::nullopt, std::nullopt, std::nullopt, std::nullopt,
        [&](const std::optional<Windows>& found) {
            windows = found;
            done = true;
        },
        [&](const VLNetworkErrorPtr&) { done = true; });
    ASSERT_TRUE(waitFor([&] { return done; }));
    ASSERT_TRUE(windows);
    EXPECT_EQ(windows->size(), 1u);
}

TEST_F(ServicesTest, BlendedRowGetsTheWindowsOfEachOfItsListings) {
    const auto row = VLBlendedListing::initWithDictionary(regional::json(R"({"listingId": 700000001,
        "seats": [{"listingId": "700000001"}, {"listingId": "700000003"}, {"listingId": "700000001"}]})"));
    ASSERT_EQ(row->ticketIds(), (std::vector<std::string>{"700000001", "700000003"}));
    bool done = false;
    bool onMain = false;
    VLFulfillmentWindowManager::sharedInstance()->getFulfillmentWindowWithEstimatedDeliveryDateForListing(
        row, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
        [&](const std::shared_ptr<VLBlendedListing>& listing) {
            EXPECT_EQ(listing, row);
            onMain = ns::DispatchQueue::isMainThread();
            done = true;
        },
        [&](const VLNetworkErrorPtr&) { done = true; });
    ASSERT_TRUE(waitFor([&] { return done; }));
    EXPECT_TRUE(onMain);
    ASSERT_EQ(row->tickets()->size(), 2u);
    EXPECT_EQ((*row->tickets())[0]->fulfillmentWindows()->size(), 3u);
    EXPECT_EQ((*row->tickets())[1]->fulfillmentWindows()->size(), 1u);

    // One member without windows fails the row.
    const auto failing = VLBlendedListing::initWithDictionary(regional::json(R"({"listingId": 700000001,
        "seats": [{"listingId": "700000001"}, {"listingId": "700000002"}]})"));
    VLNetworkErrorPtr error;
    done = false;
    VLFulfillmentWindowManager::sharedInstance()->getFulfillmentWindowWithEstimatedDeliveryDateForListing(
        failing, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
        [&](const std::shared_ptr<VLBlendedListing>&) { done = true; },
        [&](const VLNetworkErrorPtr& e) {
            error = e;
            done = true;
        });
    ASSERT_TRUE(waitFor([&] { return done; }));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code(), VLFulfillmentWindowErrorNoWindows);
}

TEST_F(ServicesTest, FilteringAndDeliveryMethodsOfWindows) {
    const auto window = [](long long type, long long method) {
        return VLFulfillmentWindow::initWithDictionary(regional::json(ns::format(
            R"({"fulfillmentMethod": {"fulfillmentTypeId": %lld}, "deliveryMethod": {"id": %lld},
                "endTime": "2026-12-24T18:00:00", "deliveryMethodDisplayName": "Name %lld"})",
            type, method, method)));
    };
    const Windows transfers = {window(10, 1), window(10, 2), window(10, 3)};
    EXPECT_EQ(
        VLFulfillmentWindowManager::filteredFulfillmentWindowsByUniqueFulfillmentMethodTypeIdFromWindows(transfers)
            .size(),
        2u);
    const Windows mixed = {window(1, 4), window(3, 2), window(4, 2), window(8, 2)};
    EXPECT_EQ(
        VLFulfillmentWindowManager::filteredFulfillmentWindowsByUniqueFulfillmentMethodTypeIdFromWindows(mixed).size(),
        3u);
    EXPECT_EQ(VLFulfillmentWindowManager::getDeliveryMethodIdsFromFulfillmentWindows(mixed),
              (std::vector<std::string>{"4", "2", "2", "2"}));
    const auto methods = VLFulfillmentWindowManager::deliveryMethodsFromFulfillmentWindows(mixed);
    ASSERT_EQ(methods.size(), 4u);
    EXPECT_EQ(methods[0], mixed[0]->deliveryMethod());
    EXPECT_EQ(methods[0]->date(), mixed[0]->endTime());
    EXPECT_EQ(methods[0]->name(), "Name 4");
}

TEST_F(ServicesTest, SingleListingAndLocationSearch) {
    std::shared_ptr<VLTicket> ticket;
    const auto request = VLTicketManager::sharedInstance()->getTicketWithId(
        "700000001", [&](const std::shared_ptr<VLTicket>& t) { ticket = t; }, nullptr);
    EXPECT_EQ(request->parameters(), regional::json(R"({"status": "ALL"})"));
    EXPECT_EQ(request->authorization(), VLRequestAuthorizationUserTokenElseAppToken);
    ASSERT_TRUE(waitFor([&] { return ticket != nullptr; }));
    EXPECT_EQ(ticket->ticketId(), "700000001");

    VLI18nConfigurationManager::sharedInstance()->setConfigurations(
        regional::json(R"({"base": {"default": {"VLUtilities": {"siteId": "1"}}}, "US": {}, "CA": {}})"), std::nullopt);
    std::optional<std::vector<std::shared_ptr<VLLocationModel>>> places;
    const auto search = VLLocationModelManager::sharedInstance()->getLocationsWithName(
        "San", [&](const auto& found) { places = found; }, nullptr);
    ASSERT_TRUE(search);
    const auto parameters = *search->parameters();
    EXPECT_EQ(parameters.keys(), (std::vector<std::string>{"country", "q", "rows", "sort", "vlstore"}));
    EXPECT_TRUE(parameters["country"].stringValue() == "US |CA" || parameters["country"].stringValue() == "CA |US");
    EXPECT_EQ(parameters["vlstore"].stringValue(), "1");
    ASSERT_TRUE(waitFor([&] { return places.has_value(); }));

    VLNetworkErrorPtr error;
    EXPECT_FALSE(VLLocationModelManager::sharedInstance()->getLocationsWithName(
        "", [](const auto&) {}, [&](const VLNetworkErrorPtr& e) { error = e; }));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code(), 0);
    bool finished = false;
    const auto replaced = VLLocationModelManager::sharedInstance()->getLocationsWithParameters(
        regional::json(R"({"vlstore": "99", "point": "52.520,13.405"})"), [&](const auto&) { finished = true; },
        [&](const VLNetworkErrorPtr&) { finished = true; });
    EXPECT_EQ((*replaced->parameters())["vlstore"].stringValue(), "1");
    // Nothing may still be loading when the test ends: its answer would land in the next test (or in a
    // process that is shutting down).
    EXPECT_TRUE(waitFor([&] { return finished; }));
}

TEST_F(ServicesTest, SandboxServesANewerConfigurationThatTakesTheUpdatePath) {
    const auto manager = VLI18nConfigurationManager::sharedInstance();
    EXPECT_EQ(manager->configurationForCountryCode("US")->bfnVersion("1.0"), "v2");

    ns::Value published;
    auto versionRequest =
        VLRequest::requestWithURL(ns::URL::URLWithString("https://app.velbrin.localhost/sandbox/config/i18n"));
    VLNetwork::sharedInstance()->makeRequest(
        versionRequest, [&](const http::ResponseObject& r) { published = r.json() ? *r.json() : ns::Value(); },
        nullptr);
    ASSERT_TRUE(waitFor([&] { return !published.isNull(); }));

    std::optional<ns::Data> file;
    auto fileRequest = VLRequest::requestWithURL(
        ns::URL::URLWithString("https://app.velbrin.localhost" + published["path"].stringValue()));
    fileRequest->setResponseSerializer(VLResponseSerializerTypeData);
    VLNetwork::sharedInstance()->makeRequest(
        fileRequest, [&](const http::ResponseObject& r) { file = r.data() ? *r.data() : ns::Data(); }, nullptr);
    ASSERT_TRUE(waitFor([&] { return file.has_value(); }));

    ASSERT_EQ(manager->setConfigurationsWithData(*file, published["version"].stringValue()), nullptr);
    const auto us = manager->configurationForCountryCode("US");
    EXPECT_EQ(us->bfnVersion("1.0"), "v3");
    EXPECT_TRUE(us->showLastNameInHomeGreeting());
    EXPECT_EQ(us->currencyCode(), "USD");
    EXPECT_EQ(manager->configFileVersion(), "2");
}

} // namespace
