#include "VLTracking/Models/VLBrazeInAppMessageManager.h"

#include "VLTracking/Models/VLBrazeManager.h"
#include "VLTracking/Models/VLOptimizelyManager.h"

#include "MarketingMessaging/SDK.h"
#include "VLUtilities/Core/VLShared.h"

#include "Foundation/Core/Assert.h"
#include "Foundation/Dispatch/DispatchQueue.h"
#include "Foundation/IO/NotificationCenter.h"
#include "Foundation/IO/UUID.h"

#include <mutex>

namespace {

constexpr const char* kPencilBannerIdKey = "pencilBannerId";

messaging::InAppMessageController& controller() {
    return messaging::SDK::shared().inAppMessageController();
}

std::optional<std::string> messageType(const messaging::InAppMessage& message) {
    return message.extras()["type"].asString();
}

} // namespace

std::string pencilBannerId(messaging::InAppMessage& message) {
    // Two first reads at once must agree: one lock for every message is enough for a rare read.
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    if (auto id = message.attachedText(kPencilBannerIdKey)) {
        return *id;
    }
    std::string id = ns::UUID().UUIDString();
    message.attachText(kPencilBannerIdKey, id);
    return id;
}

std::shared_ptr<VLBrazeInAppMessageManager> VLBrazeInAppMessageManager::sharedManager() {
    return vl::shared<VLBrazeInAppMessageManager>([] {
        auto manager = std::make_shared<VLBrazeInAppMessageManager>();
        manager->registerWithSDK();
        return manager;
    });
}

void VLBrazeInAppMessageManager::registerWithSDK() {
    controller().setDelegate(weak_from_this());
    controller().setDisplayDelegate(weak_from_this());
}

bool VLBrazeInAppMessageManager::useBrazePencilBannerSource() {
    return VLOptimizelyManager::sharedInstance()->getIsFeatureEnabled(VLBrazePencilBannerInAppMessageFeatureFlagKey);
}

void VLBrazeInAppMessageManager::requestBanner(VLBrazePencilBannerPosition position, const std::string& event,
                                               const ns::Value& properties) {
    lastTriggerPosition_ = position;
    pencilBannerPool_.erase(position);
    VLBrazeManager::logEvent(event, properties);
}

void VLBrazeInAppMessageManager::triggerPencilBannerForHome() {
    requestBanner(VLBrazePencilBannerPositionHome, "requestPencilBanner", ns::Value::object({{"position", "Home"}}));
}

void VLBrazeInAppMessageManager::triggerPencilBannerForExplore() {
    requestBanner(VLBrazePencilBannerPositionExplore, "requestPencilBanner",
                  ns::Value::object({{"position", "Explore"}}));
}

void VLBrazeInAppMessageManager::triggerPencilBannerForEventDetail(const std::optional<std::string>& eventId) {
    if (!eventId || eventId->empty()) {
        return;
    }
    requestBanner(VLBrazePencilBannerPositionEventDetail, "requestPencilBannerWithId",
                  ns::Value::object({{"event_id", *eventId}}));
}

std::optional<ns::Value> VLBrazeInAppMessageManager::bannerAt(VLBrazePencilBannerPosition position) const {
    const auto it = pencilBannerPool_.find(position);
    if (it == pencilBannerPool_.end()) {
        return std::nullopt;
    }
    auto banner = dictionaryForPencilBannerInAppMessage(it->second);
    if (banner && position == VLBrazePencilBannerPositionHome) {
        banner->set("home", true);
    } else if (banner && position == VLBrazePencilBannerPositionExplore) {
        banner->set("explore", true);
    }
    return banner;
}

std::optional<ns::Value> VLBrazeInAppMessageManager::pencilBannerForHome() const {
    return bannerAt(VLBrazePencilBannerPositionHome);
}

std::optional<ns::Value> VLBrazeInAppMessageManager::pencilBannerForExplore() const {
    return bannerAt(VLBrazePencilBannerPositionExplore);
}

std::optional<ns::Value> VLBrazeInAppMessageManager::pencilBannerForEventDetail() const {
    return bannerAt(VLBrazePencilBannerPositionEventDetail);
}

std::optional<ns::Value>
VLBrazeInAppMessageManager::dictionaryForPencilBannerInAppMessage(const messaging::InAppMessagePtr& message) {
    if (!message) {
        return std::nullopt;
    }
    ns::Value banner = ns::Value::object({{"message", message->message()}});
    if (const auto color = message->extras()["bgColor"].asString()) {
        banner.set("bgColor", *color);
    }
    if (message->uri()) {
        banner.set("link", message->uri()->absoluteString());
    }
    banner.set("otherInfo", ns::Value::object({{VLBrazePencilBannerInfoKeyId, pencilBannerId(*message)}}));
    return banner;
}

messaging::InAppMessagePtr VLBrazeInAppMessageManager::findPencilBannerInAppMessage(const ns::Value& otherInfo) const {
    const auto id = otherInfo[VLBrazePencilBannerInfoKeyId].asString();
    if (!id) {
        return nullptr;
    }
    for (const auto& [position, message] : pencilBannerPool_) {
        if (pencilBannerId(*message) == *id) {
            return message;
        }
    }
    return nullptr;
}

void VLBrazeInAppMessageManager::logDisplayPencilBanner(const ns::Value& otherInfo) {
    if (auto message = findPencilBannerInAppMessage(otherInfo)) {
        ns::DispatchQueue::main()->async([message] { message->logImpression(); });
    }
}

void VLBrazeInAppMessageManager::logClickPencilBanner(const ns::Value& otherInfo) {
    if (auto message = findPencilBannerInAppMessage(otherInfo)) {
        message->logClick();
    }
}

void VLBrazeInAppMessageManager::logClosePencilBanner(const ns::Value&) {}

void VLBrazeInAppMessageManager::triggerCheckoutPageView(const std::optional<ns::Value>& properties) {
    checkoutSuppmentalTerm_.reset();
    VLBrazeManager::logEvent("CheckoutView", properties);
}

std::optional<std::string> VLBrazeInAppMessageManager::checkoutSupplementalTerm() const {
    if (!checkoutSuppmentalTerm_) {
        return std::nullopt;
    }
    return checkoutSuppmentalTerm_->message();
}

void VLBrazeInAppMessageManager::logDisplayCheckoutSupplementalTerm() {
    if (checkoutSuppmentalTerm_) {
        checkoutSuppmentalTerm_->logImpression();
    }
}

void VLBrazeInAppMessageManager::displayNextInAppMesage() {
    ns::DispatchQueue::main()->after(1.0, [] { controller().displayNextInAppMessage(); });
}

bool VLBrazeInAppMessageManager::isPencilBannerInAppMessage(const messaging::InAppMessage& message) {
    return messageType(message) == std::optional<std::string>("pencil_banner");
}

bool VLBrazeInAppMessageManager::isCheckoutSupplementalTermInAppMessage(const messaging::InAppMessage& message) {
    return messageType(message) == std::optional<std::string>("waiver");
}

bool VLBrazeInAppMessageManager::isSelfHandledInAppMessage(const messaging::InAppMessage& message) {
    return isPencilBannerInAppMessage(message) || isCheckoutSupplementalTermInAppMessage(message);
}

void VLBrazeInAppMessageManager::handleSelfHandledInAppMessage(const messaging::InAppMessagePtr& message) {
    VL_PARAMETER_ASSERT(message && isSelfHandledInAppMessage(*message));
    if (isPencilBannerInAppMessage(*message)) {
        handlePencilBannerInAppMessage(message);
    } else {
        handleCheckoutSupplementalTermInAppMessage(message);
    }
}

void VLBrazeInAppMessageManager::handlePencilBannerInAppMessage(const messaging::InAppMessagePtr& message) {
    if (lastTriggerPosition_ == VLBrazePencilBannerPositionNone) {
        return;
    }
    const auto position = lastTriggerPosition_;
    pencilBannerPool_[position] = message;
    ns::NotificationCenter::defaultCenter()->postNotificationName(
        VLBrazePencilBannerInAppMessageUpdatedNotification, nullptr,
        ns::Value::object({{VLBrazePencilBannerInAppMessageUpdatedNotificationKeyPosition,
                            static_cast<unsigned long long>(position)}}));
    lastTriggerPosition_ = VLBrazePencilBannerPositionNone;
}

void VLBrazeInAppMessageManager::handleCheckoutSupplementalTermInAppMessage(const messaging::InAppMessagePtr& message) {
    checkoutSuppmentalTerm_ = message;
}

messaging::InAppMessageDisplayChoice
VLBrazeInAppMessageManager::beforeInAppMessageDisplayed(const messaging::InAppMessagePtr& message) {
    if (message && isSelfHandledInAppMessage(*message)) {
        handleSelfHandledInAppMessage(message);
        return messaging::InAppMessageDisplayChoice::Discard;
    }
    return messaging::InAppMessageDisplayChoice::DisplayNow;
}

void VLBrazeInAppMessageManager::inAppMessageDismissed(const messaging::InAppMessagePtr& message) {
    if (message && !isSelfHandledInAppMessage(*message)) {
        displayNextInAppMesage();
    }
}
