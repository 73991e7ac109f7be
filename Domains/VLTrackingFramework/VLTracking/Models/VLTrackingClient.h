#pragma once
// The analytics entry point: screens report page views, clicks and other interactions as impressions (a
// key, usually the page name, and analytics variables); the client adds the device identifier and the
// context variables, derives the page variables and hands the result to the tag-manager helper.
// Interactions also become internal tracking events for the event batcher.

#include "VLTracking/VLTrackingConstants.h"

#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"

#include <memory>
#include <optional>
#include <string>

// Supplies the signed-in user's tracking identifier; implemented by the application.
class VLTrackingDelegate {
public:
    virtual ~VLTrackingDelegate() = default;
    [[nodiscard]] virtual std::optional<std::string> trackingGUID() = 0;
};

enum VLTrackingInteractionType : long {
    VLTrackingInteractionTypePageView = 0,
    VLTrackingInteractionTypeClick = 1,
    VLTrackingInteractionTypeToggle = 2,
};

class VLTrackingClient : public ns::Object {
public:
    VLTrackingClient();

    [[nodiscard]] static std::shared_ptr<VLTrackingClient> sharedClient();
    static void resetSharedInstanceForTesting();

    // --- Interaction form: an impression under the empty key, and an internal event when enabled ---
    static void trackWithPageName(const std::optional<std::string>& pageName, VLTrackingInteractionType type,
                                  const std::optional<std::string>& interactionTypeDetail,
                                  const std::optional<std::string>& interactionDetail);
    static void trackPageViewWithName(const std::optional<std::string>& name);
    static void trackClickWithPageName(const std::optional<std::string>& pageName,
                                       const std::optional<std::string>& commonDetail);
    // "Page view", "click", "Toggle"; empty for other values.
    [[nodiscard]] static std::string labelForInteractionType(VLTrackingInteractionType type);

    // One impression to the tag manager. With no key and no (or an empty) dictionary nothing is sent.
    void queueImpressionByKey(const std::optional<std::string>& key, const std::optional<ns::Value>& parameters);
    // The full variable set of an impression: context variables, then the given ones, then page variables.
    [[nodiscard]] ns::Value variablesFromValues(const std::optional<ns::Value>& values,
                                                const std::optional<std::string>& pageName) const;
    // The impression of an opened deep link or universal link.
    void trackDeeplink(const std::string& link, const std::optional<std::string>& referrerURL,
                       const std::optional<ns::Value>& extraParams);
    // An internal tracking event only; nothing goes to the tag manager.
    void trackEvent(const std::optional<std::string>& eventName, const std::optional<ns::Value>& params);

    [[nodiscard]] bool isInternalTrackingEnabled() const { return isInternalTrackingEnabled_; }
    void setIsInternalTrackingEnabled(bool enabled) { isInternalTrackingEnabled_ = enabled; }
    [[nodiscard]] std::shared_ptr<VLTrackingDelegate> trackingDelegate() const { return trackingDelegate_.lock(); }
    void setTrackingDelegate(const std::shared_ptr<VLTrackingDelegate>& delegate) { trackingDelegate_ = delegate; }
    [[nodiscard]] const std::optional<std::string>& countryCode() const { return countryCode_; }
    void setCountryCode(std::optional<std::string> v) { countryCode_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& city() const { return city_; }
    void setCity(std::optional<std::string> v) { city_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& systemVersion() const { return systemVersion_; }
    void setSystemVersion(std::optional<std::string> v) { systemVersion_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& platformString() const { return platformString_; }
    void setPlatformString(std::optional<std::string> v) { platformString_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& appVersion() const { return appVersion_; }
    void setAppVersion(std::optional<std::string> v) { appVersion_ = std::move(v); }

    [[nodiscard]] std::string className() const override { return "VLTrackingClient"; }

private:
    bool isInternalTrackingEnabled_ = true;
    std::weak_ptr<VLTrackingDelegate> trackingDelegate_;
    std::optional<std::string> countryCode_;
    std::optional<std::string> city_;
    std::optional<std::string> systemVersion_;
    std::optional<std::string> platformString_;
    std::optional<std::string> appVersion_;
};
