#include "Diagnostics/Assertions.h"
#include "Diagnostics/LogCapture.h"
#include "Diagnostics/Logger.h"

#include "Foundation/Core/Exception.h"

#include <gtest/gtest.h>

namespace {

class CartViewModel {};
namespace checkout {
class ReviewOrderViewModel {};
} // namespace checkout

class RecordingReporter : public diag::ErrorReporter {
public:
    void logHandledError(const ns::ErrorPtr& error, const std::optional<ns::Value>& attributes) override {
        errors.push_back(error);
        lastAttributes = attributes;
    }
    std::vector<ns::ErrorPtr> errors;
    std::optional<ns::Value> lastAttributes;
};

class DiagnosticsTest : public ::testing::Test {
protected:
    void SetUp() override { diag::Logger::setWritesToStandardError(false); }
    void TearDown() override {
        diag::setErrorReporter(nullptr);
        diag::setAssertionsFatal(false);
    }
};

} // namespace

TEST_F(DiagnosticsTest, OneLoggerPerTypeOrName) {
    EXPECT_EQ(diag::Logger::forType<CartViewModel>(), diag::Logger::forType<CartViewModel>());
    EXPECT_NE(diag::Logger::forType<CartViewModel>(), diag::Logger::forType<checkout::ReviewOrderViewModel>());
    EXPECT_EQ(diag::Logger::forType<checkout::ReviewOrderViewModel>()->name(),
              "(anonymous namespace)::checkout::ReviewOrderViewModel");
    EXPECT_EQ(diag::Logger::named("Assertions"), diag::Logger::named("Assertions"));
}

TEST_F(DiagnosticsTest, RecordsCarryArgumentsAndOrigin) {
    diag::LogCapture capture;
    auto logger = diag::Logger::named("NetworkLocationVenuesDataStore");
    logger->local(diag::Severity::Progress, "fetching");
    const auto error = ns::Error::make("VLNetworkErrorDomain", 500);
    logger->log(false, diag::Severity::Failure, "failed", error, "Source/Venues/Store", "fetch(_:)", 88);
    const auto records = capture.records("NetworkLocationVenuesDataStore");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].severity, diag::Severity::Progress);
    EXPECT_FALSE(records[0].external);
    EXPECT_TRUE(records[0].file.ends_with("DiagnosticsTests.cpp"));
    EXPECT_GT(records[0].line, 0u);
    EXPECT_EQ(records[1].function, "fetch(_:)");
    EXPECT_EQ(records[1].error, error);
    EXPECT_EQ(records[1].text(), "[NetworkLocationVenuesDataStore] failure: failed (Source/Venues/Store:88 fetch(_:)) "
                                 "error: " +
                                     error->description());
}

TEST_F(DiagnosticsTest, ExternalErrorsReachTheErrorReporter) {
    auto reporter = std::make_shared<RecordingReporter>();
    diag::setErrorReporter(reporter);
    auto logger = diag::Logger::forType<CartViewModel>();
    const auto error = ns::Error::make("CartErrorDomain", 1);
    logger->external(diag::Severity::Failure, "Cart API encountered an error", error);
    logger->local(diag::Severity::Failure, "local only", error);
    logger->external(diag::Severity::Notice, "no error attached");
    ASSERT_EQ(reporter->errors.size(), 1u);
    EXPECT_EQ(reporter->errors[0], error);
    EXPECT_EQ((*reporter->lastAttributes)["message"], ns::Value("Cart API encountered an error"));
    EXPECT_EQ((*reporter->lastAttributes)["severity"], ns::Value(2));
}

TEST_F(DiagnosticsTest, AssertionFailuresLogAndContinueUnlessFatal) {
    diag::LogCapture capture;
    diag::logAssertionFailure("view not set up", "Cart/CartViewController.cpp", 40);
    bool evaluated = false;
    diag::logAssert([] { return true; },
                    [&] {
                        evaluated = true;
                        return std::string("never");
                    });
    EXPECT_FALSE(evaluated);
    const auto records = capture.records("Assertions");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].message, "Assertion failure Cart/CartViewController.cpp:40 - view not set up");
    EXPECT_EQ(records[0].severity, diag::Severity::Fault);
    EXPECT_TRUE(records[0].external);

    diag::setAssertionsFatal(true);
    EXPECT_THROW(diag::logAssertionFailure("fatal now"), ns::AssertionFailure);
}
