// Runs the price and query fuzz target over the fixtures and deterministic mutations of them, so that
// builds without libFuzzer still exercise it.

#include "Support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

void feed(const std::string& text) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

TEST(PriceAndQueryFuzzSmokeTest, FixturesAndMutationsDoNotCrash) {
    std::mt19937 random(20261217);
    const char* alphabet = "{}[]\":,0123456789.-eE+ abcnulltrue\\\n";
    for (const char* fixture : {"VLCore/discounts.json", "VLCore/sell_price.json", "VLCore/i18n_layers.json"}) {
        const std::string text = vltest::readFixture(fixture);
        feed(text);
        for (int round = 0; round < 300; ++round) {
            std::string mutated = text;
            const int edits = 1 + static_cast<int>(random() % 8);
            for (int e = 0; e < edits && !mutated.empty(); ++e) {
                const std::size_t at = random() % mutated.size();
                switch (random() % 3) {
                case 0:
                    mutated[at] = alphabet[random() % 36];
                    break;
                case 1:
                    mutated.erase(at, 1 + random() % 6);
                    break;
                default:
                    mutated.insert(at, 1, alphabet[random() % 36]);
                    break;
                }
            }
            feed(mutated);
        }
    }
    for (const char* text : {"", "1,234.5", "-", "\xff\xfe", "{\"rows\": 1e400}",
                             "{\"rows\": 1e300, \"totalTickets\": -1e300}", "[[[]]]", "{\".sort\": []}"}) {
        feed(text);
    }
    SUCCEED();
}

} // namespace
