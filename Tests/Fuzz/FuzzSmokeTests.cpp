// Drives the fuzz target linked with this program over every fixture of a folder (the core fixtures unless
// the build names another) and deterministic mutations of them, so that builds without libFuzzer still run
// it. Which target it is comes from the link.

#include "Fuzz/FuzzSupport.h"
#include "Support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

#ifndef VL_FUZZ_FIXTURES
#define VL_FUZZ_FIXTURES "VLCore"
#endif
#ifndef VL_FUZZ_FIXTURE_EXTENSION
#define VL_FUZZ_FIXTURE_EXTENSION ".json"
#endif

namespace {

// The target sets the process up once, as libFuzzer runs it; the test main resets that state before every
// test, so it is set up again each time.
const bool setUpEachTest = vltest::registerSetUp([] { vlfuzz::setUp(); });

void feed(const std::string& text) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

TEST(ModelFuzzSmokeTest, FixturesAndMutationsDoNotCrash) {
    int fixtures = 0;
    for (const auto& entry : std::filesystem::directory_iterator(vltest::fixturePath(VL_FUZZ_FIXTURES))) {
        if (entry.path().extension() != VL_FUZZ_FIXTURE_EXTENSION) {
            continue;
        }
        const std::string text =
            vltest::readFixture(std::string(VL_FUZZ_FIXTURES) + "/" + entry.path().filename().string());
        feed(text);
        vlfuzz::forEachByteMutation(text, 60, feed);
        ++fixtures;
    }
    EXPECT_GT(fixtures, 0);
    for (const char* text : {"", "null", "[]", "{}", "\xff\xfe", "1e400", "{\"events\": [1, null, {}]}",
                             "{\"listing\": [[], {\"seats\": [{}]}]}", "[[[[]]]]"}) {
        feed(text);
    }
}

} // namespace
