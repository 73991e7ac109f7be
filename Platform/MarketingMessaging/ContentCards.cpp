#include "MarketingMessaging/ContentCards.h"

#include "Foundation/IO/NotificationCenter.h"

namespace messaging {

ContentCard::ContentCard(Fields fields) : fields_(std::move(fields)), viewed_(fields_.viewed) {}

bool ContentCard::viewed() const {
    std::lock_guard lock(mutex_);
    return viewed_;
}

void ContentCard::setViewed(bool viewed) {
    std::lock_guard lock(mutex_);
    viewed_ = viewed;
}

bool ContentCard::dismissed() const {
    std::lock_guard lock(mutex_);
    return dismissed_;
}

void ContentCard::setDismissed(bool dismissed) {
    std::lock_guard lock(mutex_);
    dismissed_ = dismissed;
}

std::vector<ContentCardPtr> ContentCardsController::cards() const {
    std::lock_guard lock(mutex_);
    std::vector<ContentCardPtr> out;
    for (const auto& card : cards_) {
        if (!card->dismissed()) {
            out.push_back(card);
        }
    }
    return out;
}

void ContentCardsController::requestRefresh() {
    std::lock_guard lock(mutex_);
    ++refreshRequests_;
}

int ContentCardsController::refreshRequests() const {
    std::lock_guard lock(mutex_);
    return refreshRequests_;
}

void ContentCardsController::deliver(std::vector<ContentCardPtr> cards, bool success) {
    if (success) {
        std::lock_guard lock(mutex_);
        cards_ = std::move(cards);
    }
    ns::NotificationCenter::defaultCenter()->postNotificationName(
        kContentCardsProcessedNotification, nullptr, ns::Value::object({{kContentCardsProcessedSuccessKey, success}}));
}

void ContentCardsController::reset() {
    std::lock_guard lock(mutex_);
    cards_.clear();
    refreshRequests_ = 0;
}

} // namespace messaging
