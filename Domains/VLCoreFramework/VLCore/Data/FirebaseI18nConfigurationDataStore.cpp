#include "VLCore/Data/FirebaseI18nConfigurationDataStore.h"

#include "Rx/NotificationStream.h"

FirebaseI18nConfigurationDataStore::FirebaseI18nConfigurationDataStore(
    std::shared_ptr<VLI18nConfigurationManager> configurationManager,
    std::shared_ptr<ns::NotificationCenter> notificationCenter)
    : notificationCenter_(std::move(notificationCenter)), configurationManager_(std::move(configurationManager)) {}

rx::Observable<std::shared_ptr<VLI18nConfiguration>> FirebaseI18nConfigurationDataStore::observe() {
    using Stream = rx::Observable<std::shared_ptr<VLI18nConfiguration>>;
    // The streams do not own the manager: the process-wide one outlives them.
    std::weak_ptr<VLI18nConfigurationManager> manager = configurationManager_;
    auto first = Stream::just(configurationManager_->deviceConfiguration());
    auto updates =
        rx::notifications(notificationCenter_, name_)
            .compactMap([manager](const ns::Notification&) -> std::optional<std::shared_ptr<VLI18nConfiguration>> {
                if (const auto strong = manager.lock()) {
                    return strong->deviceConfiguration();
                }
                return std::nullopt;
            });
    return Stream::concat({first, updates});
}
