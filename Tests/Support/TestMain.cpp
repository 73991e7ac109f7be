#include "TestEnvironment.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <vector>

extern char** environ;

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

const std::string& temporaryRoot() {
    return rootStorage();
}

std::string sourceRoot() {
    const char* root = std::getenv("VELBRIN_SOURCE_ROOT");
    return root ? root : ".";
}

std::string fixturePath(const std::string& relative) {
    return sourceRoot() + "/Tests/Fixtures/" + relative;
}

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

pid_t startThisProgram(const std::string& filter, const std::vector<std::string>& variables) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view text(*entry);
        const bool replaced = std::any_of(variables.begin(), variables.end(), [&](const std::string& variable) {
            const auto name = variable.substr(0, variable.find('=') + 1);
            return text.starts_with(name);
        });
        if (!replaced) {
            entries.emplace_back(text);
        }
    }
    entries.insert(entries.end(), variables.begin(), variables.end());
    std::vector<char*> envp;
    for (auto& entry : entries) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);
    std::string program = "/proc/self/exe";
    std::string selection = "--gtest_filter=" + filter;
    char* argv[] = {program.data(), selection.data(), nullptr};
    pid_t child = 0;
    return posix_spawn(&child, program.c_str(), nullptr, nullptr, argv, envp.data()) == 0 ? child : -1;
}

int waitForProgram(pid_t child) {
    int status = 0;
    if (child <= 0 || waitpid(child, &status, 0) != child) {
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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
