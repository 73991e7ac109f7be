#pragma once
// The configuration stream over a notification centre: the device configuration read when observe() is
// called, then the configuration read anew after every update notice (from any sender).

#include "VLCore/Data/I18nConfigurationDataStore.h"
#include "VLCore/Managers/VLI18nConfigurationManager.h"

#include "Foundation/IO/NotificationCenter.h"

#include <memory>
#include <string>

class FirebaseI18nConfigurationDataStore : public I18nConfigurationDataStore {
public:
    FirebaseI18nConfigurationDataStore(
        std::shared_ptr<VLI18nConfigurationManager> configurationManager,
        std::shared_ptr<ns::NotificationCenter> notificationCenter = ns::NotificationCenter::defaultCenter());

    [[nodiscard]] rx::Observable<std::shared_ptr<VLI18nConfiguration>> observe() override;

    [[nodiscard]] const std::string& name() const { return name_; }

private:
    std::string name_ = VLI18nConfigurationManagerUpdateNotification;
    std::shared_ptr<ns::NotificationCenter> notificationCenter_;
    std::shared_ptr<VLI18nConfigurationManager> configurationManager_;
};
