#include "Source/Services/VLTrackingClientManager.h"

#include "VLCore/User/VLUser.h"

#include "VLUtilities/Core/VLShared.h"

std::shared_ptr<VLTrackingClientManager> VLTrackingClientManager::sharedManager() {
    return vl::shared<VLTrackingClientManager>();
}

std::optional<std::string> VLTrackingClientManager::trackingGUID() {
    auto user = VLUser::currentUser();
    return user->isLoggedIn() ? user->guid() : std::nullopt;
}
