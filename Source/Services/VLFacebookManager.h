#pragma once
// The wrapper of the social log-in SDK: its start, the signed-in user, its URLs and its standard events.

#include "VLTracking/Analytics/VLAnalyticsConfiguration.h"

#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"
#include "Foundation/IO/URL.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {
class Application;
struct LaunchOptions;
} // namespace ui

class VLFacebookManager : public ns::Object, public VLAnalyticsConfiguration {
public:
    [[nodiscard]] static std::shared_ptr<VLFacebookManager> sharedInstance();
    [[nodiscard]] std::string className() const override { return "VLFacebookManager"; }

    bool applicationDidFinishLaunchingWithOptions(ui::Application& application, const ui::LaunchOptions& options);
    void setUserId(const std::string& guid);
    // Whether the SDK took the URL (its own callback scheme: "fb" followed by digits).
    bool openFacebookURL(const ns::URL& url, const std::optional<std::string>& sourceApplication,
                         const ns::Value& annotation);
    // Kind 0: the application's activation.
    void trackStandardEvent(long kind, const std::optional<ns::Value>& parameters);

    // The analytics fan-out: tagged events go to the SDK's event log.
    [[nodiscard]] bool filter(const VLAnalyticsEvent& event) override;
    void append(const VLAnalyticsEvent& event) override;
};
