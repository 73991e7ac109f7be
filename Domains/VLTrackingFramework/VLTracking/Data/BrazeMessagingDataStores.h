#pragma once
// Whether the Home jumbotron and the Home and Explore pencil banners from the marketing-messaging service
// show, as streams: the answer at the call, then, once the content has been announced after subscribing,
// the content answer AND the content-card flag at every content notice and every experiment-configuration
// notice. Equal values repeat; the streams never end or fail.

#include "VLTracking/Models/VLBrazeContentCardManager.h"
#include "VLTracking/Models/VLBrazeInAppMessageManager.h"
#include "VLTracking/Models/VLOptimizelyManager.h"

#include "Foundation/IO/NotificationCenter.h"
#include "Rx/Observable.h"

#include <memory>

class BrazeContentCardDataStore {
public:
    virtual ~BrazeContentCardDataStore() = default;
    [[nodiscard]] virtual rx::Observable<bool> observeVisible() = 0;
};

class BrazeInAppMessageDataStore {
public:
    virtual ~BrazeInAppMessageDataStore() = default;
    [[nodiscard]] virtual rx::Observable<bool> observeHomePencilBannerVisible() = 0;
    [[nodiscard]] virtual rx::Observable<bool> observeExplorePencilBannerVisible() = 0;
};

class BrazeJumbotronDataStore : public BrazeContentCardDataStore {
public:
    // The first label keeps its historical spelling.
    explicit BrazeJumbotronDataStore(
        std::shared_ptr<ns::NotificationCenter> notificiationCenter = ns::NotificationCenter::defaultCenter(),
        std::shared_ptr<VLOptimizelyManager> optimizely = VLOptimizelyManager::sharedInstance(),
        std::shared_ptr<VLBrazeContentCardManager> contentCardManager = VLBrazeContentCardManager::sharedManager());

    [[nodiscard]] rx::Observable<bool> observeVisible() override;

private:
    std::shared_ptr<ns::NotificationCenter> notificationCenter_;
    std::shared_ptr<VLOptimizelyManager> optimizely_;
    std::shared_ptr<VLBrazeContentCardManager> contentCardManager_;
};

class BrazePencilBannerDataStore : public BrazeInAppMessageDataStore {
public:
    explicit BrazePencilBannerDataStore(
        std::shared_ptr<ns::NotificationCenter> notificiationCenter = ns::NotificationCenter::defaultCenter(),
        std::shared_ptr<VLOptimizelyManager> optimizely = VLOptimizelyManager::sharedInstance(),
        std::shared_ptr<VLBrazeInAppMessageManager> inAppMessageManager = VLBrazeInAppMessageManager::sharedManager());

    [[nodiscard]] rx::Observable<bool> observeHomePencilBannerVisible() override;
    [[nodiscard]] rx::Observable<bool> observeExplorePencilBannerVisible() override;

private:
    [[nodiscard]] rx::Observable<bool> observeBanner(VLBrazePencilBannerPosition position);

    std::shared_ptr<ns::NotificationCenter> notificationCenter_;
    std::shared_ptr<VLOptimizelyManager> optimizely_;
    std::shared_ptr<VLBrazeInAppMessageManager> inAppMessageManager_;
};
