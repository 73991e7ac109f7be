#pragma once
// Stand-in of the marketing-messaging SDK's in-app messages: the service answers logged events with
// messages, which the SDK offers to its controller's delegate before showing them (display now, discard or
// later), shows one at a time and tells its display delegate when one is dismissed. The service's side is
// `receive` (tests play it); what was shown, impressions and clicks are kept for tests.

#include "MarketingMessaging/Interactions.h"

#include "Foundation/Core/Value.h"
#include "Foundation/IO/URL.h"

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace messaging {

class InAppMessage : public Interactions {
public:
    InAppMessage(std::string message, ns::Value extras = ns::Value::object(), std::optional<ns::URL> uri = {});

    [[nodiscard]] const std::string& message() const { return message_; }
    // Key-value pairs the campaign attached; an object (empty when none).
    [[nodiscard]] const ns::Value& extras() const { return extras_; }
    [[nodiscard]] const std::optional<ns::URL>& uri() const { return uri_; }


    // Texts callers attach to the message for its life.
    [[nodiscard]] std::optional<std::string> attachedText(const std::string& key) const;
    void attachText(const std::string& key, std::string text);

private:
    const std::string message_;
    const ns::Value extras_;
    const std::optional<ns::URL> uri_;
    mutable std::mutex mutex_;
    std::map<std::string, std::string> attached_;
};
using InAppMessagePtr = std::shared_ptr<InAppMessage>;

enum class InAppMessageDisplayChoice { DisplayNow, DisplayLater, Discard };

class InAppMessageControllerDelegate {
public:
    virtual ~InAppMessageControllerDelegate() = default;
    // Asked before a message is shown.
    virtual InAppMessageDisplayChoice beforeInAppMessageDisplayed(const InAppMessagePtr& message) = 0;
};

class InAppMessageDisplayDelegate {
public:
    virtual ~InAppMessageDisplayDelegate() = default;
    virtual void inAppMessageDismissed(const InAppMessagePtr& message) = 0;
};

class InAppMessageController {
public:
    // Both held weakly.
    void setDelegate(std::weak_ptr<InAppMessageControllerDelegate> delegate);
    void setDisplayDelegate(std::weak_ptr<InAppMessageDisplayDelegate> delegate);
    [[nodiscard]] std::shared_ptr<InAppMessageControllerDelegate> delegate() const;
    [[nodiscard]] std::shared_ptr<InAppMessageDisplayDelegate> displayDelegate() const;

    // The service sent a message: shown now when nothing shows and the delegate agrees, kept for later when
    // something shows or the delegate says later, dropped when the delegate discards it.
    void receive(const InAppMessagePtr& message);
    // Shows the next waiting message (asking the delegate again), when nothing shows.
    void displayNextInAppMessage();
    // The person closed the message on screen.
    void dismissShown();

    [[nodiscard]] InAppMessagePtr shown() const;
    [[nodiscard]] std::vector<InAppMessagePtr> displayed() const; // every message shown, in order
    [[nodiscard]] std::size_t waiting() const;
    void reset();

private:
    void offer(const InAppMessagePtr& message);

    mutable std::recursive_mutex mutex_;
    std::weak_ptr<InAppMessageControllerDelegate> delegate_;
    std::weak_ptr<InAppMessageDisplayDelegate> displayDelegate_;
    InAppMessagePtr shown_;
    std::deque<InAppMessagePtr> waiting_;
    std::vector<InAppMessagePtr> displayed_;
};

} // namespace messaging
