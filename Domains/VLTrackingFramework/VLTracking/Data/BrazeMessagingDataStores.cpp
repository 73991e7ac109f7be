#include "VLTracking/Data/BrazeMessagingDataStores.h"

#include "VLTracking/Data/OptimizelyABTestConfigDataStore.h"

#include "Rx/NotificationStream.h"
#include "Rx/Observable+Combine.h"
#include "Rx/Observable+Create.h"
#include "Rx/Observable+Transform.h"

namespace {

// The answer at the call, then content AND flag once the content has been announced after subscribing. The
// flag stream comes from an experiments store with its own defaults, whatever the caller's fields are.
rx::Observable<bool> visibility(bool first, const rx::Observable<bool>& content, const std::string& flagKey) {
    auto flag = OptimizelyABTestConfigDataStore().observe(flagKey);
    auto combined = rx::combineLatest(content, flag, [](bool shown, bool on) { return shown && on; });
    return rx::Observable<bool>::concat({rx::Observable<bool>::just(first), combined});
}

} // namespace

BrazeJumbotronDataStore::BrazeJumbotronDataStore(std::shared_ptr<ns::NotificationCenter> notificiationCenter,
                                                 std::shared_ptr<VLOptimizelyManager> optimizely,
                                                 std::shared_ptr<VLBrazeContentCardManager> contentCardManager)
    : notificationCenter_(std::move(notificiationCenter)), optimizely_(std::move(optimizely)),
      contentCardManager_(std::move(contentCardManager)) {}

rx::Observable<bool> BrazeJumbotronDataStore::observeVisible() {
    const bool first =
        optimizely_->isFeatureEnabled(VLBrazeContentCardFeatureFlagKey) && contentCardManager_->hasJumbotronCards();
    // The stream asks the process-wide manager without owning it.
    std::weak_ptr<VLBrazeContentCardManager> manager = contentCardManager_;
    auto cards = rx::notifications(notificationCenter_, VLBrazeJumpbotronUpdatedNotification)
                     .map([manager](const ns::Notification&) {
                         const auto strong = manager.lock();
                         return strong && strong->hasJumbotronCards();
                     });
    return visibility(first, cards, VLBrazeContentCardFeatureFlagKey);
}

BrazePencilBannerDataStore::BrazePencilBannerDataStore(std::shared_ptr<ns::NotificationCenter> notificiationCenter,
                                                       std::shared_ptr<VLOptimizelyManager> optimizely,
                                                       std::shared_ptr<VLBrazeInAppMessageManager> inAppMessageManager)
    : notificationCenter_(std::move(notificiationCenter)), optimizely_(std::move(optimizely)),
      inAppMessageManager_(std::move(inAppMessageManager)) {}

rx::Observable<bool> BrazePencilBannerDataStore::observeBanner(VLBrazePencilBannerPosition position) {
    const auto held = [position](const VLBrazeInAppMessageManager& manager) {
        return (position == VLBrazePencilBannerPositionHome ? manager.pencilBannerForHome()
                                                            : manager.pencilBannerForExplore())
            .has_value();
    };
    const bool first = optimizely_->isFeatureEnabled(VLBrazePencilBannerInAppMessageFeatureFlagKey) &&
                       held(*inAppMessageManager_);
    std::weak_ptr<VLBrazeInAppMessageManager> manager = inAppMessageManager_;
    auto banners =
        rx::notifications(notificationCenter_, VLBrazePencilBannerInAppMessageUpdatedNotification)
            .filter([position](const ns::Notification& notification) {
                // No user info, no position or a position that is not a number counts as none.
                const auto value = notification.userInfo()[VLBrazePencilBannerInAppMessageUpdatedNotificationKeyPosition];
                return value.isNumber() && value.unsignedValue() == position;
            })
            .map([manager, held](const ns::Notification&) {
                const auto strong = manager.lock();
                return strong && held(*strong);
            });
    return visibility(first, banners, VLBrazePencilBannerInAppMessageFeatureFlagKey);
}

rx::Observable<bool> BrazePencilBannerDataStore::observeHomePencilBannerVisible() {
    return observeBanner(VLBrazePencilBannerPositionHome);
}

rx::Observable<bool> BrazePencilBannerDataStore::observeExplorePencilBannerVisible() {
    return observeBanner(VLBrazePencilBannerPositionExplore);
}
