#pragma once
// Shared set-up of the search services' tests: every sandbox host reaches the in-process sandbox (test
// authority trusted), en_US in New York with English as the preferred language, the sandbox's Hawk
// credentials, and a record of each request as the services hand it to the network object, so that a test
// reads the query items that went out while the request still runs over real HTTP.

#include "VLNetwork/NetworkTestSupport.h"
#include "VLSearch/VLSearchLibrary.h"

#include "VLNetwork/VLNetwork.h"
#include "VLNetwork/VLRequest.h"

#include "VLUtilities/Core/VLLogger.h"
#include "VLUtilities/Core/VLLogging.h"
#include "VLUtilities/Core/VLURLAdditions.h"

#include "Foundation/Core/CurrentLocale.h"
#include "Foundation/Dispatch/RunLoop.h"
#include "Foundation/Locale/Locale.h"
#include "Sandbox/SandboxAuthRoutes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace searchtest {

using Items = std::map<std::string, std::string>;

using vlnettest::waitFor;

// Waits for `calls` to reach one, then lets the run loop turn a little longer so that a second call would
// show.
inline void settle(const int& calls) {
    EXPECT_TRUE(waitFor([&] { return calls > 0; }));
    waitFor([] { return false; }, 0.4);
}

// What one service call gave: its value or its error, and how many times it answered.
template <class T> struct Outcome {
    int calls = 0;
    T value{};
    VLNetworkErrorPtr error;
};

// Runs `call` with blocks that record the outcome and waits for its one answer.
template <class T, class Call> std::shared_ptr<Outcome<T>> await(Call call) {
    auto outcome = std::make_shared<Outcome<T>>();
    call(
        [outcome](const T& value) {
            outcome->value = value;
            ++outcome->calls;
        },
        [outcome](const VLNetworkErrorPtr& error) {
            outcome->error = error;
            ++outcome->calls;
        });
    settle(outcome->calls);
    EXPECT_EQ(outcome->calls, 1);
    return outcome;
}

using vlnettest::itemsOf;

// Host and path as sent (the URL text before its query; URL::path() drops a trailing slash).
inline std::string target(const VLRequest& request) {
    const std::string& text = request.url().absoluteString();
    return text.substr(0, text.find('?'));
}

// The logger's lines while it lives (installed as the logger's delegate).
class LogRecorder : public VLLogging {
public:
    struct Line {
        unsigned long level;
        std::string message;
    };
    static std::shared_ptr<LogRecorder> install() {
        auto recorder = std::make_shared<LogRecorder>();
        VLLogger::sharedInstance()->setDelegate(recorder);
        return recorder;
    }
    void log(unsigned long level, std::uint32_t, const char*, const char*, const std::string& message) override {
        std::lock_guard lock(mutex_);
        lines_.push_back({level, message});
    }
    [[nodiscard]] std::vector<Line> lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    // The messages of one level.
    [[nodiscard]] std::vector<std::string> messages(unsigned long level) const {
        std::vector<std::string> out;
        for (const auto& line : lines()) {
            if (line.level == level) {
                out.push_back(line.message);
            }
        }
        return out;
    }

private:
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
};

class SearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        VLSearch::registerLibraryHooks();
        ns::setCurrentLocaleIdentifierForTesting("en_US");
        ns::setCurrentTimeZoneNameForTesting("America/New_York");
        ns::Locale::setPreferredLanguagesForTesting(std::vector<std::string>{"en-US"});
        vlnettest::configureSandboxRoutes();
        // The event page's content host is the production web host; in the sandbox that is the stub's
        // domain (the test main restores the environment after each test).
        setenv("VELBRIN_PRODUCTION_DOMAIN", "velbrin.localhost", 1);
        VLRequest::setHawkId(sandbox::hawkId());
        VLRequest::setHawkKey(sandbox::hawkKey());
        auto network = VLNetwork::sharedInstance();
        network->setDomain("velbrin.localhost");
        network->setApplicationToken("app-token-A1");
        // Runs for every request on its way out (on a worker thread); never holds one back.
        network->setBarrierPredicate([sent = sent_](const VLRequestPtr& request) {
            std::lock_guard lock(sent->mutex);
            sent->requests.push_back(request);
            return false;
        });
    }
    void TearDown() override {
        VLNetwork::sharedInstance()->setBarrierPredicate(nullptr);
        ns::Locale::setPreferredLanguagesForTesting(std::nullopt);
    }

    [[nodiscard]] std::vector<VLRequestPtr> sent() const {
        std::lock_guard lock(sent_->mutex);
        return sent_->requests;
    }
    [[nodiscard]] VLRequestPtr lastSent() const {
        const auto all = sent();
        return all.empty() ? nullptr : all.back();
    }
    void forgetSent() {
        std::lock_guard lock(sent_->mutex);
        sent_->requests.clear();
    }

private:
    struct Sent {
        std::mutex mutex;
        std::vector<VLRequestPtr> requests;
    };
    std::shared_ptr<Sent> sent_ = std::make_shared<Sent>();
};

} // namespace searchtest
