#include "VLUIKit/Controllers/Managers/VLErrorAlertManager.h"

#include "VLUIKit/Views/VLAlertView.h"

#include "VLUtilities/Core/VLShared.h"
#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/Core/VLStringsBundle.h"

std::shared_ptr<VLErrorAlertManager> VLErrorAlertManager::sharedInstance() {
    return vl::shared<VLErrorAlertManager>();
}

void VLErrorAlertManager::resetSharedInstanceForTesting() {
    vl::resetShared<VLErrorAlertManager>();
}

void VLErrorAlertManager::showGenericError(const ns::ErrorPtr& error) {
    showNetworkError(error);
}

bool VLErrorAlertManager::shouldSkipShowError(const ns::ErrorPtr& error) const {
    if (error && error->domain() == ns::NSURLErrorDomain && error->code() == ns::NSURLErrorCancelled) {
        return true;
    }
    return hasErrorOnScreen();
}

std::function<void()> VLErrorAlertManager::clearFlag() {
    std::weak_ptr<VLErrorAlertManager> weak = std::static_pointer_cast<VLErrorAlertManager>(shared_from_this());
    return [weak] {
        if (auto self = weak.lock()) {
            self->setHasErrorOnScreen(false);
        }
    };
}

void VLErrorAlertManager::showNetworkError(const ns::ErrorPtr& error) {
    if (shouldSkipShowError(error)) {
        return;
    }
    setHasErrorOnScreen(true);
    VLAlertView::showAlertWithTitle({}, VLString::genericErrorMessageString(), VLString::okButtonString(), {}, nullptr,
                                    nullptr, clearFlag());
}

void VLErrorAlertManager::showNetworkError(const ns::ErrorPtr& error, std::function<void()> retry) {
    if (shouldSkipShowError(error)) {
        return;
    }
    setHasErrorOnScreen(true);
    auto clear = clearFlag();
    auto action = [clear, retry = std::move(retry)] {
        clear();
        if (retry) {
            retry();
        }
    };
    VLAlertView::showAlertWithTitle({}, VLString::genericErrorMessageString(), VLString::cancelButtonString(),
                                    VLStringsBundle::strings()->localizedStringForKey("velbrin_uikit_try_again"),
                                    nullptr, action, clear);
}
