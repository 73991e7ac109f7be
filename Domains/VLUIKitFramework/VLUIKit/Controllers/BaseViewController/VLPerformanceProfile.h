#pragma once
// One measurement of a profiled screen: the overall load time, a network call or a breadcrumb, with the
// attributes reported to the performance-monitoring agent and its line in the on-screen toast.

#include "Foundation/Core/Date.h"
#include "Foundation/Core/Decimal.h"
#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"
#include "UIKit/Core/AttributedString.h"
#include "UIKit/Core/Color.h"

#include <optional>
#include <string>

enum VLPerformanceProfileType : unsigned long {
    VLPerformanceProfileTypeNone = 0,
    VLPerformanceProfileTypeNetwork = 1,
    VLPerformanceProfileTypeLoad = 2,
    VLPerformanceProfileTypeBreadcrumb = 3,
};

inline const std::string kVLMobilePerformanceKey = "kVLMobilePerformanceKey";
inline const std::string kVLMobilePerformanceDuration = "kVLMobilePerformanceDuration";
inline const std::string kVLMobileSessionName = "kVLMobileSessionName";
inline const std::string kVLMobileProfilingType = "kVLMobileProfilingType";
inline const std::string kVLMobileProfilingBuildType = "kVLMobileProfilingBuildType";
inline const std::string kVLMobileProfilingURLBatchCount = "kVLMobileProfilingURLBatchCount";
inline const std::string kVLMobileProfilingGZipEnabled = "kVLMobileProfilingGZipEnabled";
inline const std::string kVLMobileProfilingCacheControl = "kVLMobileProfilingCacheControl";

class VLPerformanceProfile : public ns::Object {
public:
    [[nodiscard]] std::string className() const override { return "VLPerformanceProfile"; }

    // Made empty on first read.
    [[nodiscard]] ns::Value& keysToTrack();
    void setKeysToTrack(ns::Value keys) { keysToTrack_ = std::move(keys); }
    // "<key> - <label> - <ms> ms \n" in the type's colour; an open measurement shows the time since the session
    // started (the banked overall time is never added here).
    [[nodiscard]] ui::AttributedString presentationString() const;
    [[nodiscard]] ui::Color textColor() const;
    [[nodiscard]] std::string nameForType() const;
    // keysToTrack with the key, duration (banked time included), session name and type filled in.
    ns::Value& trackingDictionary();

    std::optional<std::string> trackingInteraction;
    std::optional<std::string> key;
    std::optional<std::string> sessionToken;
    std::optional<ns::Date> start;
    std::optional<ns::Date> end;
    std::optional<ns::Date> sessionStart;
    std::optional<ns::Decimal> overallDuration;
    VLPerformanceProfileType type = VLPerformanceProfileTypeNone;

private:
    // Milliseconds from start to end, or from the session start to the start while open.
    [[nodiscard]] ns::Decimal measuredMilliseconds() const;
    std::optional<ns::Value> keysToTrack_;
};

// The switches of screen profiling.
namespace VLPerformanceProfilingManager {
inline const std::string kVLDebugPerformanceProfilerEnabled = "kVLDebugPerformanceProfilerEnabled";
// The developer switch, else the device configuration's performance tracking.
[[nodiscard]] bool isPerformanceProfilingEnabled();
// The developer switch alone: the toast shows.
[[nodiscard]] bool isPerformanceProfilingVisuallyEnabled();
} // namespace VLPerformanceProfilingManager
