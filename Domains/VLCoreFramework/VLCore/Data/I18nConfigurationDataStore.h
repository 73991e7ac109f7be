#pragma once
// The device's regional configuration as a stream, for the newer feature code.

#include "VLCore/Managers/VLI18nConfiguration.h"

#include "Rx/Observable.h"

#include <memory>

class I18nConfigurationDataStore {
public:
    virtual ~I18nConfigurationDataStore() = default;
    [[nodiscard]] virtual rx::Observable<std::shared_ptr<VLI18nConfiguration>> observe() = 0;
};
