#pragma once
// The tracking client's delegate: the signed-in user's guid for tracked views, clicks and event batches.

#include "VLTracking/Models/VLTrackingClient.h"

#include "Foundation/Core/Object.h"

#include <memory>

class VLTrackingClientManager : public ns::Object, public VLTrackingDelegate {
public:
    [[nodiscard]] static std::shared_ptr<VLTrackingClientManager> sharedManager();
    [[nodiscard]] std::string className() const override { return "VLTrackingClientManager"; }
    [[nodiscard]] std::optional<std::string> trackingGUID() override;
};
