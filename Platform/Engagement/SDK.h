#pragma once
// Stand-in of the engagement-campaign SDK's shared instance: takes named events with an optional payload
// and writes each as a line of its local log (<data>/Engagement/events.log), as the SDK would send it. It
// keeps what it took for tests.

#include "Foundation/Core/Value.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace standin {
class LocalLog;
}

namespace engagement {

struct SentEvent {
    std::string name;
    std::optional<ns::Value> payload;
};

class SDK {
public:
    [[nodiscard]] static SDK& shared();

    void event(const std::string& name, const std::optional<ns::Value>& payload);

    // --- Inspection (tests) ---
    [[nodiscard]] std::vector<SentEvent> sentEvents() const;
    void clearForTesting();

private:
    SDK();

    std::unique_ptr<standin::LocalLog> log_;
    mutable std::mutex mutex_;
    std::vector<SentEvent> events_;
};

} // namespace engagement
