#include "TestEnvironment.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace vltest {
namespace {
std::string& rootStorage() {
    static std::string root;
    return root;
}
std::vector<std::function<void()>>& setUps() {
    static std::vector<std::function<void()>> list;
    return list;
}
} // namespace

const std::string& temporaryRoot() { return rootStorage(); }

std::string sourceRoot() {
    const char* root = std::getenv("VELBRIN_SOURCE_ROOT");
    return root ? root : ".";
}

std::string fixturePath(const std::string& relative) { return sourceRoot() + "/Tests/Fixtures/" + relative; }

std::string readFixture(const std::string& relative) {
    std::ifstream in(fixturePath(relative), std::ios::binary);
    if (!in) {
        ADD_FAILURE() << "missing fixture " << relative;
        return {};
    }
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

bool registerSetUp(std::function<void()> fn) {
    setUps().push_back(std::move(fn));
    return true;
}

} // namespace vltest

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "velbrin-test-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data())) {
        return 2;
    }
    vltest::rootStorage() = buffer.data();
    const fs::path root = vltest::rootStorage();
    fs::create_directories(root / "data");
    fs::create_directories(root / "cache");
    setenv("VELBRIN_HOME", (root / "data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (root / "cache").c_str(), 1);

    testing::InitGoogleMock(&argc, argv);
    for (auto& fn : vltest::setUps()) {
        fn();
    }
    const int result = RUN_ALL_TESTS();
    std::error_code ignored;
    fs::remove_all(root, ignored);
    return result;
}
