#pragma once
// Stand-in of the tag-manager SDK: a tracker made from a configuration takes view and event dispatches,
// queues them and, as the real SDK sends its batches, writes each batch as one line of its local log
// (<data>/TagManager/<account>-<profile>-<environment>.log). It keeps the most recent dispatches for tests.

#include "Foundation/Core/Value.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace standin {
class LocalLog;
}

namespace tagmanager {

enum class LogLevel { Silent, Error, Warning, Info, Debug };
enum class Dispatcher { Collect, RemoteCommands };

struct Config {
    Config(std::string account, std::string profile, std::string environment, std::string dataSourceKey)
        : account(std::move(account)), profile(std::move(profile)), environment(std::move(environment)),
          dataSourceKey(std::move(dataSourceKey)) {}

    std::string account;
    std::string profile;
    std::string environment;
    std::string dataSourceKey;
    LogLevel logLevel = LogLevel::Error;
    bool batchingEnabled = false;
    int batchSize = 1;
    int dispatchAfter = 1;
    int dispatchQueueLimit = -1;        // no limit
    double dispatchExpirationDays = -1; // never expire
    std::vector<Dispatcher> dispatchers;
};

struct Dispatch {
    enum class Kind { View, Event };
    Kind kind = Kind::Event;
    std::string name;
    ns::Value dataLayer = ns::Value::object();
    double timestamp = 0; // seconds since 1970, stamped by track()

    [[nodiscard]] static Dispatch view(std::string name, ns::Value dataLayer) {
        return {Kind::View, std::move(name), std::move(dataLayer)};
    }
    [[nodiscard]] static Dispatch event(std::string name, ns::Value dataLayer) {
        return {Kind::Event, std::move(name), std::move(dataLayer)};
    }
};

class Tracker {
public:
    explicit Tracker(Config config);
    ~Tracker();
    Tracker(const Tracker&) = delete;
    Tracker& operator=(const Tracker&) = delete;

    [[nodiscard]] const Config& config() const { return config_; }

    // Accepts the dispatch and returns at once; sending happens once enough are queued.
    void track(Dispatch dispatch);
    // Sends whatever is queued.
    void flush();

    // --- Inspection (tests) ---
    // The most recent dispatches, oldest first (at most kRecorded).
    [[nodiscard]] std::vector<Dispatch> recordedDispatches() const;
    [[nodiscard]] std::uint64_t trackedCount() const;
    [[nodiscard]] std::uint64_t sentCount() const;
    [[nodiscard]] std::string logPath() const;
    void clearRecorded();
    static constexpr std::size_t kRecorded = 256;

private:
    void sendLocked(std::size_t count);

    Config config_;
    std::unique_ptr<standin::LocalLog> log_;
    mutable std::mutex mutex_;
    std::deque<Dispatch> queue_;
    std::deque<Dispatch> recorded_;
    std::uint64_t tracked_ = 0;
    std::uint64_t sent_ = 0;
};

} // namespace tagmanager
