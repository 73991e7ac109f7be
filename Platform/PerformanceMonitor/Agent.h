#pragma once
// Stand-in of the performance-monitoring agent: once started with an application token it times named
// interactions and takes custom events, breadcrumbs, handled errors and exceptions, writing each as a line
// of its local log (<data>/PerformanceMonitor/agent.log), as the agent would report them. Before it is
// started it accepts nothing. It keeps what it took for tests; the token itself is never kept or written.

#include "Foundation/Core/Error.h"
#include "Foundation/Core/Exception.h"
#include "Foundation/Core/Value.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace standin {
class LocalLog;
}

namespace perfmonitor {

inline constexpr unsigned kFeatureWebViewInstrumentation = 1u << 7;

struct Record {
    std::string kind; // "interactionStart", "interactionStop", "customEvent", "breadcrumb", "error", "exception"
    std::string name;
    ns::Value attributes;
};

class Agent {
public:
    [[nodiscard]] static Agent& shared();
    // Forgets every setting and record (tests).
    void resetForTesting();

    void disableFeatures(unsigned mask);
    void startWithApplicationToken(const std::string& token);
    void enableLogLevels(unsigned mask);

    // The identifier to stop it with; empty when the agent is not started.
    [[nodiscard]] std::string startInteraction(const std::string& name);
    void stopInteraction(const std::string& identifier);
    // Whether the agent took it.
    bool recordCustomEvent(const std::string& eventType, const ns::Value& attributes);
    bool recordBreadcrumb(const std::string& name, const ns::Value& attributes);
    void recordError(const ns::Error& error, const ns::Value& attributes);
    void recordHandledException(const ns::Exception& exception, const ns::Value& attributes);

    // --- Inspection (tests) ---
    [[nodiscard]] bool isStarted() const;
    [[nodiscard]] unsigned disabledFeatures() const;
    [[nodiscard]] unsigned logLevels() const;
    [[nodiscard]] int startCount() const;
    [[nodiscard]] std::vector<Record> records() const;

private:
    Agent();
    bool take(Record record);

    mutable std::mutex mutex_;
    std::unique_ptr<standin::LocalLog> log_;
    bool started_ = false;
    int startCount_ = 0;
    unsigned disabledFeatures_ = 0;
    unsigned logLevels_ = 0;
    std::uint64_t nextInteraction_ = 1;
    std::set<std::string> openInteractions_;
    std::vector<Record> records_;
};

} // namespace perfmonitor
