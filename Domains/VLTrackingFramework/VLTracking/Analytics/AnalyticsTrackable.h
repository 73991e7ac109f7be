#pragma once
// How the newer screens report analytics: a screen names its page and component, and the provided
// operations turn page views, clicks and scrolls into impressions of the tracking client with the page
// variables every such impression carries.

#include "VLTracking/Models/VLTrackingClient.h"

#include <memory>
#include <optional>
#include <string>

class AnalyticsTrackable {
public:
    virtual ~AnalyticsTrackable() = default;

    // The client that receives the impressions; the shared one unless a type says otherwise.
    [[nodiscard]] virtual std::shared_ptr<VLTrackingClient> tracking() const {
        return VLTrackingClient::sharedClient();
    }
    [[nodiscard]] virtual std::string pageName() const = 0;
    // Sent as prop62.
    [[nodiscard]] virtual std::string componentName() const = 0;
    // For the conforming types' own use; the operations below do not read it.
    [[nodiscard]] virtual std::optional<std::string> pageNameOverride() const { return std::nullopt; }

    // Under the empty key; prop61 "Page View: " and the name, or the page name without one.
    void trackPageView(const std::optional<std::string>& name) const;
    void trackPageView() const { trackPageView(std::nullopt); }
    // Under the name as key, so the tracking client sends the name as pageName.
    void trackClick(const std::string& name) const;
    // Under no key.
    void trackScroll(const std::string& name) const;
    // The ids go along only when given and not empty. The click token goes under eVar145, which the
    // tracking client replaces with the device identifier, so it never travels (as it never has).
    void trackEventClick(const std::optional<std::string>& eventID, const std::optional<std::string>& performerID,
                         const std::optional<std::string>& venueID, const std::optional<std::string>& clickToken,
                         const std::string& name) const;
    void trackPerformerClick(const std::string& performerID, const std::string& name) const;
    void trackVenueClick(const std::string& venueID, const std::string& name) const;

private:
    [[nodiscard]] ns::Value pageVariables(const std::string& prop61) const;
};
