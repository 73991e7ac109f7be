#include "VLUtilities/Core/VLLogger.h"

#include "UtilitiesTestSupport.h"

#include "Foundation/IO/Data.h"
#include "Foundation/IO/UserDefaults.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>
#include <vector>

namespace {

class VLLoggerTest : public vlutiltest::PinnedTest {
protected:
    void SetUp() override {
        PinnedTest::SetUp();
        logger_ = VLLogger::sharedInstance();
        logger_->setWritesToStandardError(false);
        sink_ = logger_->addSink([this](unsigned long level, const std::string& line) {
            std::lock_guard lock(mutex_);
            lines_.push_back(line);
        });
        for (unsigned long bit = VLLogDebug; bit <= VLLogTracking; bit <<= 1) {
            ns::UserDefaults::standardUserDefaults()->removeObjectForKey(VLLogger::offKeyForLevel(bit));
        }
        ns::UserDefaults::standardUserDefaults()->setBool(true, VLLoggerFileOffKey);
    }
    void TearDown() override {
        logger_->removeSink(sink_);
        ns::UserDefaults::standardUserDefaults()->removeObjectForKey(VLLoggerFileOffKey);
        PinnedTest::TearDown();
    }
    std::vector<std::string> lines() {
        std::lock_guard lock(mutex_);
        return lines_;
    }

    std::shared_ptr<VLLogger> logger_;
    std::uint64_t sink_ = 0;
    std::mutex mutex_;
    std::vector<std::string> lines_;
};

class RecordingDelegate : public VLLogging {
public:
    void log(unsigned long level, std::uint32_t line, const char* file, const char* function,
             const std::string& message) override {
        calls.push_back(std::to_string(level) + "|" + std::to_string(line) + "|" + file + "|" + function + "|" +
                        message);
    }
    std::vector<std::string> calls;
};

} // namespace

TEST_F(VLLoggerTest, WritesEachLevelInItsLineForm) {
    struct Case {
        unsigned long level;
        const char* expected;
    } cases[] = {
        {VLLogDebug, "[[DEBUG]] Seats.cpp:12:load value 7 of <null>"},
        {VLLogInfo, "[[INFO]] value 7 of <null>"},
        {VLLogNetwork, "\n------[[NETWORK START]]------\n value 7 of <null> \n------[[NETWORK END]]------\n"},
        {VLLogWarning, "[[WARNING]] Seats.cpp:12:load value 7 of <null>"},
        {VLLogError, "[[ERROR]] Seats.cpp:12:load value 7 of <null>"},
        {VLLogTracking, "[[TRACKING]] value 7 of <null>"},
        {VLLogInfo | VLLogError, "value 7 of <null>"},
    };
    for (const auto& c : cases) {
        logger_->log(c.level, 12, "/src/Domains/Seats.cpp", "load", "value %d of %@", 7, ns::Value());
    }
    const auto written = lines();
    ASSERT_EQ(written.size(), std::size(cases));
    for (std::size_t i = 0; i < written.size(); ++i) {
        EXPECT_EQ(written[i], cases[i].expected);
    }
}

TEST_F(VLLoggerTest, EachLevelIsSwitchedOffByItsOwnKey) {
    auto defaults = ns::UserDefaults::standardUserDefaults();
    defaults->setBool(true, VLLoggerWarningOffKey);
    logger_->log(VLLogWarning, 1, "a.cpp", "f", "dropped");
    logger_->log(VLLogError, 1, "a.cpp", "f", "kept");
    defaults->setBool(false, VLLoggerWarningOffKey);
    logger_->log(VLLogWarning, 1, "a.cpp", "f", "back");
    EXPECT_EQ(lines(), (std::vector<std::string>{"[[ERROR]] a.cpp:1:f kept", "[[WARNING]] a.cpp:1:f back"}));
    EXPECT_EQ(VLLogger::offKeyForLevel(VLLogTracking), "trackLogOff");
    EXPECT_EQ(VLLogger::offKeyForLevel(3), "");
}

TEST_F(VLLoggerTest, MessagesAreLiteralAndMacrosCaptureTheCaller) {
    logger_->logMessage(VLLogInfo, 1, "a.cpp", "f", "100% sure %@");
    VL_LOG_ERROR("failed %@", std::string("fetch"));
    const auto written = lines();
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[0], "[[INFO]] 100% sure %@");
    EXPECT_TRUE(written[1].starts_with("[[ERROR]] VLLoggerTests.cpp:")) << written[1];
    EXPECT_TRUE(written[1].ends_with(":TestBody failed fetch")) << written[1];
}

TEST_F(VLLoggerTest, DelegateReceivesEveryEnabledLine) {
    auto delegate = std::make_shared<RecordingDelegate>();
    logger_->setDelegate(delegate);
    logger_->log(VLLogWarning, 9, "/x/File.cpp", "run", "n=%ld", 3L);
    ns::UserDefaults::standardUserDefaults()->setBool(true, VLLoggerDebugOffKey);
    logger_->log(VLLogDebug, 9, "/x/File.cpp", "run", "off");
    ns::UserDefaults::standardUserDefaults()->removeObjectForKey(VLLoggerDebugOffKey);
    EXPECT_EQ(delegate->calls, std::vector<std::string>{"8|9|/x/File.cpp|run|n=3"});
    logger_->setDelegate(nullptr);
}

TEST_F(VLLoggerTest, WritesRollingFilesUnlessSwitchedOff) {
    ns::UserDefaults::standardUserDefaults()->setBool(false, VLLoggerFileOffKey);
    logger_->log(VLLogInfo, 1, "a.cpp", "f", "to the file");
    const auto files = logger_->logFilePaths();
    ASSERT_EQ(files.size(), 1u);
    const auto name = std::filesystem::path(files[0]).filename().string();
    // The log reader takes the title between the first space and the next ".".
    EXPECT_TRUE(name.starts_with("Velbrin ")) << name;
    EXPECT_EQ(name.find('.'), name.size() - 4) << name;
    EXPECT_EQ(ns::Data::contentsOfFile(files[0])->toString(), "[[INFO]] to the file\n");
    // Lines may name accounts and orders: only this user reads them.
    EXPECT_EQ(std::filesystem::status(files[0]).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(std::filesystem::status(VLLogger::logsDirectory()).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
}

TEST_F(VLLoggerTest, ConcurrentCallersLoseNoLine) {
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([this, t] {
            for (int i = 0; i < 50; ++i) {
                logger_->log(VLLogInfo, 1, "a.cpp", "f", "%d-%d", t, i);
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(lines().size(), 200u);
}
