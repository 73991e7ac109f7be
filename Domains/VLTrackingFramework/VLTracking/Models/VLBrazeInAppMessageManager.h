#pragma once
// Pencil banners and the checkout supplemental term from the marketing-messaging service's in-app messages.
// A screen requests its position's banner by logging an event; the next pencil-banner message the service
// sends is filed under the position requested last and announced; screens read it as a dictionary and report
// display and clicks. Messages of the two self-handled kinds never reach the SDK's own display; every other
// message does.

#include "MarketingMessaging/InAppMessages.h"

#include "Foundation/Core/Value.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

using VLBrazePencilBannerPosition = unsigned long;
inline constexpr VLBrazePencilBannerPosition VLBrazePencilBannerPositionNone = 0;
inline constexpr VLBrazePencilBannerPosition VLBrazePencilBannerPositionHome = 1;
inline constexpr VLBrazePencilBannerPosition VLBrazePencilBannerPositionExplore = 2;
inline constexpr VLBrazePencilBannerPosition VLBrazePencilBannerPositionEventDetail = 3;

inline const std::string VLBrazePencilBannerInAppMessageFeatureFlagKey = "DNFFE-764-braze_content_card";
inline const std::string VLBrazePencilBannerInAppMessageUpdatedNotification = "VLBrazeInAppMessageUpdatedNotification";
inline const std::string VLBrazePencilBannerInAppMessageUpdatedNotificationKeyPosition = "position";
inline const std::string VLBrazePencilBannerInfoKeyId = "VLBrazePencilBannerInfoKeyId";

// The banner's own identifier: a new upper-case UUID text on the first read, the same text afterwards.
[[nodiscard]] std::string pencilBannerId(messaging::InAppMessage& message);

class VLBrazeInAppMessageManager : public messaging::InAppMessageControllerDelegate,
                                   public messaging::InAppMessageDisplayDelegate,
                                   public std::enable_shared_from_this<VLBrazeInAppMessageManager> {
public:
    // Made on first call, exactly once (also under concurrent first calls); registers with the SDK.
    [[nodiscard]] static std::shared_ptr<VLBrazeInAppMessageManager> sharedManager();

    [[nodiscard]] static bool useBrazePencilBannerSource();

    void triggerPencilBannerForHome();
    void triggerPencilBannerForExplore();
    void triggerPencilBannerForEventDetail(const std::optional<std::string>& eventId);

    [[nodiscard]] std::optional<ns::Value> pencilBannerForHome() const;
    [[nodiscard]] std::optional<ns::Value> pencilBannerForExplore() const;
    [[nodiscard]] std::optional<ns::Value> pencilBannerForEventDetail() const;

    void logDisplayPencilBanner(const ns::Value& otherInfo);
    void logClickPencilBanner(const ns::Value& otherInfo);
    void logClosePencilBanner(const ns::Value& otherInfo);

    void triggerCheckoutPageView(const std::optional<ns::Value>& properties);
    [[nodiscard]] std::optional<std::string> checkoutSupplementalTerm() const;
    void logDisplayCheckoutSupplementalTerm();

    [[nodiscard]] static std::optional<ns::Value>
    dictionaryForPencilBannerInAppMessage(const messaging::InAppMessagePtr& message);
    void displayNextInAppMesage();

    [[nodiscard]] static bool isSelfHandledInAppMessage(const messaging::InAppMessage& message);
    [[nodiscard]] static bool isPencilBannerInAppMessage(const messaging::InAppMessage& message);
    [[nodiscard]] static bool isCheckoutSupplementalTermInAppMessage(const messaging::InAppMessage& message);

    void handleSelfHandledInAppMessage(const messaging::InAppMessagePtr& message);
    void handlePencilBannerInAppMessage(const messaging::InAppMessagePtr& message);
    void handleCheckoutSupplementalTermInAppMessage(const messaging::InAppMessagePtr& message);

    [[nodiscard]] messaging::InAppMessagePtr findPencilBannerInAppMessage(const ns::Value& otherInfo) const;

    // The SDK's hooks.
    messaging::InAppMessageDisplayChoice beforeInAppMessageDisplayed(const messaging::InAppMessagePtr& message) override;
    void inAppMessageDismissed(const messaging::InAppMessagePtr& message) override;

    [[nodiscard]] VLBrazePencilBannerPosition lastTriggerPosition() const { return lastTriggerPosition_; }
    [[nodiscard]] const std::map<VLBrazePencilBannerPosition, messaging::InAppMessagePtr>& pencilBannerPool() const {
        return pencilBannerPool_;
    }
    [[nodiscard]] const messaging::InAppMessagePtr& checkoutSuppmentalTerm() const { return checkoutSuppmentalTerm_; }

private:
    void registerWithSDK();
    void requestBanner(VLBrazePencilBannerPosition position, const std::string& event, const ns::Value& properties);
    [[nodiscard]] std::optional<ns::Value> bannerAt(VLBrazePencilBannerPosition position) const;

    // Screens use the manager on the main thread, as the SDK is expected to call its hooks.
    VLBrazePencilBannerPosition lastTriggerPosition_ = VLBrazePencilBannerPositionNone;
    std::map<VLBrazePencilBannerPosition, messaging::InAppMessagePtr> pencilBannerPool_;
    messaging::InAppMessagePtr checkoutSuppmentalTerm_;
};
