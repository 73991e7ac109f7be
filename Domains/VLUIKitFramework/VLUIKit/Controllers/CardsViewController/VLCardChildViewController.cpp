#include "VLUIKit/Controllers/CardsViewController/VLCardChildViewController.h"

#include "VLUIKit/Controllers/CardsViewController/VLCardGrandchildInterface.h"

#include "Foundation/Core/Assert.h"

#include <algorithm>

void VLCardChildViewController::addAssociatedChildCardController(
    const std::shared_ptr<VLCardChildViewController>& card) {
    if (!card || card.get() == this) {
        return;
    }
    for (const auto& weak : associated_) {
        if (weak.lock() == card) {
            return;
        }
    }
    associated_.push_back(card);
}

void VLCardChildViewController::removeAssociatedChildCardController(
    const std::shared_ptr<VLCardChildViewController>& card) {
    std::erase_if(associated_, [&](const auto& weak) { return weak.expired() || weak.lock() == card; });
}

std::vector<std::shared_ptr<VLCardChildViewController>>
VLCardChildViewController::associatedChildCardControllers() const {
    std::vector<std::shared_ptr<VLCardChildViewController>> live;
    for (const auto& weak : associated_) {
        if (auto card = weak.lock()) {
            live.push_back(std::move(card));
        }
    }
    return live;
}

const VLCardChildViewController::Steps& VLCardChildViewController::children() {
    if (!children_) {
        children_ = childViewControllers();
    }
    return *children_;
}

VLCardChildViewController::Steps VLCardChildViewController::childViewControllers() {
    VL_ASSERT(false, "Abstract method -[VLCardChildViewController childViewControllers]");
    return {};
}

std::string VLCardChildViewController::controllerTitle() {
    VL_ASSERT(false, "Should Override And Create Controller Title");
    return "";
}

std::string VLCardChildViewController::controllerDescription() {
    VL_ASSERT(false, "Should Override And Create Controller Descriptions");
    return "";
}

bool VLCardChildViewController::isComplete() {
    VL_ASSERT(false, "Should Override And Show If Is Complete");
    return false;
}

std::shared_ptr<ui::ViewController> VLCardChildViewController::nextChildController() {
    for (const auto& step : children()) {
        auto adopting = dynamic_cast<VLCardGrandchildInterface*>(step.get());
        if (adopting && (!adopting->isComplete() || adopting->revisit())) {
            adopting->setRevisit(false);
            return step;
        }
    }
    return nullptr;
}

void VLCardChildViewController::setRevisit(bool revisit) {
    for (const auto& step : children()) {
        if (auto adopting = dynamic_cast<VLCardGrandchildInterface*>(step.get())) {
            adopting->setRevisit(revisit);
        }
    }
}
