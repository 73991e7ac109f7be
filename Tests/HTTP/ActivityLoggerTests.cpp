#include "Foundation/Net/NetTestSupport.h"

#include "HTTP/ActivityLogger.h"
#include "HTTP/SessionManager.h"

#include <gtest/gtest.h>

#include <regex>

using namespace nettest;

namespace {

class ActivityLoggerTest : public ::testing::Test {
protected:
    void SetUp() override {
        logger_ = std::make_shared<http::ActivityLogger>();
        logger_->setSink([this](http::ActivityLogger::LineKind kind, const std::string& line) {
            if (line.find(marker_) != std::string::npos) {
                lines_.emplace_back(kind, line);
            }
        });
        logger_->startLogging();
        manager_ = std::make_shared<http::SessionManager>(sandboxConfiguration());
        manager_->requestSerializer()->setValue("Bearer secret-token", "Authorization");
    }

    void get(const std::string& path, std::size_t expectedLines) {
        marker_ = path.substr(0, path.find('?'));
        bool done = false;
        manager_->GET(
            "https://app.velbrin.localhost" + path, ns::Value(), [&](auto&, auto&) { done = true; },
            [&](auto&, auto&) { done = true; });
        ASSERT_TRUE(waitFor([&] { return done && lines_.size() >= expectedLines; }));
    }

    std::shared_ptr<http::ActivityLogger> logger_;
    std::shared_ptr<http::SessionManager> manager_;
    std::string marker_ = "\x01";
    std::vector<std::pair<http::ActivityLogger::LineKind, std::string>> lines_;
};

TEST_F(ActivityLoggerTest, WritesStartAndCompletionLines) {
    get("/sandbox/ping", 2);
    ASSERT_EQ(lines_.size(), 2u);
    EXPECT_EQ(lines_[0].first, http::ActivityLogger::LineKind::Request);
    EXPECT_EQ(lines_[0].second, "GET 'https://app.velbrin.localhost/sandbox/ping'");
    EXPECT_EQ(lines_[1].first, http::ActivityLogger::LineKind::Response);
    EXPECT_TRUE(std::regex_match(lines_[1].second,
                                 std::regex(R"(200 'https://app\.velbrin\.localhost/sandbox/ping' \[\d+\.\d{4} s\])")))
        << lines_[1].second;
}

TEST_F(ActivityLoggerTest, FailureLineNamesTheErrorButNoSecretsOrBodies) {
    get("/sandbox/fault/status/404", 2);
    ASSERT_EQ(lines_.size(), 2u);
    EXPECT_EQ(lines_[1].first, http::ActivityLogger::LineKind::Failure);
    const std::string& line = lines_[1].second;
    EXPECT_EQ(line.rfind("[Error] GET 'https://app.velbrin.localhost/sandbox/fault/status/404' (404) [", 0), 0u)
        << line;
    EXPECT_NE(line.find(" s]: Error Domain=" + http::kURLResponseSerializationErrorDomain), std::string::npos) << line;
    EXPECT_NE(line.find(" \nResponse: (null)"), std::string::npos) << line;
    EXPECT_EQ(line.find("secret-token"), std::string::npos);
    EXPECT_EQ(line.find("INVALID_INPUT"), std::string::npos) << "the body stays out of the log";

    lines_.clear();
    logger_->setLevel(http::ActivityLogger::Level::Error);
    get("/sandbox/fault/status/500", 1);
    waitFor([] { return false; }, 0.1);
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_EQ(lines_[0].first, http::ActivityLogger::LineKind::Failure);

    lines_.clear();
    logger_->stopLogging();
    bool done = false;
    manager_->GET("https://app.velbrin.localhost/sandbox/fault/status/500", ns::Value(), nullptr,
                  [&](auto&, auto&) { done = true; });
    ASSERT_TRUE(waitFor([&] { return done; }));
    waitFor([] { return false; }, 0.1);
    EXPECT_TRUE(lines_.empty());
}

TEST_F(ActivityLoggerTest, QueryValuesStayOutOfLinesAndErrorTexts) {
    get("/sandbox/echo?access_token=tok-123&page=2", 2);
    get("/sandbox/fault/status/404?signature=sig-456", 4);
    ASSERT_EQ(lines_.size(), 4u);
    EXPECT_EQ(lines_[0].second, "GET 'https://app.velbrin.localhost/sandbox/echo?access_token=***&page=***'");
    EXPECT_EQ(lines_[3].first, http::ActivityLogger::LineKind::Failure);
    EXPECT_NE(lines_[3].second.find("NSErrorFailingURLStringKey=https://app.velbrin.localhost/sandbox/fault/status/"
                                    "404?signature=***"),
              std::string::npos)
        << lines_[3].second;
    for (const auto& [kind, line] : lines_) {
        for (const char* secret : {"tok-123", "sig-456", "page=2"}) {
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
        }
    }
}

} // namespace
