#include "HTTP/ReachabilityManager.h"

#include "Foundation/Core/SharedState.h"
#include "Foundation/Dispatch/DispatchQueue.h"
#include "Foundation/Dispatch/DispatchWorkItem.h"
#include "Foundation/IO/NotificationCenter.h"

namespace http {

namespace {

struct Shared {
    std::mutex mutex;
    std::shared_ptr<ReachabilityManager> manager;
    std::shared_ptr<ReachabilitySource> source;
};

Shared& shared() {
    static Shared value;
    return value;
}

// The shared manager and the source a test gave it.
void resetShared() {
    ReachabilityManager::resetSharedInstanceForTesting();
    ReachabilityManager::setSharedSourceForTesting(nullptr);
}

} // namespace

std::shared_ptr<ReachabilityManager> ReachabilityManager::sharedManager() {
    ns::enlistSharedState<&resetShared>("http::ReachabilityManager");
    std::lock_guard lock(shared().mutex);
    if (!shared().manager) {
        auto source = shared().source ? shared().source : std::make_shared<KernelReachabilitySource>();
        shared().manager = std::make_shared<ReachabilityManager>(source);
    }
    return shared().manager;
}

void ReachabilityManager::resetSharedInstanceForTesting() {
    std::shared_ptr<ReachabilityManager> old;
    {
        std::lock_guard lock(shared().mutex);
        old = std::move(shared().manager);
    }
    if (old) {
        old->stopMonitoring();
    }
}

void ReachabilityManager::setSharedSourceForTesting(std::shared_ptr<ReachabilitySource> source) {
    ns::enlistSharedState<&resetShared>("http::ReachabilityManager");
    std::lock_guard lock(shared().mutex);
    shared().source = std::move(source);
}

ReachabilityManager::ReachabilityManager(std::shared_ptr<ReachabilitySource> source, double pollInterval)
    : source_(std::move(source)), pollInterval_(pollInterval) {}

ReachabilityManager::~ReachabilityManager() {
    if (nextPoll_) {
        nextPoll_->cancel();
    }
}

void ReachabilityManager::startMonitoring() {
    {
        std::lock_guard lock(mutex_);
        if (monitoring_) {
            return;
        }
        monitoring_ = true;
        ++generation_;
    }
    refresh();
    schedule();
}

void ReachabilityManager::stopMonitoring() {
    std::lock_guard lock(mutex_);
    monitoring_ = false;
    ++generation_;
    if (nextPoll_) {
        nextPoll_->cancel();
        nextPoll_ = nullptr;
    }
}

bool ReachabilityManager::isMonitoring() const {
    std::lock_guard lock(mutex_);
    return monitoring_;
}

void ReachabilityManager::schedule() {
    std::weak_ptr<ReachabilityManager> weak = selfAs<ReachabilityManager>();
    std::lock_guard lock(mutex_);
    if (!monitoring_) {
        return;
    }
    const std::uint64_t generation = generation_;
    nextPoll_ = ns::DispatchQueue::global(ns::QualityOfService::Utility)->after(pollInterval_, [weak, generation] {
        if (auto self = weak.lock()) {
            {
                std::lock_guard lock(self->mutex_);
                if (!self->monitoring_ || self->generation_ != generation) {
                    return;
                }
            }
            self->refresh();
            self->schedule();
        }
    });
}

void ReachabilityManager::refresh() {
    {
        std::lock_guard lock(mutex_);
        if (!monitoring_) {
            return;
        }
    }
    const ReachabilityStatus status = source_->currentStatus();
    StatusBlock block;
    {
        std::lock_guard lock(mutex_);
        if (status == status_) {
            return;
        }
        status_ = status;
        block = block_;
    }
    auto self = selfAs<ReachabilityManager>();
    ns::DispatchQueue::main()->async([self, block, status] {
        if (block) {
            block(status);
        }
        ns::Value info = ns::Value::object();
        info.set(kReachabilityNotificationStatusItem, static_cast<long long>(status));
        ns::NotificationCenter::defaultCenter()->postNotificationName(kReachabilityDidChangeNotification, self, info);
    });
}

ReachabilityStatus ReachabilityManager::networkReachabilityStatus() const {
    std::lock_guard lock(mutex_);
    return status_;
}

bool ReachabilityManager::isReachable() const {
    return isReachableViaWWAN() || isReachableViaWiFi();
}

bool ReachabilityManager::isReachableViaWWAN() const {
    return networkReachabilityStatus() == ReachabilityStatusReachableViaWWAN;
}

bool ReachabilityManager::isReachableViaWiFi() const {
    return networkReachabilityStatus() == ReachabilityStatusReachableViaWiFi;
}

void ReachabilityManager::setReachabilityStatusChangeBlock(StatusBlock block) {
    std::lock_guard lock(mutex_);
    block_ = std::move(block);
}

std::string ReachabilityManager::localizedStringForStatus(ReachabilityStatus status) {
    switch (status) {
    case ReachabilityStatusNotReachable:
        return "Not Reachable";
    case ReachabilityStatusReachableViaWWAN:
        return "Reachable via WWAN";
    case ReachabilityStatusReachableViaWiFi:
        return "Reachable via WiFi";
    case ReachabilityStatusUnknown:
        break;
    }
    return "Unknown";
}

} // namespace http
