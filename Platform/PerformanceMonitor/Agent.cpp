#include "PerformanceMonitor/Agent.h"

#include "StandIn/LocalLog.h"

#include "Foundation/Core/Date.h"

namespace perfmonitor {

Agent::Agent() : log_(std::make_unique<standin::LocalLog>("PerformanceMonitor", "agent")) {}

Agent& Agent::shared() {
    static Agent agent;
    return agent;
}

void Agent::resetForTesting() {
    std::lock_guard lock(mutex_);
    started_ = false;
    startCount_ = 0;
    disabledFeatures_ = 0;
    logLevels_ = 0;
    openInteractions_.clear();
    records_.clear();
}

void Agent::disableFeatures(unsigned mask) {
    std::lock_guard lock(mutex_);
    disabledFeatures_ |= mask;
}

void Agent::startWithApplicationToken(const std::string& token) {
    std::lock_guard lock(mutex_);
    started_ = !token.empty();
    ++startCount_;
}

void Agent::enableLogLevels(unsigned mask) {
    std::lock_guard lock(mutex_);
    logLevels_ = mask;
}

bool Agent::take(Record record) {
    {
        std::lock_guard lock(mutex_);
        if (!started_) {
            return false;
        }
        records_.push_back(record);
    }
    log_->append(ns::Value::object({{"kind", record.kind},
                                    {"name", record.name},
                                    {"attributes", record.attributes},
                                    {"timestamp", ns::Date::now().timeIntervalSince1970()}}));
    return true;
}

std::string Agent::startInteraction(const std::string& name) {
    std::string identifier;
    {
        std::lock_guard lock(mutex_);
        if (!started_) {
            return {};
        }
        identifier = "interaction-" + std::to_string(nextInteraction_++);
        openInteractions_.insert(identifier);
    }
    take({"interactionStart", name, ns::Value::object({{"id", identifier}})});
    return identifier;
}

void Agent::stopInteraction(const std::string& identifier) {
    {
        std::lock_guard lock(mutex_);
        if (openInteractions_.erase(identifier) == 0) {
            return;
        }
    }
    take({"interactionStop", identifier, ns::Value::object()});
}

bool Agent::recordCustomEvent(const std::string& eventType, const ns::Value& attributes) {
    return take({"customEvent", eventType, attributes});
}

bool Agent::recordBreadcrumb(const std::string& name, const ns::Value& attributes) {
    return take({"breadcrumb", name, attributes});
}

void Agent::recordError(const ns::Error& error, const ns::Value& attributes) {
    ns::Value all = attributes.isObject() ? attributes : ns::Value::object();
    all.set("domain", error.domain());
    all.set("code", error.code());
    take({"error", error.localizedDescription(), all});
}

void Agent::recordHandledException(const ns::Exception& exception, const ns::Value& attributes) {
    ns::Value all = attributes.isObject() ? attributes : ns::Value::object();
    all.set("name", exception.name());
    all.set("reason", exception.reason());
    take({"exception", exception.name(), all});
}

bool Agent::isStarted() const {
    std::lock_guard lock(mutex_);
    return started_;
}

unsigned Agent::disabledFeatures() const {
    std::lock_guard lock(mutex_);
    return disabledFeatures_;
}

unsigned Agent::logLevels() const {
    std::lock_guard lock(mutex_);
    return logLevels_;
}

int Agent::startCount() const {
    std::lock_guard lock(mutex_);
    return startCount_;
}

std::vector<Record> Agent::records() const {
    std::lock_guard lock(mutex_);
    return records_;
}

} // namespace perfmonitor
