// Lines of the activity log still queued when the process exits reach the utilities logger safely: the
// shared instances they use are never destroyed. This program starts itself again as the child that exits
// with a line in flight; under the sanitizers a use after free stops that child with a failure status.

#include "VLNetwork/VLNetwork.h"

#include "VLUtilities/Core/VLLogger.h"

#include "Foundation/IO/NotificationCenter.h"
#include "Foundation/Net/URLSession.h"
#include "Foundation/Net/URLSessionTask.h"
#include "Support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <unistd.h>

namespace {

constexpr const char* kChildVariable = "VELBRIN_EXIT_CHILD";
constexpr const char* kMarker = "/exit-while-logging";

// Plain atomics: they have no destructor, so they stay usable while exit() runs.
std::atomic<bool> firstLineEntered{false};
std::atomic<bool> released{false};
std::atomic<bool> secondLineLogged{false};

bool waitUntil(const std::atomic<bool>& flag) {
    for (int polls = 0; polls < 2000 && !flag; ++polls) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return flag;
}

// Registered before the shared instances are made, so it runs after exit() has destroyed whatever would be
// destroyed: only then does the worker go on to the next line.
void releaseTheWorkerAfterTeardown() {
    released = true;
    const bool logged = waitUntil(secondLineLogged);
    std::error_code ignored;
    std::filesystem::remove_all(vltest::temporaryRoot(), ignored);
    if (!logged) {
        _exit(3);
    }
}

} // namespace

// Only does something as the child of VLNetworkExit.QueuedActivityLinesAtExitAreWrittenSafely.
TEST(VLNetworkExitChild, ExitsWithALineInFlight) {
    if (!std::getenv(kChildVariable)) {
        GTEST_SKIP() << "runs as the child process of the exit test";
    }
    std::atexit(releaseTheWorkerAfterTeardown);
    VLLogger::sharedInstance()->setWritesToStandardError(false);
    // The first line holds the log's worker until exit() has run; the second waits behind it.
    VLLogger::sharedInstance()->addSink([](unsigned long, const std::string& line) {
        if (line.find(kMarker) == std::string::npos) {
            return;
        }
        if (!firstLineEntered.exchange(true)) {
            waitUntil(released);
        } else {
            secondLineLogged = true;
        }
    });
    (void)VLNetwork::sharedInstance(); // routes the activity log into the utilities logger

    const auto url = ns::URL::URLWithString(std::string("https://app.velbrin.localhost") + kMarker);
    ASSERT_TRUE(url);
    const auto task = ns::URLSession::sharedSession()->dataTaskWithRequest(ns::URLRequest(*url), nullptr);
    for (int line = 0; line < 2; ++line) {
        ns::NotificationCenter::defaultCenter()->postNotificationName(ns::URLSessionTaskDidResumeNotification, task);
    }
    ASSERT_TRUE(waitUntil(firstLineEntered));
    std::exit(0);
}

TEST(VLNetworkExit, QueuedActivityLinesAtExitAreWrittenSafely) {
    const pid_t child = vltest::startThisProgram("VLNetworkExitChild.*", {std::string(kChildVariable) + "=1"});
    ASSERT_GT(child, 0);
    EXPECT_EQ(vltest::waitForProgram(child), 0);
}
