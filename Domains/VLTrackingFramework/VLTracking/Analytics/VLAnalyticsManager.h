#pragma once
// The fan-out of tagged analytics events: every logged event goes, in registration order, to the executor
// of each registered configuration. Registrations, resets and fan-outs run in call order on one serial
// queue; the caller only submits and returns.

#include "VLTracking/Analytics/VLAnalyticsExecutor.h"

#include "Foundation/Core/Object.h"
#include "Foundation/Dispatch/DispatchQueue.h"

#include <memory>
#include <vector>

class VLAnalyticsManager : public ns::Object {
public:
    VLAnalyticsManager();

    [[nodiscard]] static std::shared_ptr<VLAnalyticsManager> sharedInstance();
    static void resetSharedInstanceForTesting();

    // Nothing happens for a missing configuration; the same one registered twice gets every event twice.
    void registerConfiguration(const std::shared_ptr<VLAnalyticsConfiguration>& config);
    // An event reaches the configurations registered before it was logged.
    void log(const std::shared_ptr<VLAnalyticsEvent>& event);
    // Drops every configuration; later executors get `maxQueueSize`.
    void reset() { reset(VLAnalyticsExecutor::kDefaultMaxQueueSize); }
    void reset(unsigned long maxQueueSize);

    [[nodiscard]] const std::shared_ptr<ns::DispatchQueue>& gcdQueue() const { return gcdQueue_; }
    // Read on gcdQueue only.
    [[nodiscard]] const std::vector<std::shared_ptr<VLAnalyticsExecutor>>& executors() const { return executors_; }
    [[nodiscard]] unsigned long maxQueueSizeForExecutor() const { return maxQueueSizeForExecutor_; }

    [[nodiscard]] std::string className() const override { return "VLAnalyticsManager"; }

private:
    // Runs on gcdQueue with the manager held weakly.
    void submit(std::function<void(VLAnalyticsManager&)> block);

    std::shared_ptr<ns::DispatchQueue> gcdQueue_;
    std::vector<std::shared_ptr<VLAnalyticsExecutor>> executors_;
    unsigned long maxQueueSizeForExecutor_ = VLAnalyticsExecutor::kDefaultMaxQueueSize;
};

// The static entry point of the fan-out: log() returns at once, never fails and never calls back.
class VLAnalytics {
public:
    static void log(const std::shared_ptr<VLAnalyticsEvent>& event);
};
