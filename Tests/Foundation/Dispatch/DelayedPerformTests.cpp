#include "DispatchFixture.h"

#include "Foundation/Core/Object.h"
#include "Foundation/Dispatch/DelayedPerform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class DelayedPerformTest : public DispatchFixture {
protected:
    void SetUp() override {
        DispatchFixture::SetUp();
        clock_ = installManualClock();
    }

    std::shared_ptr<ns::ManualClock> clock_;
    std::vector<std::string> fired_;
};

class Tag : public ns::Object {
public:
    explicit Tag(std::string value) : value_(std::move(value)) {}
    bool isEqual(const ns::Object* other) const override {
        const auto* tag = dynamic_cast<const Tag*>(other);
        return tag && tag->value_ == value_;
    }

private:
    std::string value_;
};

// Each keystroke cancels the pending search and schedules a new one; only the last one runs.
TEST_F(DelayedPerformTest, DebounceRunsOnlyTheLastRequest) {
    auto target = std::make_shared<ns::Object>();
    for (const char* text : {"a", "ab", "abc"}) {
        ns::DelayedPerform::cancelPreviousPerformRequests(target.get());
        ns::DelayedPerform::perform(target, "search", 0.5, [this, text] { fired_.push_back(text); });
        clock_->advance(0.3);
    }
    EXPECT_TRUE(fired_.empty());
    clock_->advance(0.2);
    EXPECT_EQ(fired_, (std::vector<std::string>{"abc"}));
    EXPECT_EQ(ns::DelayedPerform::pendingCount(), 0u);
}

TEST_F(DelayedPerformTest, CancelMatchesTargetNameAndArgument) {
    struct Case {
        std::string cancelName;
        std::shared_ptr<ns::Object> cancelArgument;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"show", nullptr, {"show(x)", "hide"}},
        {"show", std::make_shared<Tag>("x"), {"show", "hide"}},
        {"show", std::make_shared<Tag>("y"), {"show", "show(x)", "hide"}},
        {"hide", nullptr, {"show", "show(x)"}},
    };
    for (const auto& c : cases) {
        fired_.clear();
        auto target = std::make_shared<ns::Object>();
        auto other = std::make_shared<ns::Object>();
        ns::DelayedPerform::perform(target, "show", 1, [this] { fired_.push_back("show"); });
        ns::DelayedPerform::perform(
            target, "show", 1, [this] { fired_.push_back("show(x)"); }, std::make_shared<Tag>("x"));
        ns::DelayedPerform::perform(target, "hide", 1, [this] { fired_.push_back("hide"); });
        ns::DelayedPerform::perform(other, "show", 1, [] {});
        ns::DelayedPerform::cancelPreviousPerformRequests(target.get(), c.cancelName, c.cancelArgument.get());
        EXPECT_EQ(ns::DelayedPerform::pendingCount(other.get()), 1u);
        clock_->advance(1);
        EXPECT_EQ(fired_, c.expected) << c.cancelName;
    }
}

TEST_F(DelayedPerformTest, TargetGoneOrCancellingInItsDestructorRunsNothing) {
    struct Screen {
        ~Screen() { ns::DelayedPerform::cancelPreviousPerformRequests(this); }
    };
    auto gone = std::make_shared<ns::Object>();
    ns::DelayedPerform::perform(gone, "refresh", 0.1, [this] { fired_.push_back("gone"); });
    auto screen = std::make_shared<Screen>();
    ns::DelayedPerform::perform(screen, "dismiss", 0.1, [this] { fired_.push_back("screen"); });
    EXPECT_EQ(ns::DelayedPerform::pendingCount(screen.get()), 1u);
    gone.reset();
    screen.reset();
    EXPECT_EQ(ns::DelayedPerform::pendingCount(), 1u); // the dead target's request stays until due
    clock_->advance(1);
    EXPECT_TRUE(fired_.empty());
    EXPECT_EQ(ns::DelayedPerform::pendingCount(), 0u);
}

} // namespace
