// Drives the text fuzz target linked with this program (network texts, SVG paths) over its fixture (one input a
// line, "\n" written as a backslash and n) and deterministic mutations of each, so that builds without libFuzzer
// run it too.

#include "Fuzz/FuzzSupport.h"
#include "Support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

void feed(const std::string& text) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

std::string unescaped(const std::string& line) {
    std::string out;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += line[i];
        }
    }
    return out;
}

TEST(NetFuzzSmokeTest, FixturesAndMutationsDoNotCrash) {
    std::istringstream lines(vltest::readFixture(VL_NET_FUZZ_FIXTURE));
    int inputs = 0;
    for (std::string line; std::getline(lines, line);) {
        const std::string input = unescaped(line);
        feed(input);
        vlfuzz::forEachByteMutation(input, 60, feed);
        ++inputs;
    }
    EXPECT_GT(inputs, 0);
    for (const char* text : {"", "\x01", "\x02", "\xff\xfe"}) {
        feed(text);
    }
}

} // namespace
