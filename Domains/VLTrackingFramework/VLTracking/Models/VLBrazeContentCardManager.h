#pragma once
// The Home jumbotron from the marketing-messaging service's content cards: picks the jumbotron cards (the
// captioned-image kind with extras "type" "jumbotron"), keeps one card per slot in numeric slot order, turns
// each into the data the jumbotron configuration reads, logs impressions and clicks, and announces new cards.

#include "MarketingMessaging/ContentCards.h"

#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"
#include "Foundation/IO/NotificationCenter.h"

#include <memory>
#include <string>
#include <vector>

inline const std::string VLBrazeContentCardFeatureFlagKey = "DNFFE-764-braze_content_card";
inline const std::string VLBrazeJumpbotronUpdatedNotification = "VLBrazeJumpbotronUpdatedNotification";
inline const std::string VLBrazeJumpbotronInfoKeyOrigin = "VLBrazeJumpbotronInfoKeyOrigin";

// The "otherInfo" entry of a jumbotron: "VLBrazeJumpbotronInfoKeyOrigin" -> the card itself.
struct VLBrazeJumbotronOtherInfo {
    messaging::ContentCardPtr origin;
};

// One shown card: `values` holds "imageUrl", "imageMessage", "clickAction", "type" ("BrazeJumbotron") and
// "id" (texts, "" when the card has none); `otherInfo` holds the card.
struct VLBrazeJumbotronData {
    ns::Value values;
    VLBrazeJumbotronOtherInfo otherInfo;
};

class VLBrazeContentCardManager : public ns::Object {
public:
    // Made on first call, exactly once; subscribes to the SDK's processed notification and refreshes.
    [[nodiscard]] static std::shared_ptr<VLBrazeContentCardManager> sharedManager();

    // The experiments flag, not recorded as an exposure; callers decide with it, the manager does not.
    [[nodiscard]] static bool useBrazeJumbotronSource();

    void refresh();
    // The cards to show, in slot order; logs each card's first impression and dismisses the surplus.
    [[nodiscard]] std::vector<VLBrazeJumbotronData> jumbotronCards();
    [[nodiscard]] bool hasJumbotronCards() const;
    void logClickJumbotron(const VLBrazeJumbotronOtherInfo& otherInfo);

    [[nodiscard]] static std::vector<messaging::ContentCardPtr>
    jumbotronCardsFromAllCards(const std::vector<messaging::ContentCardPtr>& cards);
    [[nodiscard]] static std::vector<messaging::ContentCardPtr>
    organiseJumbotronCards(const std::vector<messaging::ContentCardPtr>& cards,
                           std::vector<messaging::ContentCardPtr>* cardsToDismiss = nullptr);
    [[nodiscard]] static VLBrazeJumbotronData jumbotronDataFromContentCard(const messaging::ContentCard& card);

    void contentCardsUpdated(const ns::Notification& notification);

private:
    void subscribe();
};
