#include "Source/Controllers/EventPage2/VLEventPagePreselectController.h"

#include "UIKit/Controllers/ViewController.h"

std::shared_ptr<ui::ViewController> VLEventPagePreselectController::createViewController() {
    auto sheet = std::make_shared<VLEventPagePreselectViewController>();
    sheet->setServiceDelegate(selfAs<VLEventPagePreselectController>());
    viewController_ = sheet;
    return viewController_;
}

void VLEventPagePreselectController::setShouldShow3D(bool v) {
    shouldShow3D_ = v;
    if (auto sheet = std::dynamic_pointer_cast<VLEventPagePreselectViewController>(viewController_)) {
        sheet->setShouldShow3D(v);
    }
}

void VLEventPagePreselectController::setFilterParameter(const std::shared_ptr<VLSeatFilterParameter>& filter) {
    filterParameter_ = filter;
    if (auto sheet = std::dynamic_pointer_cast<VLEventPagePreselectViewController>(viewController_)) {
        sheet->setFilterParameter(filter);
    }
}

void VLEventPagePreselectController::filterTicketWithFilterParameter(
    const std::shared_ptr<VLSeatFilterParameter>& filter) {
    if (auto d = delegate_.lock()) {
        d->filterTicketWithFilterParameter(filter);
    }
}

void VLEventPagePreselectController::viewFilteredTickets() {
    if (auto d = delegate_.lock()) {
        d->viewFilteredTickets();
    }
}

void VLEventPagePreselectController::show3DView() {
    if (auto d = delegate_.lock()) {
        d->show3DView();
    }
}
