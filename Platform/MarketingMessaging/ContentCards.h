#pragma once
// Stand-in of the marketing-messaging SDK's content cards: the cards the service last delivered, each with
// its kind, texts, extras and viewed and dismissed flags. A refresh asks the service again; `deliver` is the
// service's answer (tests play it), after which the SDK posts kContentCardsProcessedNotification on the
// default notification centre with {kContentCardsProcessedSuccessKey: success}.

#include "MarketingMessaging/Interactions.h"

#include "Foundation/Core/Value.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace messaging {

inline constexpr const char* kContentCardsProcessedNotification = "MessagingContentCardsProcessedNotification";
inline constexpr const char* kContentCardsProcessedSuccessKey = "success";

class ContentCard : public Interactions {
public:
    enum class Kind { Classic, CaptionedImage, ImageOnly };

    struct Fields {
        Kind kind = Kind::CaptionedImage;
        std::string id;
        std::optional<std::string> title;
        std::optional<std::string> imageURL;
        std::optional<std::string> url;
        ns::Value extras = ns::Value::object();
        bool viewed = false;
    };
    explicit ContentCard(Fields fields);

    [[nodiscard]] Kind kind() const { return fields_.kind; }
    [[nodiscard]] const std::string& id() const { return fields_.id; }
    [[nodiscard]] const std::optional<std::string>& title() const { return fields_.title; }
    [[nodiscard]] const std::optional<std::string>& imageURL() const { return fields_.imageURL; }
    [[nodiscard]] const std::optional<std::string>& url() const { return fields_.url; }
    [[nodiscard]] const ns::Value& extras() const { return fields_.extras; }

    [[nodiscard]] bool viewed() const;
    void setViewed(bool viewed);
    [[nodiscard]] bool dismissed() const;
    void setDismissed(bool dismissed);

private:
    const Fields fields_;
    mutable std::mutex mutex_;
    bool viewed_;
    bool dismissed_ = false;
};
using ContentCardPtr = std::shared_ptr<ContentCard>;

class ContentCardsController {
public:
    // The delivered cards the person has not dismissed, in the service's order.
    [[nodiscard]] std::vector<ContentCardPtr> cards() const;
    void requestRefresh();
    [[nodiscard]] int refreshRequests() const;

    // The service's answer to a refresh: on success its cards replace the held ones; then the processed
    // notification is posted, on the calling thread.
    void deliver(std::vector<ContentCardPtr> cards, bool success = true);
    void reset();

private:
    mutable std::mutex mutex_;
    std::vector<ContentCardPtr> cards_;
    int refreshRequests_ = 0;
};

} // namespace messaging
