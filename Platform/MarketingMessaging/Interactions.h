#pragma once
// The impressions and clicks a message or card reports to the service, counted for tests.

#include <atomic>

namespace messaging {

class Interactions {
public:
    void logImpression() { ++impressions_; }
    void logClick() { ++clicks_; }
    [[nodiscard]] int impressions() const { return impressions_; }
    [[nodiscard]] int clicks() const { return clicks_; }

private:
    std::atomic<int> impressions_{0};
    std::atomic<int> clicks_{0};
};

} // namespace messaging
