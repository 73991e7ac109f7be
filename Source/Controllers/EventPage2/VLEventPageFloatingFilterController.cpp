#include "Source/Controllers/EventPage2/VLEventPageFloatingFilterController.h"

std::shared_ptr<ui::ViewController> VLEventPageFloatingFilterController::createViewController() {
    viewController_ = std::make_shared<VLEventPageFloatingFilterViewController>();
    viewController_->setServiceDelegate(selfAs<VLEventPageFloatingFilterController>());
    return viewController_;
}

void VLEventPageFloatingFilterController::setIsLoading(bool loading) {
    if (!viewController_ || !viewController_->isViewLoaded()) {
        return;
    }
    if (loading) {
        viewController_->showLoadingView();
    } else {
        viewController_->hideLoadingView();
    }
}

void VLEventPageFloatingFilterController::showFilterPage() {
    if (auto d = delegate_.lock()) {
        d->showFilterPage();
    }
}
