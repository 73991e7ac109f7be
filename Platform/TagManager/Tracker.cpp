#include "TagManager/Tracker.h"

#include "StandIn/LocalLog.h"

#include "Foundation/Core/Date.h"

#include <algorithm>

namespace tagmanager {

Tracker::Tracker(Config config)
    : config_(std::move(config)),
      log_(std::make_unique<standin::LocalLog>("TagManager",
                                               config_.account + "-" + config_.profile + "-" + config_.environment)) {}

Tracker::~Tracker() {
    flush();
}

void Tracker::track(Dispatch dispatch) {
    dispatch.timestamp = ns::Date::now().timeIntervalSince1970();
    std::lock_guard lock(mutex_);
    ++tracked_;
    recorded_.push_back(dispatch);
    if (recorded_.size() > kRecorded) {
        recorded_.pop_front();
    }
    queue_.push_back(std::move(dispatch));
    if (config_.dispatchQueueLimit >= 0) {
        while (queue_.size() > static_cast<std::size_t>(config_.dispatchQueueLimit)) {
            queue_.pop_front(); // the oldest give way, as the SDK's queue limit says
        }
    }
    const std::size_t threshold =
        config_.batchingEnabled ? static_cast<std::size_t>(std::max(1, config_.dispatchAfter)) : 1;
    if (queue_.size() >= threshold) {
        sendLocked(queue_.size());
    }
}

void Tracker::flush() {
    std::lock_guard lock(mutex_);
    sendLocked(queue_.size());
}

void Tracker::sendLocked(std::size_t count) {
    const double now = ns::Date::now().timeIntervalSince1970();
    const std::size_t batchSize =
        config_.batchingEnabled ? static_cast<std::size_t>(std::max(1, config_.batchSize)) : 1;
    std::vector<ns::Value> lines;
    ns::Value batch = ns::Value::array();
    for (std::size_t i = 0; i < count && !queue_.empty(); ++i) {
        Dispatch d = std::move(queue_.front());
        queue_.pop_front();
        if (config_.dispatchExpirationDays >= 0 && now - d.timestamp > config_.dispatchExpirationDays * 86400) {
            continue;
        }
        batch.append(ns::Value::object({{"type", d.kind == Dispatch::Kind::View ? "view" : "event"},
                                        {"name", d.name},
                                        {"timestamp", d.timestamp},
                                        {"data", d.dataLayer}}));
        ++sent_;
        if (batch.size() >= batchSize) {
            lines.push_back(std::move(batch));
            batch = ns::Value::array();
        }
    }
    if (!batch.empty()) {
        lines.push_back(std::move(batch));
    }
    if (!lines.empty()) {
        log_->append(lines);
    }
}

std::vector<Dispatch> Tracker::recordedDispatches() const {
    std::lock_guard lock(mutex_);
    return {recorded_.begin(), recorded_.end()};
}

std::uint64_t Tracker::trackedCount() const {
    std::lock_guard lock(mutex_);
    return tracked_;
}

std::uint64_t Tracker::sentCount() const {
    std::lock_guard lock(mutex_);
    return sent_;
}

std::string Tracker::logPath() const {
    return log_->path();
}

void Tracker::clearRecorded() {
    std::lock_guard lock(mutex_);
    recorded_.clear();
}

} // namespace tagmanager
