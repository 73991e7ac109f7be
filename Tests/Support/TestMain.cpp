#include "TestEnvironment.h"

#include "Foundation/Core/SharedState.h"
#include "Foundation/Dispatch/WorkerPool.h"

#include <chrono>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <map>
#include <memory>
#include <sstream>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace vltest {
namespace {

namespace fs = std::filesystem;

std::string& programRoot() {
    static std::string root;
    return root;
}
std::string& testRoot() {
    static std::string root;
    return root;
}
std::vector<std::function<void()>>& setUps() {
    static std::vector<std::function<void()>> list;
    return list;
}

std::map<std::string, std::string> currentEnvironment() {
    std::map<std::string, std::string> out;
    for (char** entry = environ; entry && *entry; ++entry) {
        const std::string_view text(*entry);
        if (const auto equals = text.find('='); equals != std::string_view::npos) {
            out.emplace(text.substr(0, equals), text.substr(equals + 1));
        }
    }
    return out;
}

// Every test starts from the same shared state and environment in a folder of its own, and leaves nothing
// behind, so the tests of a program pass in any order (CI shuffles them).
class IsolationListener : public testing::EmptyTestEventListener {
public:
    void OnTestProgramStart(const testing::UnitTest&) override { environment_ = currentEnvironment(); }

    void OnTestStart(const testing::TestInfo&) override {
        restoreEnvironment();
        const fs::path root = fs::path(programRoot()) / std::to_string(++count_);
        for (const char* sub : {"data", "share", "cache"}) {
            fs::create_directories(root / sub);
        }
        testRoot() = root.string();
        setenv("VELBRIN_HOME", (root / "data").c_str(), 1);
        setenv("XDG_DATA_HOME", (root / "share").c_str(), 1);
        setenv("XDG_CACHE_HOME", (root / "cache").c_str(), 1);
        // State made outside any test (suite set-up, an earlier program phase) goes too.
        ns::SharedState::resetAll();
        for (auto& fn : setUps()) {
            fn();
        }
    }

    void OnTestEnd(const testing::TestInfo&) override {
        // Work the test left on background queues (a log line still being written) finishes before the
        // environment and folders it reads change under it.
        ns::WorkerPool::shared().waitUntilIdle(std::chrono::seconds(5));
        // Reset first: state that writes on its way out writes into this test's folder, removed next.
        ns::SharedState::resetAll();
        std::error_code ignored;
        fs::remove_all(testRoot(), ignored);
        testRoot() = programRoot();
    }

private:
    // Tests that change variables (LANG, TZ, VELBRIN_HOME ...) must not pass them on.
    void restoreEnvironment() const {
        for (const auto& [name, value] : currentEnvironment()) {
            if (!environment_.contains(name)) {
                unsetenv(name.c_str());
            }
        }
        for (const auto& [name, value] : environment_) {
            if (const char* now = std::getenv(name.c_str()); !now || value != now) {
                setenv(name.c_str(), value.c_str(), 1);
            }
        }
    }

    std::map<std::string, std::string> environment_;
    unsigned long count_ = 0;
};

} // namespace

const std::string& temporaryRoot() {
    return testRoot();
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
    vltest::programRoot() = buffer.data();
    vltest::testRoot() = vltest::programRoot();
    // Code that runs outside a test (static set-up) sees folders inside the program's root, never the
    // user's own.
    setenv("VELBRIN_HOME", (fs::path(buffer.data()) / "data").c_str(), 1);
    setenv("XDG_DATA_HOME", (fs::path(buffer.data()) / "share").c_str(), 1);
    setenv("XDG_CACHE_HOME", (fs::path(buffer.data()) / "cache").c_str(), 1);

    testing::InitGoogleMock(&argc, argv);
    // GoogleTest takes ownership of its listeners.
    testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<vltest::IsolationListener>().release());
    const int result = RUN_ALL_TESTS();
    std::error_code ignored;
    fs::remove_all(vltest::programRoot(), ignored);
    return result;
}
