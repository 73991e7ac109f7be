#pragma once
// Stand-in of the marketing-messaging SDK's shared instance: takes custom events and purchases and writes
// each as a line of its local log (<data>/MarketingMessaging/events.log), as the SDK would send it. It keeps
// what it took for tests.

#include "Foundation/Core/Decimal.h"
#include "Foundation/Core/Value.h"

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

class SDK {
public:
    [[nodiscard]] static SDK& shared();

    // Start-up and the signed-in user (noted in the stand-ins' journal).
    void start(const ns::Value& launchOptions);
    void changeUser(const std::string& userId);
    void registerDeviceToken(const std::string& tokenHex);
    [[nodiscard]] bool isStarted() const;
    [[nodiscard]] std::string userId() const;

    void logCustomEvent(const std::string& name, const std::optional<ns::Value>& properties);
    void logPurchase(const std::string& productId, const std::string& currency, const ns::Decimal& price,
                     const std::optional<ns::Value>& properties);

    // Whether the user allows push notifications, as the app last told it.
    void setPushAuthorization(bool authorized);

    // --- Inspection (tests) ---
    [[nodiscard]] std::vector<Logged> logged() const;
    [[nodiscard]] std::optional<bool> pushAuthorization() const;
    void clearForTesting();

private:
    SDK();
    void take(Logged entry);

    std::unique_ptr<standin::LocalLog> log_;
    mutable std::mutex mutex_;
    std::vector<Logged> logged_;
    bool started_ = false;
    std::string userId_;
    std::string deviceToken_;
    std::optional<bool> pushAuthorization_;
};

} // namespace messaging
