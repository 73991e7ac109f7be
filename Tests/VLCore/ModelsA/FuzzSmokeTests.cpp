// Runs the price and query fuzz target over the fixtures and deterministic mutations of them, so that
// builds without libFuzzer still exercise it.

#include "Fuzz/FuzzSupport.h"
#include "Support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

void feed(const std::string& text) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

TEST(PriceAndQueryFuzzSmokeTest, FixturesAndMutationsDoNotCrash) {
    for (const char* fixture : {"VLCore/discounts.json", "VLCore/sell_price.json", "VLCore/i18n_layers.json"}) {
        const std::string text = vltest::readFixture(fixture);
        feed(text);
        vlfuzz::forEachByteMutation(text, 300, feed);
    }
    for (const char* text : {"", "1,234.5", "-", "\xff\xfe", "{\"rows\": 1e400}",
                             "{\"rows\": 1e300, \"totalTickets\": -1e300}", "[[[]]]", "{\".sort\": []}"}) {
        feed(text);
    }
    SUCCEED();
}

} // namespace
