#include "Source/Controllers/EventPage2/VLEventPageEmptyController.h"

#include "UIKit/Controllers/ViewController.h"

std::shared_ptr<ui::ViewController> VLEventPageEmptyController::createViewController() {
    viewController_ = nullptr;
    return viewController_;
}
