#pragma once
// The one gateway to the performance-monitoring agent: starting it, timing user interactions, and custom
// events, breadcrumbs, handled errors and exceptions with attributes. Class-level only; runs on the caller's
// thread.

#include "VLTracking/Models/VLTrackingClient.h"

#include "Foundation/Core/Error.h"
#include "Foundation/Core/Exception.h"
#include "Foundation/Core/Value.h"

#include <optional>
#include <string>

class VLTrackingNewRelicClient : public VLTrackingClient {
public:
    [[nodiscard]] static bool isStarted();
    // Starts the agent once (web-view instrumentation off, all its log levels on); later calls do nothing.
    static void startWithApplicationToken(const std::string& applicationToken);
    [[nodiscard]] static std::string startInteractionWithName(const std::string& name);
    static void stopCurrentInteraction(const std::string& interactionIdentifier);
    static bool recordCustomEvent(const std::string& eventType, const ns::Value& attributes);
    static bool recordBreadcrumb(const std::string& name, const ns::Value& attributes);
    static void recordHandledError(const ns::ErrorPtr& error, const std::optional<ns::Value>& attributes);
    static void trackHandledException(const ns::Exception& exception, const std::optional<ns::Value>& attributes);
    // A custom event named by the page: the error's text and number user-info entries, then
    // "NSError.domain" and "NSError.code".
    static void trackError(const ns::ErrorPtr& error, const std::string& pageName);
    // The attributes trackError sends.
    [[nodiscard]] static ns::Value attributesForError(const ns::Error& error);

    static void resetForTesting();

    [[nodiscard]] std::string className() const override { return "VLTrackingNewRelicClient"; }
};
