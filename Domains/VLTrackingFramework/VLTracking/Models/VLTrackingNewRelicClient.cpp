#include "VLTracking/Models/VLTrackingNewRelicClient.h"

#include "PerformanceMonitor/Agent.h"

#include <atomic>

namespace {

std::atomic<bool> hasBeenStarted{false};

ns::Value orEmpty(const std::optional<ns::Value>& attributes) {
    return attributes && attributes->isObject() ? *attributes : ns::Value::object();
}

} // namespace

bool VLTrackingNewRelicClient::isStarted() {
    return hasBeenStarted.load();
}

void VLTrackingNewRelicClient::startWithApplicationToken(const std::string& applicationToken) {
    // The guard comes first, so the first call does start the agent and a second one does not.
    if (hasBeenStarted.exchange(true)) {
        return;
    }
    auto& agent = perfmonitor::Agent::shared();
    agent.disableFeatures(perfmonitor::kFeatureWebViewInstrumentation);
    agent.startWithApplicationToken(applicationToken);
    agent.enableLogLevels(0xFFFF);
}

std::string VLTrackingNewRelicClient::startInteractionWithName(const std::string& name) {
    return perfmonitor::Agent::shared().startInteraction(name);
}

void VLTrackingNewRelicClient::stopCurrentInteraction(const std::string& interactionIdentifier) {
    perfmonitor::Agent::shared().stopInteraction(interactionIdentifier);
}

bool VLTrackingNewRelicClient::recordCustomEvent(const std::string& eventType, const ns::Value& attributes) {
    return perfmonitor::Agent::shared().recordCustomEvent(eventType, attributes);
}

bool VLTrackingNewRelicClient::recordBreadcrumb(const std::string& name, const ns::Value& attributes) {
    return perfmonitor::Agent::shared().recordBreadcrumb(name, attributes);
}

void VLTrackingNewRelicClient::recordHandledError(const ns::ErrorPtr& error,
                                                  const std::optional<ns::Value>& attributes) {
    if (error) {
        perfmonitor::Agent::shared().recordError(*error, orEmpty(attributes));
    }
}

void VLTrackingNewRelicClient::trackHandledException(const ns::Exception& exception,
                                                     const std::optional<ns::Value>& attributes) {
    perfmonitor::Agent::shared().recordHandledException(exception, orEmpty(attributes));
}

ns::Value VLTrackingNewRelicClient::attributesForError(const ns::Error& error) {
    ns::Value attributes = ns::Value::object();
    for (const auto& [key, value] : error.userInfo().members()) {
        if (value.isString() || value.isNumber()) {
            attributes.set(key, value);
        }
    }
    attributes.set("NSError.domain", error.domain());
    attributes.set("NSError.code", error.code());
    return attributes;
}

void VLTrackingNewRelicClient::trackError(const ns::ErrorPtr& error, const std::string& pageName) {
    if (error) {
        recordCustomEvent(pageName, attributesForError(*error));
    }
}

void VLTrackingNewRelicClient::resetForTesting() {
    hasBeenStarted.store(false);
    perfmonitor::Agent::shared().resetForTesting();
}
