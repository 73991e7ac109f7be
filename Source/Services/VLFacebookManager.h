#pragma once
// The wrapper of the social log-in SDK: its start, the signed-in user, its URLs and its standard events.

#include "VLTracking/Analytics/VLAnalyticsConfiguration.h"

#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"
#include "Foundation/IO/URL.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ui {
class Application;
class ViewController;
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

    // Links the user's social-network account to the signed-in account, presenting the SDK's log-in from the
    // screen. Failure codes: 0 linked to another account, 1 the account already has one, 2 cancelled, 3 other.
    using ConnectSuccess = std::function<void()>;
    using ConnectFailure = std::function<void(long code, const std::string& message)>;
    void connectWithFacebookFrom(const std::shared_ptr<ui::ViewController>& from, ConnectSuccess success,
                                 ConnectFailure failure);
    // How the SDK's log-in ends; without one it is unavailable here (code 3). Tests and the sandbox set it.
    using ConnectAnswer = std::function<void(ConnectSuccess success, ConnectFailure failure)>;
    void setConnectAnswer(ConnectAnswer answer) { connectAnswer_ = std::move(answer); }

    // The analytics fan-out: tagged events go to the SDK's event log.
    [[nodiscard]] bool filter(const VLAnalyticsEvent& event) override;
    void append(const VLAnalyticsEvent& event) override;

private:
    ConnectAnswer connectAnswer_;
};
