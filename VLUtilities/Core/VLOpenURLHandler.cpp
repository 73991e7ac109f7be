#include "VLUtilities/Core/VLOpenURLHandler.h"

#include "VLUtilities/Core/VLShared.h"

std::shared_ptr<VLOpenURLHandler> VLOpenURLHandler::sharedInstance() {
    return vl::shared<VLOpenURLHandler>();
}
void VLOpenURLHandler::resetSharedInstanceForTesting() {
    vl::resetShared<VLOpenURLHandler>();
}

void VLOpenURLHandler::setDelegate(const std::shared_ptr<VLOpenURLHandlerDelegate>& delegate) {
    std::lock_guard lock(mutex_);
    delegate_ = delegate;
}

std::shared_ptr<VLOpenURLHandlerDelegate> VLOpenURLHandler::delegate() const {
    std::lock_guard lock(mutex_);
    return delegate_.lock();
}

bool VLOpenURLHandler::canOpenURL(const ns::URL& url) const {
    auto target = delegate();
    return target && target->canOpenURL(url);
}

void VLOpenURLHandler::openURL(const ns::URL& url, std::function<void(bool success)> completion) {
    auto target = delegate();
    if (!target) {
        if (completion) {
            completion(false);
        }
        return;
    }
    target->openURL(
        url, completion ? std::move(completion) : [](bool) {});
}
