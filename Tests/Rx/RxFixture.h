#pragma once
// Shared set-up of the stream tests: an empty main run loop, the system clock back after each test, and
// marble strings of what a recorder saw ("1 2 |", "1@0 2@1.5 #7@2").

#include "Foundation/Dispatch/Clock.h"
#include "Foundation/Dispatch/RunLoop.h"
#include "Rx/Observable.h"
#include "Rx/Recorder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

class RxFixture : public ::testing::Test {
protected:
    void SetUp() override { ns::RunLoop::main().removeAllForTesting(); }
    void TearDown() override {
        ns::RunLoop::main().removeAllForTesting();
        ns::Clock::setCurrentForTesting(nullptr);
    }

    static ns::ErrorPtr testError(long code = 1) { return ns::Error::make("RxTest", code); }

    template <class T> static std::string eventText(const rx::Event<T>& event) {
        if (const T* value = event.element()) {
            return ::testing::PrintToString(*value);
        }
        if (event.isError()) {
            return "#" + std::to_string(event.error()->code());
        }
        return "|";
    }
    // Events in order, without times.
    template <class T> static std::string marbles(const rx::Recorder<T>& recorder) {
        std::string text;
        for (const auto& record : recorder.records()) {
            text += (text.empty() ? "" : " ") + eventText(record.event);
        }
        return text;
    }
    // Events with the virtual time (seconds since the recorder was made) of each.
    template <class T> static std::string timedMarbles(const rx::Recorder<T>& recorder) {
        std::ostringstream text;
        bool first = true;
        for (const auto& record : recorder.records()) {
            text << (first ? "" : " ") << eventText(record.event) << "@" << record.time;
            first = false;
        }
        return text.str();
    }
};
