#pragma once
// Stand-in of the marketing-messaging SDK's shared instance: started once with an API key and options, it
// takes the user, the push token and authorisation, remote notifications and responses (calling their
// completion handlers), custom events and purchases, and writes each as a line of its local log
// (<data>/MarketingMessaging/events.log), as the SDK would send it. It keeps what it took for tests, and owns
// the in-app message and content-card controllers.

#include "MarketingMessaging/ContentCards.h"
#include "MarketingMessaging/InAppMessages.h"

#include "Foundation/Core/Decimal.h"
#include "Foundation/Core/NeverDestroyed.h"
#include "Foundation/IO/Data.h"
#include "Foundation/Core/Value.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace standin {
class LocalLog;
}

namespace messaging {

struct Logged {
    enum class Kind { CustomEvent, Purchase };
    Kind kind = Kind::CustomEvent;
    std::string name; // event name or product id
    std::optional<ns::Value> properties;
    std::string currency; // purchases only
    ns::Decimal price;    // purchases only
};

enum class FetchResult { NewData, NoData, Failed };

class SDK {
public:
    [[nodiscard]] static SDK& shared();

    // A second start is ignored, as the SDK does.
    void start(const std::string& apiKey, const ns::Value& launchOptions, const ns::Value& options);
    void setPushAuthorization(bool granted);
    void registerDeviceToken(const ns::Data& token);
    void handleRemoteNotification(const ns::Value& payload, const std::function<void(FetchResult)>& completion);
    void handleNotificationResponse(const ns::Value& payload, const std::string& actionIdentifier,
                                    const std::function<void()>& completion);
    void changeUser(const std::string& userId);

    [[nodiscard]] InAppMessageController& inAppMessageController() { return inAppMessages_; }
    [[nodiscard]] ContentCardsController& contentCardsController() { return contentCards_; }

    void logCustomEvent(const std::string& name, const std::optional<ns::Value>& properties);
    void logPurchase(const std::string& productId, const std::string& currency, const ns::Decimal& price,
                     const std::optional<ns::Value>& properties);

    // --- Inspection (tests) ---
    [[nodiscard]] std::vector<Logged> logged() const;
    struct State {
        int starts = 0;
        std::string apiKey;
        ns::Value options;
        std::optional<bool> pushAuthorization;
        std::string deviceToken; // hex
        std::string userId;
        std::vector<ns::Value> notifications; // remote notifications, then responses (with "action")
    };
    [[nodiscard]] State state() const;
    [[nodiscard]] std::optional<bool> pushAuthorization() const { return state().pushAuthorization; }
    void clearForTesting();

private:
    friend class ns::NeverDestroyed<SDK>;
    SDK();
    void take(Logged entry);
    void note(ns::Value record);

    std::unique_ptr<standin::LocalLog> log_;
    mutable std::mutex mutex_;
    std::vector<Logged> logged_;
    State state_;
    InAppMessageController inAppMessages_;
    ContentCardsController contentCards_;
};

} // namespace messaging
