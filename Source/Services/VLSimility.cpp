#include "Source/Services/VLSimility.h"

#include "OutsideSDKs/Recorder.h"

#include "VLCore/User/VLUser.h"

#include "VLUtilities/Core/VLShared.h"

#include "UIKit/Controllers/Application.h"

#include "Foundation/IO/NotificationCenter.h"
#include "Foundation/IO/UUID.h"

std::shared_ptr<VLSimility> VLSimility::sharedInstance() {
    return vl::shared<VLSimility>();
}

void VLSimility::setupObserver() {
    sdks::deviceProfiling().call("setupObserver");
    auto self = std::static_pointer_cast<VLSimility>(shared_from_this());
    auto center = ns::NotificationCenter::defaultCenter();
    for (const auto& name : {ui::UIApplicationDidFinishLaunchingNotification, VLNotificationUserLoggedOut}) {
        center->addObserver(
            self,
            [weak = std::weak_ptr<VLSimility>(self)](const ns::Notification&) {
                if (auto strong = weak.lock()) {
                    strong->setupNewTransaction();
                }
            },
            name);
    }
}

void VLSimility::setupNewTransaction() {
    transactionId_ = ns::UUID().UUIDString();
    sdks::deviceProfiling().call("newTransaction");
}
