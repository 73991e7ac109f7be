#include "Foundation/Net/NetTestSupport.h"

#include "HTTP/ActivityLogger.h"
#include "HTTP/SessionManager.h"

#include <gtest/gtest.h>

#include <mutex>
#include <regex>
#include <string>
#include <vector>

using namespace nettest;

namespace {

using Line = std::pair<http::ActivityLogger::LineKind, std::string>;

// What the sink saw. The sink runs on the logger's queue while the test reads on the main thread, and a
// queued line may reach it after the fixture is gone, so it owns its state and locks it.
class Recorder {
public:
    void setMarker(std::string marker) {
        std::lock_guard lock(mutex_);
        marker_ = std::move(marker);
    }
    void record(http::ActivityLogger::LineKind kind, const std::string& line) {
        std::lock_guard lock(mutex_);
        if (line.find(marker_) != std::string::npos) {
            lines_.emplace_back(kind, line);
        }
    }
    std::vector<Line> lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    void clear() {
        std::lock_guard lock(mutex_);
        lines_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::string marker_ = "\x01";
    std::vector<Line> lines_;
};

class ActivityLoggerTest : public ::testing::Test {
protected:
    void SetUp() override {
        logger_ = std::make_shared<http::ActivityLogger>();
        logger_->setSink([recorder = recorder_](http::ActivityLogger::LineKind kind, const std::string& line) {
            recorder->record(kind, line);
        });
        logger_->startLogging();
        manager_ = std::make_shared<http::SessionManager>(sandboxConfiguration());
        manager_->requestSerializer()->setValue("Bearer secret-token", "Authorization");
    }

    void TearDown() override {
        logger_->stopLogging();
        logger_->waitUntilWritten();
    }

    // Sends a GET and waits for its completion and for the lines it should write.
    std::vector<Line> get(const std::string& path, std::size_t expectedLines) {
        // Lines carry the query masked, so the marker is the path alone.
        recorder_->setMarker(path.substr(0, path.find('?')));
        bool done = false;
        manager_->GET(
            "https://app.velbrin.localhost" + path, ns::Value(), [&](auto&, auto&) { done = true; },
            [&](auto&, auto&) { done = true; });
        EXPECT_TRUE(waitFor([&] { return done && recorder_->lines().size() >= expectedLines; }));
        logger_->waitUntilWritten();
        return recorder_->lines();
    }

    std::shared_ptr<Recorder> recorder_ = std::make_shared<Recorder>();
    std::shared_ptr<http::ActivityLogger> logger_;
    std::shared_ptr<http::SessionManager> manager_;
};

TEST_F(ActivityLoggerTest, WritesStartAndCompletionLines) {
    const auto lines = get("/sandbox/ping", 2);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].first, http::ActivityLogger::LineKind::Request);
    EXPECT_EQ(lines[0].second, "GET 'https://app.velbrin.localhost/sandbox/ping'");
    EXPECT_EQ(lines[1].first, http::ActivityLogger::LineKind::Response);
    EXPECT_TRUE(std::regex_match(lines[1].second,
                                 std::regex(R"(200 'https://app\.velbrin\.localhost/sandbox/ping' \[\d+\.\d{4} s\])")))
        << lines[1].second;
}

TEST_F(ActivityLoggerTest, FailureLineNamesTheErrorButNoSecretsOrBodies) {
    const auto lines = get("/sandbox/fault/status/404", 2);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].first, http::ActivityLogger::LineKind::Failure);
    const std::string& line = lines[1].second;
    EXPECT_EQ(line.rfind("[Error] GET 'https://app.velbrin.localhost/sandbox/fault/status/404' (404) [", 0), 0u)
        << line;
    EXPECT_NE(line.find(" s]: Error Domain=" + http::kURLResponseSerializationErrorDomain), std::string::npos) << line;
    EXPECT_NE(line.find(" \nResponse: (null)"), std::string::npos) << line;
    EXPECT_EQ(line.find("secret-token"), std::string::npos);
    EXPECT_EQ(line.find("INVALID_INPUT"), std::string::npos) << "the body stays out of the log";

    recorder_->clear();
    logger_->setLevel(http::ActivityLogger::Level::Error);
    const auto failures = get("/sandbox/fault/status/500", 1);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].first, http::ActivityLogger::LineKind::Failure);

    recorder_->clear();
    logger_->stopLogging();
    bool done = false;
    manager_->GET("https://app.velbrin.localhost/sandbox/fault/status/500", ns::Value(), nullptr,
                  [&](auto&, auto&) { done = true; });
    ASSERT_TRUE(waitFor([&] { return done; }));
    logger_->waitUntilWritten();
    EXPECT_TRUE(recorder_->lines().empty());
}

TEST_F(ActivityLoggerTest, QueryValuesStayOutOfLinesAndErrorTexts) {
    get("/sandbox/echo?access_token=tok-123&page=2", 2);
    const auto lines = get("/sandbox/fault/status/404?signature=sig-456", 4);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].second, "GET 'https://app.velbrin.localhost/sandbox/echo?access_token=***&page=***'");
    EXPECT_EQ(lines[3].first, http::ActivityLogger::LineKind::Failure);
    EXPECT_NE(lines[3].second.find("NSErrorFailingURLStringKey=https://app.velbrin.localhost/sandbox/fault/status/"
                                    "404?signature=***"),
              std::string::npos)
        << lines[3].second;
    for (const auto& [kind, line] : lines) {
        for (const char* secret : {"tok-123", "sig-456", "page=2"}) {
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
        }
    }
}

} // namespace
