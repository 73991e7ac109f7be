// Building the regional configuration of a country with a state from the full bundled document, and the
// cached look-up of the device's configuration that nearly every screen makes.

#include "VLCore/Managers/VLI18nConfigurationManager.h"

#include "VLUtilities/Core/VLLocale.h"

#include "Foundation/Core/CurrentLocale.h"
#include "Foundation/IO/Data.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

const ns::Value& document() {
    static const ns::Value value = [] {
        const auto data =
            ns::Data::contentsOfFile(std::string(VL_SOURCE_ROOT) + "/Resources/JSON/VLI18nConfiguration.json");
        auto parsed = data ? ns::Value::parseJSON(data->toString()) : std::nullopt;
        if (!parsed) {
            std::abort();
        }
        return *parsed;
    }();
    return value;
}

// One record from the base, country and state regions (every section read, every key layered).
void BM_BuildCountryWithState(benchmark::State& state) {
    const ns::Value& doc = document();
    const ns::Value base = doc["base"]["default"];
    const ns::Value country = doc["US"]["default"];
    const ns::Value newYork = doc["US"]["NY"];
    for (auto _ : state) {
        benchmark::DoNotOptimize(VLI18nConfiguration::initWithDictionary(country, base, newYork));
    }
}
BENCHMARK(BM_BuildCountryWithState);

// What the first request after a new document costs: the manager's cache emptied, then the look-up builds.
void BM_ManagerFirstLookupAfterNewDocument(benchmark::State& state) {
    const auto manager = std::make_shared<VLI18nConfigurationManager>();
    for (auto _ : state) {
        manager->setConfigurations(document(), std::nullopt);
        benchmark::DoNotOptimize(manager->configurationForCountryCode("US", "NY"));
    }
}
BENCHMARK(BM_ManagerFirstLookupAfterNewDocument);

// The cached device configuration: the locale's country read, the cache key found, the record shared.
void BM_CachedDeviceConfiguration(benchmark::State& state) {
    ns::setCurrentLocaleIdentifierForTesting("en_US");
    const auto manager = std::make_shared<VLI18nConfigurationManager>();
    manager->setConfigurations(document(), std::nullopt);
    benchmark::DoNotOptimize(manager->deviceConfiguration());
    for (auto _ : state) {
        benchmark::DoNotOptimize(manager->deviceConfiguration());
    }
}
BENCHMARK(BM_CachedDeviceConfiguration);

// The same look-up with the device region overridden (no locale parsing).
void BM_CachedConfigurationForCountryAndState(benchmark::State& state) {
    const auto manager = std::make_shared<VLI18nConfigurationManager>();
    manager->setConfigurations(document(), std::nullopt);
    const std::optional<std::string> country = "US";
    const std::optional<std::string> newYork = "NY";
    benchmark::DoNotOptimize(manager->configurationForCountryCode(country, newYork));
    for (auto _ : state) {
        benchmark::DoNotOptimize(manager->configurationForCountryCode(country, newYork));
    }
}
BENCHMARK(BM_CachedConfigurationForCountryAndState);

} // namespace
