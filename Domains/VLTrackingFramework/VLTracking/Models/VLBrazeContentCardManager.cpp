#include "VLTracking/Models/VLBrazeContentCardManager.h"

#include "VLTracking/Models/VLOptimizelyManager.h"

#include "MarketingMessaging/SDK.h"
#include "VLUtilities/Core/VLShared.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <map>

namespace {

messaging::ContentCardsController& cardsController() {
    return messaging::SDK::shared().contentCardsController();
}

// A slot text as a number: its leading integer, 0 when it has none.
long double slotNumber(const std::string& slot) {
    errno = 0;
    char* end = nullptr;
    const long double value = std::strtold(slot.c_str(), &end);
    return end == slot.c_str() ? 0 : value;
}

} // namespace

std::shared_ptr<VLBrazeContentCardManager> VLBrazeContentCardManager::sharedManager() {
    return vl::shared<VLBrazeContentCardManager>([] {
        auto manager = std::make_shared<VLBrazeContentCardManager>();
        manager->subscribe();
        return manager;
    });
}

void VLBrazeContentCardManager::subscribe() {
    ns::NotificationCenter::defaultCenter()->addObserver(
        std::static_pointer_cast<VLBrazeContentCardManager>(shared_from_this()),
        &VLBrazeContentCardManager::contentCardsUpdated, std::string(messaging::kContentCardsProcessedNotification));
    refresh();
}

bool VLBrazeContentCardManager::useBrazeJumbotronSource() {
    return VLOptimizelyManager::sharedInstance()->getIsFeatureEnabled(VLBrazeContentCardFeatureFlagKey);
}

void VLBrazeContentCardManager::refresh() {
    cardsController().requestRefresh();
}

void VLBrazeContentCardManager::contentCardsUpdated(const ns::Notification& notification) {
    if (notification.userInfo()[messaging::kContentCardsProcessedSuccessKey].boolValue()) {
        ns::NotificationCenter::defaultCenter()->postNotificationName(VLBrazeJumpbotronUpdatedNotification,
                                                                      shared_from_this());
    }
}

std::vector<messaging::ContentCardPtr>
VLBrazeContentCardManager::jumbotronCardsFromAllCards(const std::vector<messaging::ContentCardPtr>& cards) {
    std::vector<messaging::ContentCardPtr> out;
    for (const auto& card : cards) {
        if (card && card->kind() == messaging::ContentCard::Kind::CaptionedImage &&
            card->extras()["type"].asString() == std::optional<std::string>("jumbotron")) {
            out.push_back(card);
        }
    }
    return out;
}

std::vector<messaging::ContentCardPtr>
VLBrazeContentCardManager::organiseJumbotronCards(const std::vector<messaging::ContentCardPtr>& cards,
                                                  std::vector<messaging::ContentCardPtr>* cardsToDismiss) {
    std::map<std::string, std::vector<messaging::ContentCardPtr>> slots;
    for (const auto& card : cards) {
        const auto slot = card->extras()["slot"].asString();
        if (slot && !slot->empty()) {
            slots[*slot].push_back(card);
        }
    }
    std::vector<std::pair<std::string, messaging::ContentCardPtr>> kept;
    std::vector<messaging::ContentCardPtr> dismiss;
    for (auto& [slot, inSlot] : slots) {
        // Viewed before unviewed, keeping the given order within each: the last card is then an unviewed one
        // whenever the slot has one.
        std::stable_partition(inSlot.begin(), inSlot.end(), [](const auto& card) { return card->viewed(); });
        kept.emplace_back(slot, inSlot.back());
        dismiss.insert(dismiss.end(), inSlot.begin(), inSlot.end() - 1);
    }
    if (cardsToDismiss) {
        *cardsToDismiss = std::move(dismiss);
    }
    std::stable_sort(kept.begin(), kept.end(),
                     [](const auto& a, const auto& b) { return slotNumber(a.first) < slotNumber(b.first); });
    std::vector<messaging::ContentCardPtr> out;
    out.reserve(kept.size());
    for (auto& entry : kept) {
        out.push_back(std::move(entry.second));
    }
    return out;
}

VLBrazeJumbotronData VLBrazeContentCardManager::jumbotronDataFromContentCard(const messaging::ContentCard& card) {
    VLBrazeJumbotronData data;
    data.values = ns::Value::object({{"imageUrl", card.imageURL().value_or("")},
                                     {"imageMessage", card.title().value_or("")},
                                     {"clickAction", card.url().value_or("")},
                                     {"type", "BrazeJumbotron"},
                                     {"id", card.id()}});
    return data;
}

std::vector<VLBrazeJumbotronData> VLBrazeContentCardManager::jumbotronCards() {
    std::vector<messaging::ContentCardPtr> dismiss;
    const auto kept = organiseJumbotronCards(jumbotronCardsFromAllCards(cardsController().cards()), &dismiss);
    std::vector<VLBrazeJumbotronData> out;
    out.reserve(kept.size());
    for (const auto& card : kept) {
        auto data = jumbotronDataFromContentCard(*card);
        data.otherInfo.origin = card;
        out.push_back(std::move(data));
        if (!card->viewed()) {
            card->logImpression();
            card->setViewed(true);
        }
    }
    for (const auto& card : dismiss) {
        card->setDismissed(true);
    }
    return out;
}

bool VLBrazeContentCardManager::hasJumbotronCards() const {
    return !jumbotronCardsFromAllCards(cardsController().cards()).empty();
}

void VLBrazeContentCardManager::logClickJumbotron(const VLBrazeJumbotronOtherInfo& otherInfo) {
    if (otherInfo.origin) {
        otherInfo.origin->logClick();
    }
}
