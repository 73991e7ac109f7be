// The advisory currency as the start-up refreshes it: the offered list taken from the configuration once,
// the chosen code kept across runs, the rates from it fetched again, and the start-up step's switches.

#include "Source/Features/AdvisoryCurrency/AdvisoryCurrency.h"
#include "Source/VLAppDelegate.h"

#include "VLCore/Managers/VLI18nConfiguration.h"
#include "VLCore/Managers/VLI18nConfigurationManager.h"
#include "VLCore/VLCoreLibrary.h"
#include "VLNetwork/VLNetwork.h"

#include "VLUtilities/Core/VLShared.h"

#include "Foundation/Dispatch/RunLoop.h"
#include "Foundation/IO/UserDefaults.h"
#include "Foundation/Net/SandboxRouting.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace {

// Answers each query at once: a rate of 2 to every currency but the failing ones.
class ScriptedRates : public CurrencyExchangeRepository {
public:
    void fetchCurrencyExchange(const CurrencyExchangeQuery& query,
                               std::function<void(const CurrencyExchange&)> completion,
                               std::function<void()> failure) override {
        queries.push_back(query);
        if (failing.count(query.toCurrency)) {
            failure();
        } else {
            completion(CurrencyExchange{query.fromCurrency, query.toCurrency, 2.0F});
        }
    }
    std::vector<CurrencyExchangeQuery> queries;
    std::set<std::string> failing;
};

void configure(bool show, const std::string& currencies) {
    const auto document =
        ns::Value::parseJSON(R"({"base": {"default": {"VLBusinessLogic": {"advisoryCurrency": {"show": )" +
                             std::string(show ? "true" : "false") + R"(, "currencies": )" + currencies + "}}}}}");
    ASSERT_TRUE(document);
    VLI18nConfigurationManager::sharedInstance()->setConfigurations(*document, "1.0");
}

} // namespace

TEST(AdvisoryCurrencyTest, ChoosingACurrencyStoresItAndFetchesTheOtherRates) {
    struct Case {
        std::set<std::string> failing;
        bool outcome;
    };
    for (const auto& c : {Case{{}, true}, Case{{"GBP"}, false}}) {
        auto storage = std::make_shared<CacheAdvisoryCurrencyStorage>();
        storage->saveCurrencies({"EUR", "GBP", "USD"});
        storage->saveCurrencyExchange({"CAD", "CHF", 3});
        auto rates = std::make_shared<ScriptedRates>();
        rates->failing = c.failing;
        DefaultCurrencyUseCase useCase(rates, storage);
        std::vector<bool> outcomes;
        useCase.set("USD", [&](bool ok) { outcomes.push_back(ok); });
        EXPECT_EQ(ns::UserDefaults::standardUserDefaults()->stringForKey("DEFAULT_CURRENCY"), "USD");
        EXPECT_EQ(rates->queries, (std::vector<CurrencyExchangeQuery>{{"USD", "EUR"}, {"USD", "GBP"}}));
        EXPECT_EQ(outcomes, std::vector<bool>{c.outcome}) << "once, after every request ended";
        EXPECT_TRUE(storage->getCurrencyExchange("EUR"));
        EXPECT_EQ(static_cast<bool>(storage->getCurrencyExchange("GBP")), c.failing.empty());
        EXPECT_FALSE(storage->getCurrencyExchange("CHF")) << "the earlier choice's rates are dropped";
        EXPECT_FALSE(storage->getCurrencyExchange("eur"));
    }
    auto storage = std::make_shared<CacheAdvisoryCurrencyStorage>();
    auto rates = std::make_shared<ScriptedRates>();
    bool called = false;
    DefaultCurrencyUseCase(rates, storage).set("", [&](bool) { called = true; });
    EXPECT_TRUE(rates->queries.empty());
    EXPECT_FALSE(called);
    EXPECT_EQ(CacheAdvisoryCurrencyStorage().getDefaultCurrency(), "USD") << "a new run reads the kept choice";
}

TEST(AdvisoryCurrencyTest, OfferedListComesFromTheConfigurationOnce) {
    VLCore::registerLibraryHooks();
    configure(true, R"(["EUR", "GBP", "USD"])");
    auto storage = std::make_shared<CacheAdvisoryCurrencyStorage>();
    std::vector<std::string> got;
    GetCurrenciesUseCase(nullptr, storage).execute([&](const auto& list) { got = list; });
    EXPECT_EQ(got, (std::vector<std::string>{"EUR", "GBP", "USD"}));
    configure(true, R"(["CHF"])");
    GetCurrenciesUseCase(nullptr, storage).execute([&](const auto& list) { got = list; });
    EXPECT_EQ(got, (std::vector<std::string>{"EUR", "GBP", "USD"})) << "the stored list wins within a run";
}

TEST(AdvisoryCurrencyTest, StartUpRefreshesTheRatesOfTheKeptChoiceOnlyWhenSwitchedOn) {
    VLCore::registerLibraryHooks();
    (void)vltest::routeClientsToSandbox();
    ::setenv("VELBRIN_PRODUCTION_DOMAIN", "velbrin.localhost", 1); // the rates live on the application host
    VLNetwork::sharedInstance()->setDomain("velbrin.localhost");
    VLNetwork::sharedInstance()->setApplicationToken("app-token-A1");
    const auto storage = CacheAdvisoryCurrencyStorage::shared();

    configure(false, R"(["EUR", "GBP", "USD"])");
    storage->saveDefaultCurrency("USD");
    VLAppDelegate::initAdvisoryCurrency();
    EXPECT_TRUE(storage->getCurrencies().empty()) << "switched off: nothing read or requested";

    configure(true, R"(["EUR", "GBP", "USD"])");
    storage->resetDefaultCurrency();
    VLAppDelegate::initAdvisoryCurrency();
    EXPECT_TRUE(storage->getCurrencies().empty()) << "no kept choice: nothing to refresh";

    storage->saveDefaultCurrency("USD");
    VLAppDelegate::initAdvisoryCurrency();
    EXPECT_EQ(storage->getCurrencies(), (std::vector<std::string>{"EUR", "GBP", "USD"}));
    ASSERT_TRUE(ns::RunLoop::main().runUntil(
        [&] { return storage->getCurrencyExchange("EUR") && storage->getCurrencyExchange("GBP"); }, 20));
    EXPECT_FLOAT_EQ(storage->getCurrencyExchange("EUR")->amount, 0.8F);
    EXPECT_EQ(storage->getDefaultCurrency(), "USD");
}
