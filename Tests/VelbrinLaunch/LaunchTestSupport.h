#pragma once
// Shared set-up of the launch tests: a fresh launch router with a page opener that records what it was
// asked to open, captured log lines and the impressions sent to the tag manager.

#include "Source/Controllers/VLHandleLaunchURL.h"

#include "VLCore/VLCoreLibrary.h"
#include "VLTracking/Tealium/TealiumHelper.h"

#include "VLUtilities/Core/VLLogger.h"

#include "Foundation/Core/CurrentLocale.h"
#include "Foundation/Dispatch/RunLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace launchtest {

inline std::vector<tagmanager::Dispatch> dispatches() {
    return TealiumHelper::shared()->tracker().recordedDispatches();
}

// The impressions sent under a key, as their data layers.
inline std::vector<ns::Value> impressions(const std::string& name) {
    std::vector<ns::Value> found;
    for (const auto& dispatch : dispatches()) {
        if (dispatch.name == name) {
            found.push_back(dispatch.dataLayer);
        }
    }
    return found;
}

class LaunchTest : public ::testing::Test {
protected:
    void SetUp() override {
        ns::setCurrentLocaleIdentifierForTesting("en_US");
        VLCore::registerLibraryHooks();
        TealiumHelper::shared()->tracker().clearRecorded();
        VLHandleLaunchURL::setPageOpener([this](VLHandleLaunchURL& router, long type) {
            openedTypes.push_back(type == 0 ? router.launchURLType() : type);
        });
        sink_ = VLLogger::sharedInstance()->addSink([this](unsigned long level, const std::string& line) {
            logLines.push_back({level, line});
        });
    }
    void TearDown() override {
        VLLogger::sharedInstance()->removeSink(sink_);
        ns::RunLoop::main().runPending();
        TealiumHelper::shared()->tracker().clearRecorded();
        ns::setCurrentLocaleIdentifierForTesting(std::nullopt);
    }

    static std::shared_ptr<VLHandleLaunchURL> router() { return VLHandleLaunchURL::currentVLHandleLaunchURL(); }

    // Parses link text as a URL (text that is no URL reaches the router as no URL).
    static std::shared_ptr<VLHandleLaunchURL> parseLink(const std::string& text) {
        auto shared = router();
        shared->initWithParseLaunchURL(ns::URL::URLWithString(text));
        return shared;
    }

    [[nodiscard]] bool logged(const std::string& part) const {
        return std::any_of(logLines.begin(), logLines.end(),
                           [&](const auto& entry) { return entry.second.find(part) != std::string::npos; });
    }

    std::vector<long> openedTypes;
    std::vector<std::pair<unsigned long, std::string>> logLines;

private:
    std::uint64_t sink_ = 0;
};

} // namespace launchtest
